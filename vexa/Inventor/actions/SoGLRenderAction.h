#ifndef VEXA_SOGLRENDERACTION_H
#define VEXA_SOGLRENDERACTION_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

class SoPath;

// Draws a scene graph through OpenGL in the viewport it is given.
//
// Still to come with GL rendering: the GL baseline set before the state is
// made, the cache context, transparency types and handleTransparency,
// delayed and transparent paths and their passes.
class VEXA_DLL_API SoGLRenderAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoGLRenderAction);

public:
  static void initClass();
  explicit SoGLRenderAction(const SbViewportRegion & viewportRegion);
  ~SoGLRenderAction() override;

  void setViewportRegion(const SbViewportRegion & newRegion) { viewportRegion = newRegion; }
  const SbViewportRegion & getViewportRegion() const { return viewportRegion; }

  // Paths to draw after the main pass, on top of it (annotations); the
  // action takes the path over. Until the delayed pass exists the path is
  // released at once and nothing is drawn for it.
  void addDelayedPath(SoPath * path);
  SbBool isRenderingDelayedPaths() const { return FALSE; }

protected:
  // Sets the viewport element from the action's region, then traverses.
  void beginTraversal(SoNode * node) override;

private:
  SbViewportRegion viewportRegion;
};

#endif
