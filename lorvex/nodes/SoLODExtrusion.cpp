#include <lorvex/nodes/SoLODExtrusion.h>

#include <lorvex/misc/UnlitDrawing.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbCylinder.h>
#include <Inventor/SbLine.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoState.h>

#include <GL/gl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

// Vectors shorter than this count as having no direction.
const float EPSILON = 1.1920929e-7f;
const double PI = 3.14159265358979323846;

// Divides v by its length when that length exceeds EPSILON; answers the
// length it had.
float
normalizeIfLong(SbVec3f & v)
{
  const float length = v.length();
  if (length > EPSILON) v /= length;
  return length;
}

SbVec3f
normalized(SbVec3f v)
{
  normalizeIfLong(v);
  return v;
}

SbVec3f
scaled(const SbVec3f & v, const SbVec3f & by)
{
  return SbVec3f(v[0] * by[0], v[1] * by[1], v[2] * by[2]);
}

// The points a spine walk may use: a closed spine (first point equal to the
// last) drops its closing duplicate, so a single point leaves none.
int
usableSpinePoints(const SoMFVec3f & spine)
{
  const int count = spine.getNum();
  if (count == 0) return 0;
  return spine[0] == spine[count - 1] ? count - 1 : count;
}

// The eye in the shape's object space: the view volume's projection point
// carried back through the current model matrix.
SbVec3f
eyePoint(SoState * state)
{
  SbVec3f eye;
  SoModelMatrixElement::get(state).inverse().multVecMatrix(SoViewVolumeElement::get(state).getProjectionPoint(), eye);
  return eye;
}

// The coordinate frame of one ring of the sweep; Y follows the spine.
struct Frame {
  SbVec3f x{1.0f, 0.0f, 0.0f};
  SbVec3f y{0.0f, 1.0f, 0.0f};
  SbVec3f z{0.0f, 0.0f, 1.0f};
};

} // namespace

// The swept tube, rebuilt from the fields after every change and walked by
// each render.
class SoLODExtrusionP {
public:
  explicit SoLODExtrusionP(SoLODExtrusion * owner) : owner(owner) {}

  void updateCache();
  void render(SoGLRenderAction * action);
  void pick(SoRayPickAction * action);

  SoLODExtrusion * owner;
  SbBool stale = TRUE;

  // One ring of cross-section points per spine point, ring after ring.
  std::vector<SbVec3f> vertices;
  std::vector<SbVec3f> normals;
  std::vector<SbVec2f> texCoords;
  std::vector<int32_t> spineIndex;
  // Two vertex numbers per cross-section point per segment.
  std::vector<int32_t> strips;
  // Where each segment's strip begins in strips, then the end marker.
  std::vector<int32_t> segmentStart;
  // The length of each spine segment; present for every segment of a spine
  // of two or more points, with or without a tube around it.
  std::vector<float> segmentLength;

private:
  // What one render reads at every segment.
  struct Pass {
    SbVec3f squash{1.0f, 1.0f, 1.0f};
    SbBool antiSquish = FALSE;
    SbBool perPointColor = FALSE;
    SbBool alternate = FALSE;
    SbColor alternateColor;
    SbColor diffuse;
  };

  void clearCache();
  void writeCircle();
  void sweep(int ns, int nc);
  Frame frameAt(int u, int ns, SbBool spineClosed, const Frame & previous, const SbVec3f * fixedZ) const;
  void appendRing(int u, int nc, const Frame & frame, float t);
  void buildStrips(int ns, int nc, SbBool crossSectionClosed);

  int walkTube(const Pass & pass, int pos, int ns, float limit) const;
  int walkLines(const Pass & pass, int pos, int ns, float limit) const;
  int walkSkipped(int pos, int ns, float limit) const;
  void drawTubeSegment(const Pass & pass, int i) const;
  void sendColor(const Pass & pass, int spinePoint) const;
};

// -- cache -----------------------------------------------------------------

void
SoLODExtrusionP::clearCache()
{
  vertices.clear();
  normals.clear();
  texCoords.clear();
  spineIndex.clear();
  strips.clear();
  segmentStart.clear();
  segmentLength.clear();
}

void
SoLODExtrusionP::updateCache()
{
  if (!stale) return;
  stale = FALSE;
  clearCache();
  if (owner->radius.getValue() > 0.0f) writeCircle();

  const SoMFVec3f & spine = owner->spine;
  const int ns = usableSpinePoints(spine);
  // One spine point, or none, makes no segment to sweep or to walk.
  if (ns < 2) return;
  for (int u = 0; u + 1 < ns; ++u) segmentLength.push_back((spine[u + 1] - spine[u]).length());

  const SoMFVec2f & crossSection = owner->crossSection;
  int nc = crossSection.getNum();
  const SbBool crossSectionClosed = nc > 0 && crossSection[0] == crossSection[nc - 1];
  if (crossSectionClosed) --nc;
  // Without a cross-section point left there is no tube; the segment
  // lengths above still let lines and skipping walk the spine.
  if (nc < 1) return;
  sweep(ns, nc);
  buildStrips(ns, nc, crossSectionClosed);
}

// Written with the field's notification off, so that the rewrite does not
// mark the cache stale again.
void
SoLODExtrusionP::writeCircle()
{
  const int n = owner->circleSegmentCount.getValue();
  const float r = owner->radius.getValue();
  if (n < 1)
    SoDebugError::postWarning("SoLODExtrusion::updateCache", "circleSegmentCount %d leaves the circle without sides", n);
  std::vector<SbVec2f> circle;
  circle.emplace_back(0.0f, r);
  if (n > 0) {
    const float step = static_cast<float>(2.0 * PI / n);
    for (int i = 1; i < n; ++i) circle.emplace_back(r * std::sin(i * step), r * std::cos(i * step));
  }
  circle.emplace_back(0.0f, r);

  SoMFVec2f & crossSection = owner->crossSection;
  const SbBool notifying = crossSection.enableNotify(FALSE);
  crossSection.setNum(static_cast<int>(circle.size()));
  crossSection.setValues(0, static_cast<int>(circle.size()), circle.data());
  crossSection.enableNotify(notifying);
}

void
SoLODExtrusionP::sweep(int ns, int nc)
{
  const SoMFVec3f & spine = owner->spine;
  const SbBool spineClosed = ns < spine.getNum();

  SbVec3f fixedZ = owner->zAxis.getValue();
  const SbBool hasFixedZ = fixedZ != SbVec3f(0.0f, 0.0f, 0.0f);
  if (hasFixedZ) normalizeIfLong(fixedZ);

  // Arc lengths over the whole field, a closing duplicate included.
  std::vector<float> arc(spine.getNum(), 0.0f);
  for (int i = 1; i < spine.getNum(); ++i) arc[i] = arc[i - 1] + (spine[i] - spine[i - 1]).length();
  const float total = arc.back();

  Frame previous;
  for (int u = 0; u < ns; ++u) {
    const Frame frame = frameAt(u, ns, spineClosed, previous, hasFixedZ ? &fixedZ : nullptr);
    previous = frame;
    // A spine of equal points has no length to share out: every ring then
    // takes the top of the texture.
    appendRing(u, nc, frame, total > 0.0f ? 1.0f - arc[u] / total : 1.0f);
  }
}

Frame
SoLODExtrusionP::frameAt(int u, int ns, SbBool spineClosed, const Frame & previous, const SbVec3f * fixedZ) const
{
  const SoMFVec3f & spine = owner->spine;
  const bool first = u == 0;
  const bool last = u == ns - 1;
  Frame f;

  if (spineClosed)
    f.y = first ? spine[1] - spine[ns - 1] : spine[u + 1] - spine[u - 1];
  else
    f.y = first ? spine[1] - spine[0] : last ? spine[ns - 1] - spine[ns - 2] : spine[u + 1] - spine[u - 1];
  if (normalizeIfLong(f.y) <= EPSILON) f.y.setValue(0.0f, previous.y[1] < 0.0f ? -1.0f : 1.0f, 0.0f);

  if (fixedZ) {
    f.x = normalized(f.y.cross(*fixedZ));
    f.z = normalized(f.x.cross(f.y));
    return f;
  }

  SbVec3f a, b;
  if (spineClosed) {
    a = first ? spine[1] - spine[0] : spine[u + 1] - spine[u];
    b = first ? spine[ns - 1] - spine[0] : spine[u - 1] - spine[u];
  } else if (ns == 2) {
    a.setValue(1.0f, 0.0f, 0.0f);
    if (a.cross(f.y).length() <= EPSILON) a.setValue(0.0f, 1.0f, 0.0f);
    b = f.y;
  } else if (first) {
    a = spine[2] - spine[1];
    b = spine[0] - spine[1];
  } else if (last) {
    a = spine[ns - 1] - spine[ns - 2];
    b = spine[ns - 3] - spine[ns - 2];
  } else {
    a = spine[u + 1] - spine[u];
    b = spine[u - 1] - spine[u];
  }
  normalizeIfLong(a);
  normalizeIfLong(b);
  // A straight run has no bend to take Z from: it keeps the previous one.
  f.z = a.dot(b) < -0.999f ? previous.z : a.cross(b);
  const float zLength = normalizeIfLong(f.z);

  if (zLength <= EPSILON || std::fabs(f.y.dot(f.z)) > 0.5f) {
    // Z from the axis after Y's largest component, so that it cannot be
    // parallel to Y.
    int m = 0;
    if (std::fabs(f.y[1]) > std::fabs(f.y[m])) m = 1;
    if (std::fabs(f.y[2]) > std::fabs(f.y[m])) m = 2;
    f.z.setValue(0.0f, 0.0f, 0.0f);
    f.z[(m + 1) % 3] = f.y[m] > 0.0f ? 1.0f : -1.0f;
    f.x = normalized(f.y.cross(f.z));
    f.z = normalized(f.x.cross(f.y));
  }
  f.x = normalized(f.y.cross(f.z));

  // The bend's normal changes side at every turn of a zig-zag: keep the
  // frame turning smoothly instead of flipping with it.
  if (u > 0 && (f.z.dot(previous.z) <= 0.5f || f.x.dot(previous.x) <= 0.5f)) {
    const SbVec3f candidates[4] = {f.x, -f.x, f.z, -f.z};
    SbVec3f best = candidates[0];
    for (const SbVec3f & candidate : candidates)
      if (candidate.dot(previous.z) > best.dot(previous.z)) best = candidate;
    f.z = best;
    f.x = normalized(f.y.cross(f.z));
  }
  return f;
}

void
SoLODExtrusionP::appendRing(int u, int nc, const Frame & frame, float t)
{
  const SbVec3f & centre = owner->spine[u];
  for (int k = 0; k < nc; ++k) {
    const SbVec2f & point = owner->crossSection[k];
    const SbVec3f vertex = centre + frame.x * point[0] + frame.z * point[1];
    vertices.push_back(vertex);
    normals.push_back(normalized(vertex - centre));
    texCoords.emplace_back(static_cast<float>(k) / nc, t);
    spineIndex.push_back(u);
  }
}

void
SoLODExtrusionP::buildStrips(int ns, int nc, SbBool crossSectionClosed)
{
  for (int u = 0; u + 1 < ns; ++u) {
    segmentStart.push_back(static_cast<int32_t>(strips.size()));
    for (int k = 0; k < nc; ++k) {
      strips.push_back(u * nc + k);
      strips.push_back((u + 1) * nc + k);
    }
    if (crossSectionClosed) {
      strips.push_back(u * nc);
      strips.push_back((u + 1) * nc);
    }
  }
  segmentStart.push_back(static_cast<int32_t>(strips.size()));
}

// -- rendering ---------------------------------------------------------------

void
SoLODExtrusionP::render(SoGLRenderAction * action)
{
  SoState * state = action->getState();
  Pass pass;
  pass.antiSquish = owner->antiSquish.getValue();
  if (pass.antiSquish) {
    SbVec3f translation, scale;
    SbRotation rotation, scaleOrientation;
    SoModelMatrixElement::get(state).getTransform(translation, rotation, scale, scaleOrientation);
    // A zero scale flattens the tube whatever is done here; keep it finite.
    for (int i = 0; i < 3; ++i) pass.squash[i] = scale[i] != 0.0f ? 1.0f / scale[i] : 1.0f;
  }

  SoMaterialBundle bundle(action);
  bundle.sendFirst();

  const SbVec3f eye = eyePoint(state);
  const SoMFVec3f & spine = owner->spine;
  const int ns = usableSpinePoints(spine);
  pass.alternate = owner->doAlternateColor.getValue();
  pass.perPointColor = !pass.alternate && spine.getNum() > 0 && owner->color.getNum() == spine.getNum();
  pass.alternateColor = owner->alternateColor.getValue();
  pass.diffuse = SoLazyElement::getDiffuse(state, 0);

  const float near = owner->lodDistance1.getValue();
  const float far = owner->lodDistance2.getValue();
  int pos = 0;
  while (pos < ns - 1) {
    const int start = pos;
    const float d = (eye - spine[pos]).length();
    const float toNear = std::fabs(d - near);
    const float toFar = std::fabs(d - far);
    if (d < near)
      pos = walkTube(pass, pos, ns, toNear);
    else if (far <= 0.0f || d < far)
      pos = walkLines(pass, pos, ns, std::min(toNear, toFar));
    else
      // Up to the nearer of the two band boundaries: with lodDistance2
      // below lodDistance1 the far one would skip segments that belong to
      // the tube.
      pos = walkSkipped(pos, ns, std::min(toNear, toFar));
    if (pos == start) ++pos;
  }

  SoGLCacheContextElement::shouldAutoCache(state, SoGLCacheContextElement::DONT_AUTO_CACHE);
  SoGLLazyElement::getInstance(state)->reset(state, SoLazyElement::DIFFUSE_MASK);
}

// Moving a length acc along the spine changes the distance to the eye by
// at most acc, so a run may go on while acc stays below the distance from
// its first point to the boundary of its band.
int
SoLODExtrusionP::walkTube(const Pass & pass, int pos, int ns, float limit) const
{
  const SbBool hasTube = !strips.empty();
  float acc = 0.0f;
  while (acc < limit && pos < ns - 1) {
    if (hasTube) drawTubeSegment(pass, pos);
    acc += segmentLength[pos];
    ++pos;
  }
  return pos;
}

int
SoLODExtrusionP::walkLines(const Pass & pass, int pos, int ns, float limit) const
{
  const SoMFVec3f & spine = owner->spine;
  if (pass.alternate) glColor3fv(pass.diffuse.getValue());
  UnlitDrawing unlit;
  glBegin(GL_LINE_STRIP);
  float acc = 0.0f;
  while (acc < limit && pos < ns - 1) {
    sendColor(pass, pos);
    glVertex3fv(spine[pos].getValue());
    acc += segmentLength[pos];
    ++pos;
  }
  sendColor(pass, pos);
  glVertex3fv(spine[pos].getValue());
  glEnd();
  return pos;
}

int
SoLODExtrusionP::walkSkipped(int pos, int ns, float limit) const
{
  float acc = 0.0f;
  while (acc < limit && pos < ns - 1) acc += segmentLength[pos++];
  return pos;
}

void
SoLODExtrusionP::sendColor(const Pass & pass, int spinePoint) const
{
  if (pass.perPointColor) glColor3fv(owner->color[spinePoint].getValue());
}

void
SoLODExtrusionP::drawTubeSegment(const Pass & pass, int i) const
{
  if (pass.alternate) glColor3fv((i % 2 ? pass.diffuse : pass.alternateColor).getValue());
  const SoMFVec3f & spine = owner->spine;
  const int start = segmentStart[i];
  const int end = segmentStart[i + 1];
  glBegin(GL_TRIANGLE_STRIP);
  for (int j = start; j < end; ++j) {
    const int v = strips[j];
    if (pass.perPointColor) glColor3fv(owner->color[spineIndex[v]].getValue());
    SbVec3f normal = normals[v];
    SbVec3f vertex = vertices[v];
    if (pass.antiSquish) {
      normal = SbVec3f(normal[0] / pass.squash[0], normal[1] / pass.squash[1], normal[2] / pass.squash[2]);
      // Each ring is scaled about its own spine point: the rings follow
      // the stretched spine while their shape stays.
      const SbVec3f & centre = spine[(j - start) % 2 ? i + 1 : i];
      vertex = centre + scaled(vertex - centre, pass.squash);
    }
    glNormal3fv(normal.getValue());
    // The last pair closes the strip at the right edge of the texture.
    glTexCoord2f(j > end - 3 ? 1.0f : texCoords[v][0], texCoords[v][1]);
    glVertex3fv(vertex.getValue());
  }
  glEnd();
}

// -- picking -----------------------------------------------------------------

// Picks the spine segments within the picking range on the fields alone,
// as a cylinder of the radius around each.
void
SoLODExtrusionP::pick(SoRayPickAction * action)
{
  SoState * state = action->getState();
  state->push();
  SbVec3f scale(1.0f, 1.0f, 1.0f);
  if (owner->antiSquish.getValue()) {
    // The model matrix without its scale: the spine takes the scale, the
    // picking tube keeps its radius.
    const SbMatrix model = SoModelMatrixElement::get(state);
    SbVec3f translation;
    SbRotation rotation, scaleOrientation;
    model.getTransform(translation, rotation, scale, scaleOrientation);
    SbMatrix unscaled;
    unscaled.setTransform(translation, rotation, SbVec3f(1.0f, 1.0f, 1.0f), scaleOrientation);
    unscaled.multRight(model.inverse());
    SoModelMatrixElement::mult(state, owner, unscaled);
  }

  const SbVec3f eye = eyePoint(state);
  action->setObjectSpace();
  const SbLine & ray = action->getLine();

  const SoMFVec3f & spine = owner->spine;
  const int ns = usableSpinePoints(spine);
  float range = owner->pickLines.getValue() ? owner->lodDistance2.getValue() : owner->lodDistance1.getValue();
  range = range < 0.0f ? FLT_MAX : range * range;
  const float r = owner->radius.getValue();

  for (int i = 0; i + 1 < ns; ++i) {
    const SbVec3f p0 = scaled(spine[i], scale);
    const SbVec3f p1 = scaled(spine[i + 1], scale);
    if (p0 == p1) continue;
    if (!((p0 - eye).sqrLength() < range) && !((p1 - eye).sqrLength() < range)) continue;
    const SbLine axis(p0, p1);
    SbVec3f onRay, onAxis;
    if (!ray.getClosestPoints(axis, onRay, onAxis)) continue;
    const SbVec3f direction = p1 - p0;
    if ((onAxis - p0).dot(direction) < 0.0f)
      onAxis = p0;
    else if ((p1 - onAxis).dot(direction) < 0.0f)
      onAxis = p1;
    if ((onAxis - onRay).sqrLength() > r * r || !action->isBetweenPlanes(onRay)) continue;
    // Only the square of the radius counts, so a negative one picks as
    // its magnitude.
    SbVec3f hit;
    if (!SbCylinder(axis, std::fabs(r)).intersect(ray, hit)) continue;
    SoPickedPoint * picked = action->addIntersection(hit);
    if (!picked) continue;
    SoLineDetail * detail = new SoLineDetail;
    SoPointDetail end;
    end.setCoordinateIndex(i);
    detail->setPoint0(&end);
    end.setCoordinateIndex(i + 1);
    detail->setPoint1(&end);
    detail->setLineIndex(i);
    picked->setDetail(detail, owner);
  }
  state->pop();
}

// -- the node ------------------------------------------------------------------

SO_NODE_SOURCE(SoLODExtrusion)

void
SoLODExtrusion::initClass()
{
  SO_NODE_INIT_CLASS(SoLODExtrusion, SoShape, "Shape");
}

SoLODExtrusion::SoLODExtrusion()
{
  SO_NODE_CONSTRUCTOR(SoLODExtrusion);
  // First, because setting the defaults below already notifies.
  pimpl = new SoLODExtrusionP(this);
  SO_NODE_ADD_FIELD(ccw, (FALSE));
  SO_NODE_ADD_FIELD(creaseAngle, (0.0f));
  SO_NODE_ADD_FIELD(crossSection, (SbVec2f(0.0f, 0.0f)));
  SO_NODE_ADD_FIELD(spine, (SbVec3f(0.0f, 0.0f, 0.0f)));
  SO_NODE_ADD_FIELD(color, (SbColor(1.0f, 0.0f, 0.0f)));
  SO_NODE_ADD_FIELD(radius, (-1.0f));
  SO_NODE_ADD_FIELD(circleSegmentCount, (10));
  SO_NODE_ADD_FIELD(lodDistance1, (1000.0f));
  SO_NODE_ADD_FIELD(lodDistance2, (-1.0f));
  SO_NODE_ADD_FIELD(zAxis, (SbVec3f(0.0f, 0.0f, 0.0f)));
  SO_NODE_ADD_FIELD(pickLines, (FALSE));
  SO_NODE_ADD_FIELD(alternateColor, (SbColor(0.0f, 0.0f, 0.0f)));
  SO_NODE_ADD_FIELD(doAlternateColor, (FALSE));
  SO_NODE_ADD_FIELD(antiSquish, (FALSE));

  const SbVec2f square[] = {{1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
  crossSection.setValues(0, 5, square);
  const SbVec3f path[] = {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
  spine.setValues(0, 2, path);
  crossSection.setDefault(TRUE);
  spine.setDefault(TRUE);
}

SoLODExtrusion::~SoLODExtrusion()
{
  delete pimpl;
}

void
SoLODExtrusion::notify(SoNotList * list)
{
  pimpl->stale = TRUE;
  inherited::notify(list);
}

void
SoLODExtrusion::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action)) return;
  pimpl->updateCache();
  pimpl->render(action);
}

void
SoLODExtrusion::rayPick(SoRayPickAction * action)
{
  if (!shouldRayPick(action)) return;
  pimpl->pick(action);
}

void
SoLODExtrusion::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (!shouldPrimitiveCount(action)) return;
  pimpl->updateCache();
  action->addNumTriangles(static_cast<int>(pimpl->strips.size() / 4));
}

void
SoLODExtrusion::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  pimpl->updateCache();
  box.makeEmpty();
  for (const SbVec3f & vertex : pimpl->vertices) box.extendBy(vertex);
  for (int i = 0; i < spine.getNum(); ++i) box.extendBy(spine[i]);
  if (!box.isEmpty()) center = box.getCenter();
}

void
SoLODExtrusion::generatePrimitives(SoAction *)
{
  pimpl->updateCache();
}

SoDetail *
SoLODExtrusion::createTriangleDetail(SoRayPickAction *, const SoPrimitiveVertex *, const SoPrimitiveVertex *,
                                     const SoPrimitiveVertex *, SoPickedPoint *)
{
  return nullptr;
}
