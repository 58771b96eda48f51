#ifndef VEXA_SBSPHERESHEETPROJECTOR_H
#define VEXA_SBSPHERESHEETPROJECTOR_H

#include <Inventor/projectors/SbSphereProjector.h>

// Projects onto the front of the sphere near its middle and onto a
// hyperbolic sheet further out, so that every pick line meets something
// and drags keep turning past the rim. With h the pick line's hit on the
// plane through the centre facing the front and d its distance from the
// centre, the result is the sphere's hit while d < r / sqrt(2), else h moved
// towards the front by r * r / (2 d); the two meet smoothly at r / sqrt(2).
class VEXA_DLL_API SbSphereSheetProjector : public SbSphereProjector {
  typedef SbSphereProjector inherited;

public:
  explicit SbSphereSheetProjector(const SbBool orientToEye = TRUE);
  SbSphereSheetProjector(const SbSphere & sph, const SbBool orientToEye = TRUE);
  SbProjector * copy() const override;

  SbVec3f project(const SbVec2f & point) override;
};

#endif
