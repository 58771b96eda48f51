#ifndef LORVEX_SBCUBICSPLINE_H
#define LORVEX_SBCUBICSPLINE_H

#include <Inventor/SbList.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4f.h>
#include <lorvex/LorvexBasic.h>

// A uniform cubic spline through control points, open or closed, with a
// selectable basis. One global parameter from 0 to 1 runs over the whole
// curve; each segment gets a share of that range in proportion to its arc
// length, measured once per change by summing chords. Segment s is built
// from the points s - 1 to s + 2 whatever the basis, so Bezier segments
// overlap and a Bezier path is not continuous from one segment to the next;
// the other bases are.
class LORVEX_DLL_API SbCubicSpline {
public:
  enum Type { CATMULL_ROM = 0, B_SPLINE = 1, BEZIER = 2 };

  explicit SbCubicSpline(const int samplesPerSegment = 256);

  void setBasisMatrix(const Type type);
  // An equal matrix keeps the measured tables.
  void setBasisMatrix(const SbMatrix & basis);
  const SbMatrix & getBasisMatrix() const { return basis; }
  void setLoop(const SbBool loop);
  // Points without a fourth component get 1.
  void setControlPoints(const SbVec3f * points, const int count);
  void setControlPoints(const SbVec4f * points, const int count);

  // A parameter outside [0, 1] is wrapped on a closed curve and clamped on
  // an open one. Without control points both answer (0, 0, 0); a single
  // point on an open curve is the whole curve, with tangent (0, 0, 0).
  SbVec3f getPoint(const float t);
  SbVec3f getTangent(const float t);

  // From the tables as last built: the segment holding t, in [0, 1], and
  // the local parameter within it; segment 0 at 0 when there are none.
  int getSegmentInfo(const float t, float & localParameter) const;
  // 0 for an index the tables do not hold.
  float getSegmentLength(const int segment) const;

private:
  int getNumSegments() const;
  SbBool getSegdata(const float t, float & localParameter);
  static SbVec3f getPoint(const SbMatrix & m, const float u);
  static SbVec3f getTangent(const SbMatrix & m, const float u);
  void initMatrix(const int segment, SbMatrix & m) const;
  void initialize();
  int getSegnum(const float t) const;
  int clampSegnum(const int index) const;

  SbList<SbVec4f> controlPoints;
  SbList<float> segmentStarts;
  SbList<float> segmentShares;
  SbList<float> segmentLengths;
  SbBool dirty;
  SbBool loop;
  int samples;
  int currentSegment;
  SbMatrix segmentMatrix;
  SbMatrix basis;
};

#endif
