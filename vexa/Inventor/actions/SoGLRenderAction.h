#ifndef VEXA_SOGLRENDERACTION_H
#define VEXA_SOGLRENDERACTION_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

// Draws a scene graph through OpenGL in the viewport it is given.
//
// Still to come with GL rendering: the GL baseline set before the state is
// made, the GL element variants, the cache context, transparency types and
// handleTransparency, delayed and transparent paths and their passes.
class VEXA_DLL_API SoGLRenderAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoGLRenderAction);

public:
  static void initClass();
  explicit SoGLRenderAction(const SbViewportRegion & viewportRegion);
  ~SoGLRenderAction() override;

  void setViewportRegion(const SbViewportRegion & newRegion) { viewportRegion = newRegion; }
  const SbViewportRegion & getViewportRegion() const { return viewportRegion; }

  // Asked by shapes before they draw: TRUE means the shape must not draw
  // now. Until transparency types exist every shape draws at once.
  SbBool handleTransparency(SbBool isTransparent = FALSE);

protected:
  // Sets the viewport element from the action's region, then traverses.
  void beginTraversal(SoNode * node) override;

private:
  SbViewportRegion viewportRegion;
};

#endif
