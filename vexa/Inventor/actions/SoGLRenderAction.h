#ifndef VEXA_SOGLRENDERACTION_H
#define VEXA_SOGLRENDERACTION_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

class SoPath;

// Draws a scene graph through OpenGL in the viewport it is given.
//
// Still to come with GL rendering: the GL baseline set before the state is
// made, transparency types (the action's type goes into
// SoTransparencyTypeElement when a traversal begins) and handleTransparency,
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
  // The cache context of the GL context the action draws into (0 until set).
  void setCacheContext(uint32_t context) { cacheContext = context; }
  uint32_t getCacheContext() const { return cacheContext; }

  // Paths to draw after the main pass, on top of it (annotations); the
  // action takes the path over. Until the delayed pass exists the path is
  // released at once and nothing is drawn for it.
  void addDelayedPath(SoPath * path);
  SbBool isRenderingDelayedPaths() const { return FALSE; }

  // Asked by shapes before they draw: TRUE means the shape must not draw
  // now. Until transparency types exist every shape draws at once.
  SbBool handleTransparency(SbBool isTransparent = FALSE);

protected:
  // Sets the viewport and cache-context elements, runs the GL deletions
  // scheduled for the cache context (SoGLCacheContextElement::runScheduled),
  // then traverses.
  void beginTraversal(SoNode * node) override;

private:
  SbViewportRegion viewportRegion;
  uint32_t cacheContext = 0;
};

#endif
