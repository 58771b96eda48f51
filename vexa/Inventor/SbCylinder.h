#ifndef VEXA_SBCYLINDER_H
#define VEXA_SBCYLINDER_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbLine.h>

// An infinite cylinder around an axis line; the default is the unit
// cylinder around the y axis. A negative radius makes a cylinder that nothing meets.
class VEXA_DLL_API SbCylinder {
public:
  SbCylinder() : axis(SbVec3f(0.0f, 0.0f, 0.0f), SbVec3f(0.0f, 1.0f, 0.0f)), radius(1.0f) {}
  SbCylinder(const SbLine & a, float r) : axis(a), radius(r) {}

  void setValue(const SbLine & a, float r)
  {
    axis = a;
    radius = r;
  }
  void setAxis(const SbLine & a) { axis = a; }
  void setRadius(float r) { radius = r; }
  const SbLine & getAxis() const { return axis; }
  float getRadius() const { return radius; }

  // Where the infinite line enters and leaves; FALSE for a line parallel to
  // the axis and for an axis without direction.
  SbBool intersect(const SbLine & line, SbVec3f & enter, SbVec3f & exit) const;
  // The entry point only.
  SbBool intersect(const SbLine & line, SbVec3f & intersection) const;

private:
  SbLine axis;
  float radius;
};

#endif
