/*
 * Turns a viewport point or an explicit ray into a world space line, tests primitives against it
 * and keeps the hits sorted by depth. The set methods just record the request; beginTraversal
 * computes the ray, because only then does the state hold a viewport and a view volume. Shapes
 * work in object space: setObjectSpace brings the line there, the intersect methods test against
 * it, and addIntersection stores a hit. Depths are compared in world space, so hits of differently
 * scaled shapes sort correctly.
 */
#include <Inventor/actions/SoRayPickAction.h>

#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/nodes/SoNode.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

SO_ACTION_SOURCE(SoRayPickAction)

namespace {

// Slack on the edges of triangles, so that a ray through an edge shared by
// two triangles hits at least one of them.
const float EDGE_TOLERANCE = 1e-5f;

} // namespace

void
SoRayPickAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoRayPickAction, SoPickAction);
  // Nodes answer this action through rayPickS, not through the pickS that the base class
  // registers.
  SO_ACTION_ADD_METHOD(SoNode, SoNode::rayPickS);
}

SoRayPickAction::SoRayPickAction(const SbViewportRegion & viewportRegion) : inherited(viewportRegion)
{
  SO_ACTION_CONSTRUCTOR(SoRayPickAction);
}

SoRayPickAction::~SoRayPickAction() = default;

// -- the ray ---------------------------------------------------------------

void
SoRayPickAction::setPoint(const SbVec2s & viewportPoint)
{
  // The last of setPoint, setNormalizedPoint and setRay wins, as each overwrites the kind.
  rayKind = VIEWPORT_PIXEL;
  pixelPoint = viewportPoint;
}

void
SoRayPickAction::setNormalizedPoint(const SbVec2f & point)
{
  rayKind = VIEWPORT_NORMALIZED;
  normPoint = point;
}

void
SoRayPickAction::setRay(const SbVec3f & start, const SbVec3f & direction, float nearDistance, float farDistance)
{
  rayKind = WORLD_RAY;
  rayStart = start;
  rayDirection = direction;
  rayNear = nearDistance;
  rayFar = farDistance;
}

void
SoRayPickAction::setRadius(const float radiusInPixels)
{
  if (!(radiusInPixels >= 0.0f) || !std::isfinite(radiusInPixels)) {
    SoDebugError::postWarning("SoRayPickAction::setRadius", "radius %g is refused; it stays %g",
                              static_cast<double>(radiusInPixels), static_cast<double>(radius));
    return;
  }
  radius = radiusInPixels;
}

// With the origin at 0 and a width of 100, pixel 0 gives 0.005 and pixel 99 gives 0.995. The
// viewport comes from the state, so this needs a running traversal.
SbVec2f
SoRayPickAction::normalizedPoint() const
{
  if (rayKind != VIEWPORT_PIXEL) return normPoint;
  const SbViewportRegion & viewport = SoViewportRegionElement::get(getState());
  const SbVec2s & origin = viewport.getViewportOriginPixels();
  const SbVec2s & size = viewport.getViewportSizePixels();
  // Through the middle of the pixel.
  return SbVec2f((pixelPoint[0] - origin[0] + 0.5f) / size[0], (pixelPoint[1] - origin[1] + 0.5f) / size[1]);
}

void
SoRayPickAction::computeViewVolumeRay()
{
  SoState * state = getState();
  worldVolume = SoViewVolumeElement::get(state);
  SbVec3f nearPoint;
  SbVec3f farPoint;
  worldVolume.projectPointToLine(normalizedPoint(), nearPoint, farPoint);
  worldLine.setValue(nearPoint, farPoint);
  // Depth is measured along the projection direction and not along the ray, so that the bounds are
  // planes: a slanted ray meets the near plane at the same depth as a central one.
  depthOrigin = worldVolume.getProjectionPoint();
  depthAxis = worldVolume.getProjectionDirection();
  nearDepth = worldVolume.getNearDist();
  farDepth = nearDepth + worldVolume.getDepth();
  viewportWidthPixels = SoViewportRegionElement::get(state).getViewportSizePixels()[0];
  viewVolumeRay = TRUE;
  // Two coinciding points leave a line without direction; the intersection tests then all report a
  // miss.
  worldRayValid = worldLine.getDirection().sqrLength() > 0.0f;
}

void
SoRayPickAction::computeExplicitRay()
{
  SbVec3f axis = rayDirection;
  // normalize() returns the length before scaling, so zero is caught here; the second test catches
  // infinite and NaN components.
  if (axis.normalize() <= 0.0f || !std::isfinite(axis.sqrLength())) {
    SoDebugError::postWarning("SoRayPickAction::computeWorldSpaceRay", "the ray has no direction; nothing is picked");
    worldRayValid = FALSE;
    return;
  }
  worldLine.setPosDir(rayStart, axis);
  depthOrigin = rayStart;
  depthAxis = axis;
  // A negative distance means no bound. With -1 for both, the range runs from the start of the ray
  // to FLT_MAX; points behind the start have a negative depth and stay excluded.
  nearDepth = rayNear >= 0.0f ? rayNear : 0.0f;
  farDepth = rayFar >= 0.0f ? rayFar : FLT_MAX;
  viewVolumeRay = FALSE;
  worldRayValid = TRUE;
}

// The object space line is derived from the world line, so it has to be recomputed whenever the
// ray is.
void
SoRayPickAction::computeWorldSpaceRay()
{
  if (rayKind == WORLD_RAY)
    computeExplicitRay();
  else
    computeViewVolumeRay();
  setObjectSpace();
}

void
SoRayPickAction::setObjectSpace()
{
  setObjectSpace(SoModelMatrixElement::get(getState()));
}

// Must be called again for each shape with another model matrix, before its tests; otherwise they
// use the line and matrices of the shape before.
void
SoRayPickAction::setObjectSpace(const SbMatrix & matrix)
{
  objectToWorld = matrix;
  worldToObject = matrix.inverse();
  worldToObject.multLineMatrix(worldLine, objectLine);
}

float
SoRayPickAction::depthOf(const SbVec3f & worldPoint) const
{
  return (worldPoint - depthOrigin).dot(depthAxis);
}

// Takes an object space point and converts it, since the bounds are world space depths. Points
// exactly on a bound count as inside.
SbBool
SoRayPickAction::isBetweenPlanes(const SbVec3f & intersection) const
{
  if (!worldRayValid) return FALSE;
  SbVec3f worldPoint;
  objectToWorld.multVecMatrix(intersection, worldPoint);
  const float depth = depthOf(worldPoint);
  return depth >= nearDepth && depth <= farDepth;
}

// For a view volume ray the radius is in pixels and becomes a fraction of the viewport width: 5
// pixels of 500 give 0.01, scaled to world size at the point's distance. For an explicit ray the
// radius is a world space length as it stands.
float
SoRayPickAction::worldRadiusAt(const SbVec3f & worldPoint) const
{
  if (!viewVolumeRay) return radius;
  return worldVolume.getWorldToScreenScale(worldPoint, radius / viewportWidthPixels);
}

SbBool
SoRayPickAction::withinRadius(const SbVec3f & worldPoint, const SbVec3f & onRay) const
{
  return (worldPoint - onRay).length() <= worldRadiusAt(onRay);
}

// -- intersections ---------------------------------------------------------

SbBool
SoRayPickAction::intersect(const SbVec3f & v0, const SbVec3f & v1, const SbVec3f & v2, SbVec3f & intersection,
                           SbVec3f & barycentric, SbBool & front) const
{
  if (!worldRayValid) return FALSE;
  const SbVec3f & origin = objectLine.getPosition();
  const SbVec3f & dir = objectLine.getDirection();
  const SbVec3f edge1 = v1 - v0;
  const SbVec3f edge2 = v2 - v0;
  // Solves origin + t * dir = v0 + u * edge1 + v * edge2 by Cramer's rule; p and q are the cross
  // products that the determinants share.
  const SbVec3f p = dir.cross(edge2);
  const float det = edge1.dot(p);
  // A ray in the triangle's plane, or a degenerate triangle: squares spare
  // the two roots that every triangle of every pick would pay for.
  if (!(det * det > 1e-24f * edge1.sqrLength() * edge2.sqrLength())) return FALSE;

  const SbVec3f toOrigin = origin - v0;
  const float u = toOrigin.dot(p) / det;
  if (u < -EDGE_TOLERANCE || u > 1.0f + EDGE_TOLERANCE) return FALSE;
  const SbVec3f q = toOrigin.cross(edge1);
  const float v = dir.dot(q) / det;
  // With u bounded below, these two tests also bound v from above, so v needs no upper test of its
  // own.
  if (v < -EDGE_TOLERANCE || u + v > 1.0f + EDGE_TOLERANCE) return FALSE;

  const float t = edge2.dot(q) / det;
  const SbVec3f hit = origin + dir * t;
  // The sign of t is not looked at: the line runs both ways, and the depth test drops hits behind
  // the start.
  if (!isBetweenPlanes(hit)) return FALSE;
  intersection = hit;
  // The weights of v0, v1 and v2, which add up to 1: u = 0.25 and v = 0.5 give (0.25, 0.25, 0.5).
  // The edge tolerance can make one slightly negative.
  barycentric.setValue(1.0f - u - v, u, v);
  // The front is the side from which the vertices run counterclockwise; there the normal points
  // against the ray.
  front = edge1.cross(edge2).dot(dir) < 0.0f;
  return TRUE;
}

// Slabs along each axis, on the whole line: the near and far bounds are
// the primitives' business. The box grows by a little of its size, so that
// a ray grazing a flat shape still reaches the triangle test.
SbBool
SoRayPickAction::intersect(const SbBox3f & box) const
{
  if (!worldRayValid || box.isEmpty()) return FALSE;
  const SbVec3f & origin = objectLine.getPosition();
  const SbVec3f & dir = objectLine.getDirection();
  // The second term gives a flat box some thickness: a size of (6, 8, 0) has length 10, so the
  // margin in z is 1.1e-5 rather than 0.
  const SbVec3f margin = box.getSize() * EDGE_TOLERANCE + SbVec3f(1e-6f, 1e-6f, 1e-6f) * (box.getSize().length() + 1.0f);
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.getMin()[axis] - margin[axis];
    const float high = box.getMax()[axis] + margin[axis];
    // A line parallel to the slab is inside it everywhere or nowhere. Dividing by zero would give
    // NaN for an origin lying on a bound.
    if (dir[axis] == 0.0f) {
      if (origin[axis] < low || origin[axis] > high) return FALSE;
      continue;
    }
    float a = (low - origin[axis]) / dir[axis];
    float b = (high - origin[axis]) / dir[axis];
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    // The line hits if its stretches inside the three slabs overlap. Stretches 1 to 3 and 2 to 5
    // leave 2 to 3; 1 to 3 and 4 to 5 leave nothing.
    if (!(enter <= leave)) return FALSE;
  }
  return TRUE;
}

SbBool
SoRayPickAction::intersect(const SbVec3f & v0, const SbVec3f & v1, SbVec3f & intersection) const
{
  if (!worldRayValid) return FALSE;
  SbVec3f a;
  SbVec3f b;
  // Worked out in world space, where the pick radius is measured; a scaling model matrix would
  // distort distances in object space.
  objectToWorld.multVecMatrix(v0, a);
  objectToWorld.multVecMatrix(v1, b);
  const SbVec3f & rayPoint = worldLine.getPosition();
  const SbVec3f & rayDir = worldLine.getDirection();

  // The point of the segment nearest to the ray line.
  const SbVec3f segment = b - a;
  const float segmentLength2 = segment.sqrLength();
  // Stays 0, the first end point, for a segment without length or one parallel to the ray, where
  // no single nearest point exists.
  float along = 0.0f;
  if (segmentLength2 > 0.0f) {
    const SbVec3f w = a - rayPoint;
    const float d = rayDir.dot(segment);
    const float denominator = segmentLength2 - d * d;
    // Relies on rayDir having unit length. For a ray along z through the origin and a segment from
    // (-1, 1, 0) to (3, 1, 0), this gives 4 / 16 = 0.25, the point (0, 1, 0). The clamp below
    // keeps the result on the segment.
    if (denominator > 1e-12f * segmentLength2) along = (d * rayDir.dot(w) - segment.dot(w)) / denominator;
    along = std::min(1.0f, std::max(0.0f, along));
  }
  const SbVec3f onSegment = a + segment * along;
  if (!withinRadius(onSegment, worldLine.getClosestPoint(onSegment))) return FALSE;
  SbVec3f hit;
  // Back to object space, which both isBetweenPlanes and the caller expect.
  worldToObject.multVecMatrix(onSegment, hit);
  if (!isBetweenPlanes(hit)) return FALSE;
  intersection = hit;
  return TRUE;
}

SbBool
SoRayPickAction::intersect(const SbVec3f & point) const
{
  if (!worldRayValid) return FALSE;
  SbVec3f worldPoint;
  objectToWorld.multVecMatrix(point, worldPoint);
  return withinRadius(worldPoint, worldLine.getClosestPoint(worldPoint)) && isBetweenPlanes(point);
}

// -- picked points ---------------------------------------------------------

SoPickedPoint *
SoRayPickAction::addIntersection(const SbVec3f & objectSpacePoint, SbBool)
{
  // Near and far bounds are not tested here; that is left to the intersect methods. NULL means
  // that no point was added, so callers must check before attaching details.
  if (!worldRayValid) return nullptr;
  SbVec3f worldPoint;
  objectToWorld.multVecMatrix(objectSpacePoint, worldPoint);
  const float depth = depthOf(worldPoint);
  if (pickAll && isRepeatedHit(worldPoint)) return nullptr;
  if (!pickAll && pickedPoints.getLength() > 0) {
    // Strictly nearer hits replace the one kept: depths 5, 3, 3 end with the first 3.
    if (!(depth < depths.front())) return nullptr;
    pickedPoints.truncate(0);
    depths.clear();
  }

  SoPickedPoint * point = new SoPickedPoint(getCurPath(), getState(), objectSpacePoint);
  point->setShapeSpace(objectToWorld, objectSpacePoint);
  // Equal depths keep the order of discovery.
  const auto at = std::upper_bound(depths.begin(), depths.end(), depth);
  // Computed before the insertion, which can invalidate the iterator. Both lists get the same
  // index, so depths[i] belongs to pickedPoints[i]. A new 4 among 2, 4, 4, 7 goes to index 3.
  const int index = static_cast<int>(at - depths.begin());
  depths.insert(at, depth);
  pickedPoints.insert(point, index);
  return point;
}

SbBool
SoRayPickAction::isRepeatedHit(const SbVec3f & worldPoint)
{
  // A ray through an edge or a corner shared by primitives of one shape
  // meets each of them at the same place: the shape is hit there once.
  const SoPath * current = getCurPath();
  for (int i = 0; i < pickedPoints.getLength(); ++i) {
    const SoPickedPoint * point = pickedPoints.get(i);
    // Grows with the distance from the world origin, as float precision drops there: 1e-5 near it,
    // 0.01 at 1000. Equal places on different paths remain separate hits.
    const float tolerance = 1e-5f * std::max(1.0f, worldPoint.length());
    if ((point->getPoint() - worldPoint).length() <= tolerance && *point->getPath() == *current) return TRUE;
  }
  return FALSE;
}

SoPickedPoint *
SoRayPickAction::getPickedPoint(const int index) const
{
  if (index < 0 || index >= pickedPoints.getLength()) return nullptr;
  return pickedPoints.get(index);
}

// -- traversal -------------------------------------------------------------

void
SoRayPickAction::clearPickedPoints()
{
  // The two lists are emptied together, as their indices must match.
  pickedPoints.truncate(0);
  depths.clear();
}

void
SoRayPickAction::apply(SoNode * node)
{
  clearPickedPoints();
  inherited::apply(node);
}

void
SoRayPickAction::apply(SoPath * path)
{
  clearPickedPoints();
  inherited::apply(path);
}

// Cleared once for the list, so the hits of its paths merge into one result in order of depth.
void
SoRayPickAction::apply(const SoPathList & pathList, SbBool obeysRules)
{
  clearPickedPoints();
  inherited::apply(pathList, obeysRules);
}

void
SoRayPickAction::beginTraversal(SoNode * node)
{
  // The base class sets this element too, but only after the ray is computed, and a pixel point
  // needs the viewport for that.
  SoViewportRegionElement::set(getState(), getViewportRegion());
  computeWorldSpaceRay();
  inherited::beginTraversal(node);
}
