#ifndef VEXA_SOGETBOUNDINGBOXACTION_H
#define VEXA_SOGETBOUNDINGBOXACTION_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

// Computes the bounding box of a scene graph, in world space, for a viewport.
//
// Still to come with the shapes: the box and transformed box, the centre
// (set, reset, transformed), extendBy, camera space and the coordinate,
// font and shape-hints elements; groups then average their children's
// centres.
class VEXA_DLL_API SoGetBoundingBoxAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoGetBoundingBoxAction);

public:
  static void initClass();
  explicit SoGetBoundingBoxAction(const SbViewportRegion & viewportRegion);
  ~SoGetBoundingBoxAction() override;

  void setViewportRegion(const SbViewportRegion & newRegion) { viewportRegion = newRegion; }
  const SbViewportRegion & getViewportRegion() const { return viewportRegion; }

protected:
  // Sets the viewport element from the action's region, then traverses.
  void beginTraversal(SoNode * node) override;

private:
  SbViewportRegion viewportRegion;
};

#endif
