#ifndef VEXA_SOPICKACTION_H
#define VEXA_SOPICKACTION_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

// The base of actions that pick in a viewport.
// Separators do not cull picks: pickCulling is kept as a plain field.
class VEXA_DLL_API SoPickAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoPickAction);

public:
  static void initClass();

  void setViewportRegion(const SbViewportRegion & newRegion) { viewportRegion = newRegion; }
  const SbViewportRegion & getViewportRegion() const { return viewportRegion; }

protected:
  explicit SoPickAction(const SbViewportRegion & viewportRegion);
  ~SoPickAction() override;

  // Sets the viewport element from the action's region, then traverses.
  void beginTraversal(SoNode * node) override;

private:
  SbViewportRegion viewportRegion;
};

#endif
