#ifndef VEXA_SBLINEPROJECTOR_H
#define VEXA_SBLINEPROJECTOR_H

#include <Inventor/projectors/SbProjector.h>

// Projects onto a line: the point of the line nearest the pick line (a pick
// line parallel to it gives the last point).
class VEXA_DLL_API SbLineProjector : public SbProjector {
  typedef SbProjector inherited;

public:
  SbLineProjector();
  SbProjector * copy() const override;

  SbVec3f project(const SbVec2f & point) override;

  void setLine(const SbLine & newLine) { line = newLine; }
  const SbLine & getLine() const { return line; }

  // The motion along the line from the projection of point1 to that of
  // point2, and from the last point to the projection of point.
  SbVec3f getVector(const SbVec2f & point1, const SbVec2f & point2) { return projectedMotion(point1, point2); }
  SbVec3f getVector(const SbVec2f & point) { return projectedMotion(point); }
  // Where the next getVector(point) starts.
  void setStartPosition(const SbVec2f & point) { project(point); }
  void setStartPosition(const SbVec3f & point) { lastPoint = point; }

private:
  SbLine line;
};

#endif
