#ifndef VEXA_SOGLRENDERACTION_H
#define VEXA_SOGLRENDERACTION_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

// Draws a scene graph through OpenGL in the viewport it is given.
//
// Still to come with GL rendering: the GL baseline set before the state is
// made, the remaining GL element variants, transparency types and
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
  // The cache context of the GL context the action draws into (0 until set).
  void setCacheContext(uint32_t context) { cacheContext = context; }
  uint32_t getCacheContext() const { return cacheContext; }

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
