#ifndef VEXA_SBBOX2F_H
#define VEXA_SBBOX2F_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbVec2f.h>

// An axis-aligned 2D box of floats. It starts empty (min +FLT_MAX, max
// -FLT_MAX); an empty box has size 0.
class VEXA_DLL_API SbBox2f {
public:
  SbBox2f() { makeEmpty(); }
  SbBox2f(float xmin, float ymin, float xmax, float ymax) : minPt(xmin, ymin), maxPt(xmax, ymax) {}
  SbBox2f(const SbVec2f & min, const SbVec2f & max) : minPt(min), maxPt(max) {}

  const SbVec2f & getMin() const { return minPt; }
  const SbVec2f & getMax() const { return maxPt; }
  SbVec2f & getMin() { return minPt; }
  SbVec2f & getMax() { return maxPt; }

  void setBounds(float xmin, float ymin, float xmax, float ymax);
  void setBounds(const SbVec2f & min, const SbVec2f & max);
  void getBounds(float & xmin, float & ymin, float & xmax, float & ymax) const;
  void getBounds(SbVec2f & min, SbVec2f & max) const;
  void getOrigin(float & x, float & y) const;
  void getSize(float & x, float & y) const;
  SbVec2f getSize() const;
  SbVec2f getCenter() const;
  // Width over height; 0 when the box has no height.
  float getAspectRatio() const;

  // Points with a NaN component are ignored; so are empty boxes.
  void extendBy(const SbVec2f & point);
  void extendBy(const SbBox2f & box);
  SbBool intersect(const SbVec2f & point) const;
  SbBool intersect(const SbBox2f & box) const;

  void makeEmpty();
  SbBool isEmpty() const;
  SbBool hasArea() const;

  friend int operator==(const SbBox2f & a, const SbBox2f & b) { return a.minPt == b.minPt && a.maxPt == b.maxPt; }
  friend int operator!=(const SbBox2f & a, const SbBox2f & b) { return !(a == b); }

private:
  SbVec2f minPt;
  SbVec2f maxPt;
};

#endif
