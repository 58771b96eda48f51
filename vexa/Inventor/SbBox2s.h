#ifndef VEXA_SBBOX2S_H
#define VEXA_SBBOX2S_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>

// An axis-aligned 2D box of shorts (pixel rectangles). It
// starts empty (min 32767, max -32768); an empty box has size 0.
class VEXA_DLL_API SbBox2s {
public:
  SbBox2s() { makeEmpty(); }
  SbBox2s(short xmin, short ymin, short xmax, short ymax) : minPt(xmin, ymin), maxPt(xmax, ymax) {}
  SbBox2s(const SbVec2s & min, const SbVec2s & max) : minPt(min), maxPt(max) {}

  const SbVec2s & getMin() const { return minPt; }
  const SbVec2s & getMax() const { return maxPt; }
  SbVec2s & getMin() { return minPt; }
  SbVec2s & getMax() { return maxPt; }

  void setBounds(short xmin, short ymin, short xmax, short ymax);
  void setBounds(const SbVec2s & min, const SbVec2s & max);
  void getBounds(short & xmin, short & ymin, short & xmax, short & ymax) const;
  void getBounds(SbVec2s & min, SbVec2s & max) const;
  void getOrigin(short & x, short & y) const;
  // max - min per axis, saturated to the range of a short.
  void getSize(short & x, short & y) const;
  SbVec2s getSize() const;
  SbVec2f getCenter() const;
  // Width over height; 0 when the box has no height.
  float getAspectRatio() const;

  void extendBy(const SbVec2s & point);
  void extendBy(const SbBox2s & box);
  SbBool intersect(const SbVec2s & point) const;
  SbBool intersect(const SbBox2s & box) const;

  void makeEmpty();
  SbBool isEmpty() const;
  SbBool hasArea() const;

  friend int operator==(const SbBox2s & a, const SbBox2s & b) { return a.minPt == b.minPt && a.maxPt == b.maxPt; }
  friend int operator!=(const SbBox2s & a, const SbBox2s & b) { return !(a == b); }

private:
  SbVec2s minPt;
  SbVec2s maxPt;
};

#endif
