#ifndef VEXA_SBCYLINDERPLANEPROJECTOR_H
#define VEXA_SBCYLINDERPLANEPROJECTOR_H

#include <Inventor/projectors/SbCylinderSectionProjector.h>

// A section projector whose pick lines off the section, or missing the
// cylinder, go onto the tolerance plane instead of the edge. Beyond an edge
// a plane point's angle about the axis goes on growing with its distance
// from the edge (divided by the radius), so that motion along the plane
// turns without limit.
class VEXA_DLL_API SbCylinderPlaneProjector : public SbCylinderSectionProjector {
  typedef SbCylinderSectionProjector inherited;

public:
  SbCylinderPlaneProjector(const float edgeTol = 0.9f, const SbBool orientToEye = TRUE);
  SbCylinderPlaneProjector(const SbCylinder & cyl, const float edgeTol = 0.9f, const SbBool orientToEye = TRUE);
  SbProjector * copy() const override;

  SbVec3f project(const SbVec2f & point) override;
  // The difference of the angles, unwrapped: it may exceed a half turn.
  SbRotation getRotation(const SbVec3f & point1, const SbVec3f & point2) override;

private:
  float unboundedAngle(const Frame & frame, const SbVec3f & point) const;
};

#endif
