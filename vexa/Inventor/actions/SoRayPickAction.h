#ifndef VEXA_SORAYPICKACTION_H
#define VEXA_SORAYPICKACTION_H

#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoSubAction.h>

// Picks the geometry a ray through the viewport meets.
//
// Still to come with picking: the ray (point, normalized point, explicit
// ray, radius), object-space lines, the intersection tests and the picked
// point list.
class VEXA_DLL_API SoRayPickAction : public SoPickAction {
  typedef SoPickAction inherited;
  SO_ACTION_HEADER(SoRayPickAction);

public:
  static void initClass();
  explicit SoRayPickAction(const SbViewportRegion & viewportRegion);
  ~SoRayPickAction() override;
};

#endif
