#ifndef VEXA_SBLINE_H
#define VEXA_SBLINE_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbVec3f.h>

// An infinite line through a position along a unit direction. Two equal
// points give a zero direction: every closest point is then the position.
class VEXA_DLL_API SbLine {
public:
  SbLine() : pos(0.0f, 0.0f, 0.0f), dir(0.0f, 0.0f, 1.0f) {}
  SbLine(const SbVec3f & p0, const SbVec3f & p1) { setValue(p0, p1); }

  void setValue(const SbVec3f & p0, const SbVec3f & p1);
  void setPosDir(const SbVec3f & position, const SbVec3f & direction);

  const SbVec3f & getPosition() const { return pos; }
  const SbVec3f & getDirection() const { return dir; }

  SbVec3f getClosestPoint(const SbVec3f & point) const;
  // The points of closest approach on this line and on line2; FALSE when the
  // lines are parallel.
  SbBool getClosestPoints(const SbLine & line2, SbVec3f & ptOnThis, SbVec3f & ptOnLine2) const;

  friend int operator==(const SbLine & a, const SbLine & b) { return a.pos == b.pos && a.dir == b.dir; }
  friend int operator!=(const SbLine & a, const SbLine & b) { return !(a == b); }

private:
  SbVec3f pos;
  SbVec3f dir;
};

#endif
