#ifndef VEXA_SBCYLINDERSECTIONPROJECTOR_H
#define VEXA_SBCYLINDERSECTIONPROJECTOR_H

#include <Inventor/SbPlane.h>
#include <Inventor/projectors/SbCylinderProjector.h>

// Projects onto the section of the cylinder that faces the eye: the part
// nearer the eye than the tolerance plane, which runs parallel to the axis,
// faces the eye and cuts the cylinder at tolerance x radius to either side
// of the axis. Pick lines that meet the cylinder elsewhere, or miss it, go
// to the nearer edge of the section. With the eye looking along the axis,
// points go onto the plane through the axis point across the axis.
class VEXA_DLL_API SbCylinderSectionProjector : public SbCylinderProjector {
  typedef SbCylinderProjector inherited;

public:
  SbCylinderSectionProjector(const float edgeTol = 0.9f, const SbBool orientToEye = TRUE);
  SbCylinderSectionProjector(const SbCylinder & cyl, const float edgeTol = 0.9f,
                             const SbBool orientToEye = TRUE);
  SbProjector * copy() const override;

  SbVec3f project(const SbVec2f & point) override;

  // Clamped into 0..1.
  void setTolerance(const float edgeTol);
  float getTolerance() const { return tolerance; }
  // TRUE when point lies on the section (not beyond its edges).
  SbBool isWithinTolerance(const SbVec3f & point) const;

protected:
  // Where a point of the tolerance plane lies across the axis: its signed
  // distance from the axis, positive towards the frame's side.
  float acrossOf(const Frame & frame, const SbVec3f & point) const;
  SbPlane getTolerancePlane(const Frame & frame) const;
  // A point moved across the axis onto the nearer edge of the section.
  SbVec3f toNearerEdge(const Frame & frame, const SbVec3f & point) const;
  // The pick line's hit on the section, or on the tolerance plane; FALSE
  // when it meets neither.
  SbBool projectToSectionOrPlane(const Frame & frame, const SbLine & line, SbVec3f & hit,
                                 SbBool & onPlane) const;

  float tolerance;
};

#endif
