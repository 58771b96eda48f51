/*
 * Cuts a polygon by walking its edges, keeping inside vertices and adding one where an edge
 * crosses the plane. Each clip() call reads the vertex list left by the previous one, so
 * successive planes accumulate until reset(). The second list is scratch space, swapped in at the
 * end so that both buffers are reused.
 */
#include <Inventor/SbClip.h>

#include <Inventor/SbPlane.h>
#include <Inventor/errors/SoDebugError.h>

namespace {

// Orders points by x, then y, then z; equal points precede neither way.
bool
precedes(const SbVec3f & a, const SbVec3f & b)
{
  for (int i = 0; i < 3; ++i)
    if (a[i] != b[i]) return a[i] < b[i];
  return false;
}

} // namespace

SbClip::SbClip(SbClipCallback * cb, void * userdata) : callback(cb), cbdata(userdata) {}

void
SbClip::addVertex(const SbVec3f & v, void * vdata)
{
  vertices.push_back(Vertex{v, vdata});
}

void
SbClip::reset()
{
  vertices.clear();
}

void
SbClip::clip(const SbPlane & plane)
{
  clipped.clear();
  const size_t n = vertices.size();
  for (size_t i = 0; i < n; ++i) {
    const Vertex & a = vertices[i];
    // The modulo closes the polygon by pairing the last vertex with the first; with no vertices
    // the loop never runs.
    const Vertex & b = vertices[(i + 1) % n];
    const float da = plane.getDistance(a.point);
    const float db = plane.getDistance(b.point);
    const bool aInside = da >= 0.0f, bInside = db >= 0.0f;
    if (aInside) clipped.push_back(a);
    if (aInside == bInside) continue;
    // Interpolate from the end that sorts first, so an edge shared by two
    // polygons gets the same new vertex whichever way round they list it and
    // whichever side of the plane they keep.
    const bool fromA = precedes(a.point, b.point);
    const SbVec3f & p0 = fromA ? a.point : b.point;
    const SbVec3f & p1 = fromA ? b.point : a.point;
    const float d0 = fromA ? da : db, d1 = fromA ? db : da;
    // The ends lie on different sides, so the divisor is not zero. Distances 3 and -1 give 3 / 4,
    // three quarters of the way from p0.
    const SbVec3f point = p0 + (p1 - p0) * (d0 / (d0 - d1));
    // The callback receives the ends in polygon order, not in the sorted order used for
    // interpolation.
    void * data = callback ? callback(a.point, a.data, b.point, b.data, point, cbdata) : NULL;
    clipped.push_back(Vertex{point, data});
  }
  vertices.swap(clipped);
}

SbBool
SbClip::isValidIndex(int idx, const char * source) const
{
  if (idx >= 0 && idx < getNumVertices()) return TRUE;
  SoDebugError::post(source, "vertex index %d out of range (%d vertices)", idx, getNumVertices());
  return FALSE;
}

void
SbClip::getVertex(int idx, SbVec3f & v, void ** vdata) const
{
  if (!isValidIndex(idx, "SbClip::getVertex")) {
    v.setValue(0.0f, 0.0f, 0.0f);
    if (vdata) *vdata = NULL;
    return;
  }
  v = vertices[static_cast<size_t>(idx)].point;
  if (vdata) *vdata = vertices[static_cast<size_t>(idx)].data;
}

void *
SbClip::getVertexData(int idx) const
{
  if (!isValidIndex(idx, "SbClip::getVertexData")) return NULL;
  return vertices[static_cast<size_t>(idx)].data;
}
