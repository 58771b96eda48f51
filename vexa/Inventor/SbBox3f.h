#ifndef VEXA_SBBOX3F_H
#define VEXA_SBBOX3F_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbVec3f.h>

class SbMatrix;

// An axis-aligned 3D box. It starts empty (min +FLT_MAX, max -FLT_MAX) and
// stays empty through transforms; an empty box has size and volume 0.
class VEXA_DLL_API SbBox3f {
public:
  SbBox3f() { makeEmpty(); }
  SbBox3f(float xmin, float ymin, float zmin, float xmax, float ymax, float zmax)
      : minPt(xmin, ymin, zmin), maxPt(xmax, ymax, zmax)
  {
  }
  SbBox3f(const SbVec3f & min, const SbVec3f & max) : minPt(min), maxPt(max) {}

  const SbVec3f & getMin() const { return minPt; }
  const SbVec3f & getMax() const { return maxPt; }
  SbVec3f & getMin() { return minPt; }
  SbVec3f & getMax() { return maxPt; }

  void setBounds(float xmin, float ymin, float zmin, float xmax, float ymax, float zmax);
  void setBounds(const SbVec3f & min, const SbVec3f & max);
  void getBounds(float & xmin, float & ymin, float & zmin, float & xmax, float & ymax, float & zmax) const;
  void getBounds(SbVec3f & min, SbVec3f & max) const;
  void getOrigin(float & x, float & y, float & z) const;
  void getSize(float & x, float & y, float & z) const;
  SbVec3f getSize() const;
  SbVec3f getCenter() const;
  float getVolume() const;

  // Points with a NaN component are ignored; so are empty boxes.
  void extendBy(const SbVec3f & point);
  void extendBy(const SbBox3f & box);
  // Containment of a point (boundary included), overlap of a box.
  SbBool intersect(const SbVec3f & point) const;
  SbBool intersect(const SbBox3f & box) const;

  void makeEmpty();
  SbBool isEmpty() const;
  SbBool hasVolume() const;

  // The smallest and largest value of dir . corner over the corners; both 0 for an empty box.
  void getSpan(const SbVec3f & dir, float & dMin, float & dMax) const;
  // Replaces the box by the bounds of its transformed corners.
  void transform(const SbMatrix & m);
  // TRUE when the box lies entirely outside one clip plane of the model-view-
  // projection matrix MVP. cullBits (1 x, 2 y, 4 z) selects the plane pairs to
  // test; a pair the box lies entirely inside is cleared. An empty box is not outside.
  SbBool outside(const SbMatrix & MVP, int & cullBits) const;

  friend int operator==(const SbBox3f & a, const SbBox3f & b) { return a.minPt == b.minPt && a.maxPt == b.maxPt; }
  friend int operator!=(const SbBox3f & a, const SbBox3f & b) { return !(a == b); }

protected:
  void getCorners(SbVec3f corners[8]) const;
  static void getSpanOfCorners(const SbVec3f corners[8], const SbVec3f & dir, float & dMin, float & dMax);

private:
  SbVec3f minPt;
  SbVec3f maxPt;
};

#endif
