#ifndef VEXA_SBSPHERE_H
#define VEXA_SBSPHERE_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbVec3f.h>

class SbBox3f;
class SbLine;

// A sphere by centre and radius; the default is the unit sphere at the
// origin. A negative radius makes a sphere that nothing meets.
class VEXA_DLL_API SbSphere {
public:
  SbSphere() : center(0.0f, 0.0f, 0.0f), radius(1.0f) {}
  SbSphere(const SbVec3f & c, float r) : center(c), radius(r) {}

  void setValue(const SbVec3f & c, float r)
  {
    center = c;
    radius = r;
  }
  void setCenter(const SbVec3f & c) { center = c; }
  void setRadius(float r) { radius = r; }
  const SbVec3f & getCenter() const { return center; }
  float getRadius() const { return radius; }

  // The smallest sphere around the box; an empty box gives radius 0 at the origin.
  void circumscribe(const SbBox3f & box);
  // Where the infinite line enters and leaves; a tangent gives enter == exit.
  SbBool intersect(const SbLine & line, SbVec3f & enter, SbVec3f & exit) const;
  // The entry point only.
  SbBool intersect(const SbLine & line, SbVec3f & intersection) const;
  // Strictly inside.
  SbBool pointInside(const SbVec3f & p) const;

private:
  SbVec3f center;
  float radius;
};

#endif
