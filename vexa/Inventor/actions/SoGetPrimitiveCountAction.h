#ifndef VEXA_SOGETPRIMITIVECOUNTACTION_H
#define VEXA_SOGETPRIMITIVECOUNTACTION_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

// Counts the primitives a scene graph would draw.
//
// Still to come with the shapes: the counters (triangles, lines, points,
// text, images) and their add methods, and the binding and lazy elements.
class VEXA_DLL_API SoGetPrimitiveCountAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoGetPrimitiveCountAction);

public:
  static void initClass();
  explicit SoGetPrimitiveCountAction(const SbViewportRegion & viewportRegion = SbViewportRegion());
  ~SoGetPrimitiveCountAction() override;

  void setViewportRegion(const SbViewportRegion & newRegion) { viewportRegion = newRegion; }
  const SbViewportRegion & getViewportRegion() const { return viewportRegion; }

protected:
  // Sets the viewport element from the action's region, then traverses.
  void beginTraversal(SoNode * node) override;

private:
  SbViewportRegion viewportRegion;
};

#endif
