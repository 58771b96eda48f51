#ifndef VEXA_SBPLANE_H
#define VEXA_SBPLANE_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbVec3f.h>

class SbLine;
class SbMatrix;

// The plane n . p = d with a unit normal n; the positive half-space is on the
// side the normal points to. A zero normal (from collinear points or a zero
// vector) makes a harmless plane: every distance is 0.
class VEXA_DLL_API SbPlane {
public:
  SbPlane() : normalVec(0.0f, 0.0f, 1.0f), distance(0.0f) {}
  SbPlane(const SbVec3f & normal, float d);
  SbPlane(const SbVec3f & p0, const SbVec3f & p1, const SbVec3f & p2);
  SbPlane(const SbVec3f & normal, const SbVec3f & point);

  const SbVec3f & getNormal() const { return normalVec; }
  float getDistanceFromOrigin() const { return distance; }
  // Signed distance n . p - d.
  float getDistance(const SbVec3f & point) const { return normalVec.dot(point) - distance; }
  SbBool isInHalfSpace(const SbVec3f & point) const { return getDistance(point) >= 0.0f; }

  // Moves the plane by d along its normal.
  void offset(float d);
  // Maps the plane through m: its normal goes by the inverse transpose and is renormalised.
  void transform(const SbMatrix & m);
  // FALSE when the line is parallel to the plane.
  SbBool intersect(const SbLine & line, SbVec3f & intersection) const;
  // FALSE when the planes are parallel.
  SbBool intersect(const SbPlane & plane, SbLine & line) const;

  friend int operator==(const SbPlane & a, const SbPlane & b)
  {
    return a.normalVec == b.normalVec && a.distance == b.distance;
  }
  friend int operator!=(const SbPlane & a, const SbPlane & b) { return !(a == b); }

private:
  void setNormalAndDistance(const SbVec3f & normal, float d);

  SbVec3f normalVec;
  float distance;
};

#endif
