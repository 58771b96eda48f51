#ifndef VEXA_SBSPHEREPROJECTOR_H
#define VEXA_SBSPHEREPROJECTOR_H

#include <Inventor/SbRotation.h>
#include <Inventor/SbSphere.h>
#include <Inventor/projectors/SbProjector.h>

// The base of projectors onto a sphere, whose rotations turn about its
// centre. The front is the half towards the eye (towards +z of working
// space without orientation to the eye); with setFront(FALSE) the
// projectors work on the other half.
class VEXA_DLL_API SbSphereProjector : public SbProjector {
  typedef SbProjector inherited;

public:
  SbVec3f project(const SbVec2f & point) override = 0;
  // The rotation from the last point to the projection of point.
  SbRotation projectAndGetRotation(const SbVec2f & point);
  // The rotation taking the direction from the centre to point1 to that to
  // point2.
  virtual SbRotation getRotation(const SbVec3f & point1, const SbVec3f & point2);

  void setSphere(const SbSphere & sph) { sphere = sph; }
  const SbSphere & getSphere() const { return sphere; }
  void setOrientToEye(const SbBool orient) { orientToEye = orient; }
  SbBool isOrientToEye() const { return orientToEye; }
  void setFront(const SbBool isFront) { intersectFront = isFront; }
  SbBool isFront() const { return intersectFront; }
  // TRUE when point lies on the eye's side of the plane through the centre
  // that faces the eye.
  SbBool isPointInFront(const SbVec3f & point) const;

protected:
  SbSphereProjector(const SbBool orient);
  SbSphereProjector(const SbSphere & sph, const SbBool orient);

  // The unit direction from the centre to the half worked on.
  SbVec3f getFrontDirection() const;
  // The pick line's hit on the half worked on, if any.
  SbBool intersectSphere(const SbLine & line, SbVec3f & hit) const;

  SbSphere sphere;
  SbBool orientToEye;
  SbBool intersectFront = TRUE;
};

#endif
