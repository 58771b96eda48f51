#include <lorvex/nodes/SoTCBCurve.h>

#include <lorvex/misc/UnlitDrawing.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoState.h>

#include <GL/gl.h>

#include <algorithm>
#include <cassert>
#include <vector>

namespace {

// a / b, or 0 where two equal stamps leave nothing to divide by: the curve
// then stands still on that interval instead of turning non-finite.
float
ratio(double a, double b)
{
  return b != 0.0 ? static_cast<float>(a / b) : 0.0f;
}

} // namespace

class SoTCBCurveP {
public:
  explicit SoTCBCurveP(SoTCBCurve * owner) : owner(owner) {}

  // One vertex of the sampled curve: a control point (its index) or a
  // sample between two of them (-1).
  struct Vertex {
    SbVec3f point;
    int controlPoint;
  };

  // The control points the data can hold: no more than there are stamps
  // and current coordinates, whatever numControlpoints says.
  std::vector<SbVec3f> controlPoints(SoState * state) const;
  // The first control point, then per segment linesPerSegment - 1 samples
  // and the segment's end point.
  std::vector<Vertex> sample(const std::vector<SbVec3f> & points) const;

  SoTCBCurve * owner;
  int32_t linesPerSegment = 0;
};

std::vector<SbVec3f>
SoTCBCurveP::controlPoints(SoState * state) const
{
  const SoCoordinateElement * coordinates = SoCoordinateElement::getInstance(state);
  int n = std::min(owner->numControlpoints.getValue(), owner->timestamp.getNum());
  n = std::max(0, std::min(n, coordinates ? static_cast<int>(coordinates->getNum()) : 0));
  std::vector<SbVec3f> points;
  points.reserve(n);
  for (int i = 0; i < n; ++i) points.push_back(coordinates->get3(i));
  return points;
}

// Sample times are kept in single precision: the curve's users work with
// small times relative to the start of a path.
std::vector<SoTCBCurveP::Vertex>
SoTCBCurveP::sample(const std::vector<SbVec3f> & points) const
{
  std::vector<Vertex> vertices;
  if (points.empty()) return vertices;
  const int n = static_cast<int>(points.size());
  const SoMFTime & stamps = owner->timestamp;
  const int pieces = linesPerSegment;
  vertices.push_back({points[0], 0});
  for (int i = 0; i + 1 < n; ++i) {
    if (pieces > 1) {
      const float dt = static_cast<float>((stamps[i + 1] - stamps[i]).getValue()) / pieces;
      float time = static_cast<float>(stamps[i].getValue()) + dt;
      for (int j = 1; j < pieces; ++j) {
        SbVec3f point;
        SoTCBCurve::TCB(points.data(), stamps, n, SbTime(time), point);
        vertices.push_back({point, -1});
        time += dt;
      }
    }
    vertices.push_back({points[i + 1], i + 1});
  }
  return vertices;
}

SO_NODE_SOURCE(SoTCBCurve)

void
SoTCBCurve::initClass()
{
  SO_NODE_INIT_CLASS(SoTCBCurve, SoShape, "Shape");
}

SoTCBCurve::SoTCBCurve()
{
  SO_NODE_CONSTRUCTOR(SoTCBCurve);
  SO_NODE_ADD_FIELD(numControlpoints, (0));
  SO_NODE_ADD_EMPTY_MFIELD(timestamp);
  pimpl = new SoTCBCurveP(this);
}

SoTCBCurve::~SoTCBCurve()
{
  delete pimpl;
}

void
SoTCBCurve::TCB(const SbVec3f * vec, const SoMFTime & timestamp, int numControlpoints, SbTime time, SbVec3f & res)
{
  assert(numControlpoints > 0 && "numControlpoints > 0");
  int n = numControlpoints;
  if (n > 1 && timestamp.getNum() < n) {
    // Stamps read from a file may be short of the points: the curve runs
    // through the points that have one.
    SoDebugError::postWarning("SoTCBCurve::TCB", "%d control points but %d time stamps", n, timestamp.getNum());
    n = std::max(1, timestamp.getNum());
  }
  if (n == 1) {
    res = vec[0];
    return;
  }

  // The stamps of segment starts that the time has reached, less one: a
  // time before the first stamp extends segment 0, one after the last stamp
  // the last segment.
  int s = -1;
  for (int i = 0; i <= n - 2; ++i)
    if (timestamp[i] <= time) ++s;
  s = std::max(s, 0);

  const double interval = (timestamp[s + 1] - timestamp[s]).getValue();
  const float t = ratio((time - timestamp[s]).getValue(), interval);
  const SbVec3f d = vec[s + 1] - vec[s];

  SbVec3f incoming = d;
  if (s > 0) incoming = ((vec[s] - vec[s - 1]) + d) * ratio(interval, (timestamp[s + 1] - timestamp[s - 1]).getValue());
  SbVec3f outgoing = d;
  if (s < n - 2)
    outgoing = ((vec[s + 2] - vec[s + 1]) + d) * ratio(interval, (timestamp[s + 2] - timestamp[s]).getValue());

  const float t2 = t * t;
  const float t3 = t2 * t;
  const float h2 = 3.0f * t2 - 2.0f * t3;
  const float h1 = 1.0f - h2;
  const float h3 = t3 - 2.0f * t2 + t;
  const float h4 = t3 - t2;
  res = vec[s] * h1 + vec[s + 1] * h2 + incoming * h3 + outgoing * h4;
}

int
SoTCBCurve::getLinesPerSegment()
{
  return pimpl->linesPerSegment;
}

void
SoTCBCurve::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action)) return;
  SoState * state = action->getState();
  const std::vector<SbVec3f> points = pimpl->controlPoints(state);
  if (points.size() < 2) return;
  pimpl->linesPerSegment = static_cast<int32_t>(getComplexityValue(action) * 100.0f);
  if (pimpl->linesPerSegment == 0) return;

  glColor3f(1.0f, 1.0f, 1.0f);
  {
    UnlitDrawing unlit;
    glBegin(GL_LINE_STRIP);
    for (const SoTCBCurveP::Vertex & vertex : pimpl->sample(points)) glVertex3fv(vertex.point.getValue());
    glEnd();
  }
  // The lazy element still believes GL holds the material's colour.
  SoGLLazyElement::getInstance(state)->reset(state, SoLazyElement::DIFFUSE_MASK);
}

void
SoTCBCurve::generatePrimitives(SoAction * action)
{
  const std::vector<SbVec3f> points = pimpl->controlPoints(action->getState());
  if (points.empty()) return;

  SoLineDetail lineDetail;
  SoPointDetail pointDetail;
  SoPrimitiveVertex vertex;
  beginShape(action, LINE_STRIP, &lineDetail);
  for (const SoTCBCurveP::Vertex & sampled : pimpl->sample(points)) {
    vertex.setPoint(sampled.point);
    if (sampled.controlPoint >= 0) {
      pointDetail.setCoordinateIndex(sampled.controlPoint);
      vertex.setDetail(&pointDetail);
    } else {
      vertex.setDetail(nullptr);
    }
    shapeVertex(&vertex);
    // The piece that this vertex ends has been delivered: the next one is
    // the next piece of the segment, or the first piece of the next one.
    if (sampled.controlPoint > 0) {
      lineDetail.incLineIndex();
      lineDetail.setPartIndex(0);
    } else if (sampled.controlPoint < 0) {
      lineDetail.incPartIndex();
    }
  }
  endShape();
}

void
SoTCBCurve::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  box.makeEmpty();
  const std::vector<SbVec3f> points = pimpl->controlPoints(action->getState());
  for (const SoTCBCurveP::Vertex & vertex : pimpl->sample(points)) box.extendBy(vertex.point);
  if (!box.isEmpty()) center = box.getCenter();
}
