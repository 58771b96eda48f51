#ifndef VEXA_SBPLANEPROJECTOR_H
#define VEXA_SBPLANEPROJECTOR_H

#include <Inventor/SbPlane.h>
#include <Inventor/projectors/SbProjector.h>

// Projects onto a plane: the pick line's hit (a pick line parallel to the
// plane gives the last point). Oriented to the eye, the plane turns about
// its point nearest the origin to face the eye.
class VEXA_DLL_API SbPlaneProjector : public SbProjector {
  typedef SbProjector inherited;

public:
  explicit SbPlaneProjector(const SbBool orient = FALSE);
  SbPlaneProjector(const SbPlane & plane, const SbBool orient = FALSE);
  SbProjector * copy() const override;

  SbVec3f project(const SbVec2f & point) override;

  void setPlane(const SbPlane & newPlane) { plane = newPlane; }
  const SbPlane & getPlane() const { return plane; }
  void setOrientToEye(const SbBool orient) { orientToEye = orient; }
  SbBool isOrientToEye() const { return orientToEye; }

  // The motion in the plane from the projection of point1 to that of
  // point2, and from the last point to the projection of point.
  SbVec3f getVector(const SbVec2f & point1, const SbVec2f & point2) { return projectedMotion(point1, point2); }
  SbVec3f getVector(const SbVec2f & point) { return projectedMotion(point); }
  void setStartPosition(const SbVec2f & point) { project(point); }
  void setStartPosition(const SbVec3f & point) { lastPoint = point; }

private:
  // The plane the projection meets.
  SbPlane workingPlane() const;

  SbPlane plane;
  SbBool orientToEye;
};

#endif
