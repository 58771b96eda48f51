#ifndef VEXA_SBXFBOX3F_H
#define VEXA_SBXFBOX3F_H

#include <Inventor/SbBox3f.h>
#include <Inventor/SbMatrix.h>

// A box in its own local space with the matrix that maps it into world
// space, so a rotated box keeps its tight bounds. The inherited bounds are
// local; points and boxes handed in are in world space.
class VEXA_DLL_API SbXfBox3f : public SbBox3f {
public:
  SbXfBox3f() = default;
  SbXfBox3f(const SbVec3f & min, const SbVec3f & max) : SbBox3f(min, max) {}
  SbXfBox3f(const SbBox3f & box) : SbBox3f(box) {}

  // A singular matrix is kept; its inverse is then the identity.
  void setTransform(const SbMatrix & m);
  const SbMatrix & getTransform() const { return xform; }
  const SbMatrix & getInverse() const { return xformInv; }

  // The centre in world space.
  SbVec3f getCenter() const;
  // The volume in world space.
  float getVolume() const;

  void extendBy(const SbVec3f & point);
  // Into an empty box, a box comes in as it is, with its own transformation.
  void extendBy(const SbBox3f & box);
  void extendBy(const SbXfBox3f & box);
  SbBool intersect(const SbVec3f & point) const;
  SbBool intersect(const SbBox3f & box) const;

  void getSpan(const SbVec3f & dir, float & dMin, float & dMax) const;
  // Appends m to the transformation: the box moves through m in world space.
  void transform(const SbMatrix & m);
  // The axis-aligned world-space bounds.
  SbBox3f project() const;

  friend int operator==(const SbXfBox3f & a, const SbXfBox3f & b)
  {
    return a.getMin() == b.getMin() && a.getMax() == b.getMax() && a.xform == b.xform;
  }
  friend int operator!=(const SbXfBox3f & a, const SbXfBox3f & b) { return !(a == b); }

private:
  SbBox3f localBounds() const { return SbBox3f(getMin(), getMax()); }
  void getWorldCorners(SbVec3f corners[8]) const;

  SbMatrix xform;
  SbMatrix xformInv;
};

#endif
