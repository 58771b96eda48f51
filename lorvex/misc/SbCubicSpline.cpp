/*
 * Setters only mark the curve dirty; the next getPoint or getTangent rebuilds the tables of
 * segment lengths, shares and starts. A query then maps its global parameter to a segment and a
 * local parameter u, and evaluates a cubic in u from that segment's matrix. The matrix of the last
 * segment used is kept, so queries that move slowly along the curve seldom rebuild it. The const
 * queries read the tables without rebuilding them.
 */
#include <lorvex/misc/SbCubicSpline.h>

#include <cassert>
#include <cmath>

namespace {

// Indexed by Type, so the order must follow the enum. Rows belong to u cubed, u squared, u and 1,
// columns to the points s - 1 to s + 2. At u = 0 only the last row counts: Catmull-Rom starts at
// point s, Bezier at point s - 1, and the B-spline at a blend of 1/6, 2/3 and 1/6.
const float BASES[3][4][4] = {
    // CATMULL_ROM
    {{-0.5f, 1.5f, -1.5f, 0.5f}, {1.0f, -2.5f, 2.0f, -0.5f}, {-0.5f, 0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}},
    // B_SPLINE
    {{-1.0f / 6.0f, 0.5f, -0.5f, 1.0f / 6.0f},
     {0.5f, -1.0f, 0.5f, 0.0f},
     {-0.5f, 0.0f, 0.5f, 0.0f},
     {1.0f / 6.0f, 2.0f / 3.0f, 1.0f / 6.0f, 0.0f}},
    // BEZIER
    {{-1.0f, 3.0f, -3.0f, 1.0f}, {3.0f, -6.0f, 3.0f, 0.0f}, {-3.0f, 3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}},
};

SbVec3f
asVec3(const SbVec4f & p)
{
  return SbVec3f(p[0], p[1], p[2]);
}

} // namespace

SbCubicSpline::SbCubicSpline(const int samplesPerSegment)
    : dirty(TRUE), loop(FALSE), samples(samplesPerSegment), currentSegment(-1), basis(SbMatrix::identity())
{
  segmentMatrix.makeIdentity();
  setBasisMatrix(B_SPLINE);
}

void
SbCubicSpline::setBasisMatrix(const Type type)
{
  // Where assertions are compiled out, an unknown type leaves the basis as it was.
  if (type != CATMULL_ROM && type != B_SPLINE && type != BEZIER) {
    assert(FALSE && "unknown type");
    return;
  }
  setBasisMatrix(SbMatrix(BASES[type]));
}

void
SbCubicSpline::setBasisMatrix(const SbMatrix & matrix)
{
  if (matrix == basis) return;
  basis = matrix;
  dirty = TRUE;
}

void
SbCubicSpline::setLoop(const SbBool flag)
{
  if (flag == loop) return;
  loop = flag;
  dirty = TRUE;
}

void
SbCubicSpline::setControlPoints(const SbVec3f * points, const int count)
{
  controlPoints.truncate(0);
  for (int i = 0; i < count; ++i) controlPoints.append(SbVec4f(points[i][0], points[i][1], points[i][2], 1.0f));
  dirty = TRUE;
}

void
SbCubicSpline::setControlPoints(const SbVec4f * points, const int count)
{
  controlPoints.truncate(0);
  for (int i = 0; i < count; ++i) controlPoints.append(points[i]);
  dirty = TRUE;
}

SbVec3f
SbCubicSpline::getPoint(const float t)
{
  float u;
  // No segment means no control points, or a single one on an open curve.
  if (!getSegdata(t, u)) return controlPoints.getLength() > 0 ? asVec3(controlPoints[0]) : SbVec3f(0, 0, 0);
  return getPoint(segmentMatrix, u);
}

SbVec3f
SbCubicSpline::getTangent(const float t)
{
  float u;
  if (!getSegdata(t, u)) return SbVec3f(0, 0, 0);
  return getTangent(segmentMatrix, u);
}

int
SbCubicSpline::getSegmentInfo(const float t, float & localParameter) const
{
  assert((t >= 0.0f) && (t <= 1.0f));
  localParameter = 0.0f;
  if (segmentShares.getLength() == 0) return 0;
  const int segment = getSegnum(t);
  const float share = segmentShares[segment];
  // A segment without a share keeps the local parameter 0, which avoids a division by zero.
  if (share > 0.0f) localParameter = (t - segmentStarts[segment]) / share;
  return segment;
}

float
SbCubicSpline::getSegmentLength(const int segment) const
{
  if (segment < 0 || segment >= segmentLengths.getLength()) return 0.0f;
  return segmentLengths[segment];
}

int
SbCubicSpline::getNumSegments() const
{
  const int n = controlPoints.getLength();
  if (n == 0) return 0;
  // A closed curve has one segment more, leading from the last point back to the first.
  return loop ? n : n - 1;
}

// FALSE when the curve has no segment to evaluate.
SbBool
SbCubicSpline::getSegdata(const float t, float & localParameter)
{
  if (dirty) initialize();
  localParameter = 0.0f;
  if (segmentShares.getLength() == 0) return FALSE;
  float mapped;
  if (loop) {
    // The remainder takes the sign of t, hence the correction: 1.25 gives 0.25, and -0.25 gives
    // 0.75. On a closed curve 1 becomes 0, the start.
    mapped = std::fmod(t, 1.0f);
    if (mapped < 0.0f) mapped += 1.0f;
  } else {
    mapped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  }
  const int segment = getSegnum(mapped);
  if (segment != currentSegment) {
    initMatrix(segment, segmentMatrix);
    currentSegment = segment;
  }
  const float share = segmentShares[segment];
  if (share > 0.0f) localParameter = (mapped - segmentStarts[segment]) / share;
  return TRUE;
}

SbVec3f
SbCubicSpline::getPoint(const SbMatrix & m, const float u)
{
  const float u2 = u * u;
  const double weights[4] = {double(u2) * u, u2, u, 1.0};
  SbVec3f point;
  for (int c = 0; c < 3; ++c) {
    double sum = 0.0;
    for (int r = 0; r < 4; ++r) sum += weights[r] * m[r][c];
    point[c] = float(sum);
  }
  return point;
}

SbVec3f
SbCubicSpline::getTangent(const SbMatrix & m, const float u)
{
  // The derivatives of the weights in getPoint. They are taken by u and not by the global
  // parameter, which changes the length but not the direction, and the length is normalised away.
  const float weights[4] = {3.0f * u * u, 2.0f * u, 1.0f, 0.0f};
  SbVec3f tangent;
  for (int c = 0; c < 3; ++c) {
    float sum = 0.0f;
    for (int r = 0; r < 4; ++r) sum += weights[r] * m[r][c];
    tangent[c] = sum;
  }
  tangent.normalize();
  return tangent;
}

// M = B · P, with the rows of P the points s - 1 to s + 2.
void
SbCubicSpline::initMatrix(const int segment, SbMatrix & m) const
{
  SbVec4f rows[4];
  for (int r = 0; r < 4; ++r) rows[r] = controlPoints[clampSegnum(segment - 1 + r)];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += basis[r][k] * rows[k][c];
      m[r][c] = sum;
    }
}

// Measures each segment by N - 1 chords and gives it its share of the
// global range; a curve of no length gives every segment the same share.
void
SbCubicSpline::initialize()
{
  // The cached matrix was made from the old points or basis and must not be reused, even for the
  // same segment number.
  currentSegment = -1;
  segmentStarts.truncate(0);
  segmentShares.truncate(0);
  segmentLengths.truncate(0);
  dirty = FALSE;
  const int numSegments = getNumSegments();
  if (numSegments <= 0) return;

  float total = 0.0f;
  SbMatrix m;
  for (int s = 0; s < numSegments; ++s) {
    initMatrix(s, m);
    SbVec3f previous = getPoint(m, 0.0f);
    float length = 0.0f;
    for (int j = 1; j < samples; ++j) {
      const SbVec3f next = getPoint(m, float(j) / float(samples));
      length += (next - previous).length();
      previous = next;
    }
    segmentLengths.append(length);
    total += length;
  }
  float start = 0.0f;
  segmentStarts.append(start);
  for (int s = 0; s < numSegments; ++s) {
    // Lengths 1 and 3 give shares 0.25 and 0.75 and starts 0, 0.25 and 1. The parameter 0.4 then
    // falls in segment 1, at u = 0.15 / 0.75 = 0.2.
    const float share = total > 0.0f ? segmentLengths[s] / total : 1.0f / float(numSegments);
    segmentShares.append(share);
    start += share;
    segmentStarts.append(start);
  }
}

int
SbCubicSpline::getSegnum(const float t) const
{
  const int numSegments = segmentShares.getLength();
  // The segment used last is tried first; a parameter on its border stays with it, which spares a
  // new matrix.
  if (currentSegment >= 0 && currentSegment < numSegments && segmentStarts[currentSegment] <= t &&
      t <= segmentStarts[currentSegment] + segmentShares[currentSegment])
    return currentSegment;
  // Summed shares may end slightly below 1 through rounding, so whatever lies beyond the last
  // start belongs to the last segment.
  if (t >= segmentStarts[numSegments - 1]) return numSegments - 1;
  int low = 0, high = numSegments - 1;
  while (low < high) {
    // Rounded up, since low = mid would otherwise never advance once low and high are neighbours.
    const int mid = (low + high + 1) / 2;
    if (segmentStarts[mid] <= t)
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}

int
SbCubicSpline::clampSegnum(const int index) const
{
  const int n = controlPoints.getLength();
  // With five points, segment 0 asks for the points -1 to 2. A closed curve takes 4, 0, 1, 2,
  // while an open one repeats its end and takes 0, 0, 1, 2.
  if (loop) {
    int wrapped = index % n;
    if (wrapped < 0) wrapped += n;
    return wrapped;
  }
  return index < 0 ? 0 : (index >= n ? n - 1 : index);
}
