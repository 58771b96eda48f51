/*
 * Sweeps a cross-section along a spine and draws the resulting surface through a private
 * SoIndexedFaceSet. updateProxy() asks spineFrames() for a set of axes at each spine point, places
 * a scaled and turned copy of the cross-section there, and joins neighbouring copies with quads
 * and optional caps. The points are stored ring after ring, so point j of ring i has index i * nc
 * + j, which all the face indices rely on. setUpState() then hands the stored points to the state
 * on each traversal.
 */
#include <Inventor/VRMLnodes/SoVRMLExtrusion.h>

#include <Inventor/SbRotation.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>

SO_NODE_SOURCE(SoVRMLExtrusion)

void
SoVRMLExtrusion::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLExtrusion, SoVRMLGeometry, "VRMLGeometry");
}

SoVRMLExtrusion::SoVRMLExtrusion()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLExtrusion);
  SO_VRMLNODE_ADD_EVENT_IN(set_crossSection);
  SO_VRMLNODE_ADD_EVENT_IN(set_orientation);
  SO_VRMLNODE_ADD_EVENT_IN(set_scale);
  SO_VRMLNODE_ADD_EVENT_IN(set_spine);
  SO_VRMLNODE_ADD_FIELD(beginCap, (TRUE));
  SO_VRMLNODE_ADD_FIELD(ccw, (TRUE));
  SO_VRMLNODE_ADD_FIELD(convex, (TRUE));
  SO_VRMLNODE_ADD_FIELD(creaseAngle, (0.0f));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(crossSection, SoField::NORMAL_FIELD);
  SO_VRMLNODE_ADD_FIELD(endCap, (TRUE));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(orientation, SoField::NORMAL_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(scale, SoField::NORMAL_FIELD);
  SO_VRMLNODE_ADD_FIELD(solid, (TRUE));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(spine, SoField::NORMAL_FIELD);
  {
    const SbVec2f square[] = {{1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
    crossSection.setValues(0, 5, square);
    // Setting values clears the default flag; marking it again keeps an untouched field from being
    // written out.
    crossSection.setDefault(TRUE);
    orientation.setValue(SbRotation::identity());
    orientation.setDefault(TRUE);
    scale.setValue(SbVec2f(1.0f, 1.0f));
    scale.setDefault(TRUE);
    const SbVec3f upright[] = {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    spine.setValues(0, 2, upright);
    spine.setDefault(TRUE);
  }
  setProxy(new SoIndexedFaceSet);
}

SoVRMLExtrusion::~SoVRMLExtrusion() = default;

namespace {

// Vectors shorter than this count as zero, so that repeated points and straight stretches take the
// fallbacks in spineFrames() and are not normalized.
const float tiny = 1e-6f;

SbBool
isZero(const SbVec3f & v)
{
  return v.length() < tiny;
}

} // namespace

// Appends one frame per spine point: y along the spine, z across the plane of the bend, x from
// their cross product. The spine needs at least two points and the vectors must come in empty. For
// the spine (0,0,0), (1,0,0), (1,1,0), the middle point gets y along (1,1,0), z = (0,0,1) and x
// along (1,-1,0).
void
SoVRMLExtrusion::spineFrames(std::vector<SbVec3f> & x, std::vector<SbVec3f> & y, std::vector<SbVec3f> & z) const
{
  const int n = spine.getNum();
  const SbBool closed = n > 2 && spine[0] == spine[n - 1];
  const auto at = [this](int i) { return spine[i]; };
  for (int i = 0; i < n; ++i) {
    SbVec3f up;
    SbVec3f side(0.0f, 0.0f, 0.0f);
    if (i == 0 || i == n - 1) {
      if (closed) {
        // On a closed spine both ends are the same point, so each is treated as an inner one with
        // neighbours 1 and n - 2.
        up = at(1) - at(n - 2);
        side = (at(1) - at(0)).cross(at(n - 2) - at(0));
      } else if (i == 0) {
        up = at(1) - at(0);
        // An open end has no bend of its own and borrows that of the point next to it. With only
        // two points, side stays zero for the fallback below.
        if (n > 2) side = (at(2) - at(1)).cross(at(0) - at(1));
      } else {
        up = at(n - 1) - at(n - 2);
        if (n > 2) side = (at(n - 1) - at(n - 2)).cross(at(n - 3) - at(n - 2));
      }
    } else {
      up = at(i + 1) - at(i - 1);
      side = (at(i + 1) - at(i)).cross(at(i - 1) - at(i));
    }
    // The neighbours coincide, so there is no direction to take; the previous one is kept.
    if (isZero(up)) up = i > 0 ? y.back() : SbVec3f(0.0f, 1.0f, 0.0f);
    up.normalize();
    if (isZero(side)) {
      // A straight stretch keeps the plane it had, or the one that turns
      // +y onto the spine.
      if (i > 0) {
        side = z.back();
      } else {
        SbRotation(SbVec3f(0.0f, 1.0f, 0.0f), up).multVec(SbVec3f(0.0f, 0.0f, 1.0f), side);
      }
    }
    side.normalize();
    // The cross product changes sign where the spine starts to bend the other way. Without the
    // flip the cross-section would turn half round the spine there and twist the surface.
    if (i > 0 && side.dot(z.back()) < 0.0f) side = -side;
    y.push_back(up);
    z.push_back(side);
    SbVec3f across = up.cross(side);
    across.normalize();
    x.push_back(across);
  }
}

void
SoVRMLExtrusion::updateProxy()
{
  points.clear();
  std::vector<int32_t> index;
  const int ns = spine.getNum();
  const int nc = crossSection.getNum();
  if (ns >= 2 && nc >= 2) {
    std::vector<SbVec3f> x, y, z;
    spineFrames(x, y, z);
    for (int i = 0; i < ns; ++i) {
      // When there are fewer scales than spine points the last one repeats: two scales over four
      // points are used as 0, 1, 1, 1. Orientations follow the same rule.
      const SbVec2f s = scale.getNum() ? scale[std::min(i, scale.getNum() - 1)] : SbVec2f(1.0f, 1.0f);
      const SbRotation turn =
          orientation.getNum() ? orientation[std::min(i, orientation.getNum() - 1)] : SbRotation::identity();
      for (int j = 0; j < nc; ++j) {
        SbVec3f local(crossSection[j][0] * s[0], 0.0f, crossSection[j][1] * s[1]);
        // Turns the section in its own axes, before the spine frame is applied, so a rotation can
        // tilt it out of the plane.
        turn.multVec(local, local);
        points.push_back(spine[i] + x[static_cast<size_t>(i)] * local[0] + y[static_cast<size_t>(i)] * local[1] +
                         z[static_cast<size_t>(i)] * local[2]);
      }
    }
    for (int i = 0; i + 1 < ns; ++i) {
      for (int j = 0; j + 1 < nc; ++j) {
        const int32_t a = i * nc + j;
        // With nc = 5 the first quad is 0, 1, 6, 5: along one ring and back along the next.
        const int32_t quad[] = {a, a + 1, a + nc + 1, a + nc, -1};
        index.insert(index.end(), quad, quad + 5);
      }
    }
    // A closed cross-section repeats its first point, which a cap leaves out.
    const int capCorners = crossSection[0] == crossSection[nc - 1] ? nc - 1 : nc;
    if (beginCap.getValue() && capCorners >= 3) {
      // Reversed so that the two caps face opposite ways. For the default square the begin cap is
      // 3, 2, 1, 0, facing -y, and the end cap is 5, 6, 7, 8, facing +y.
      for (int j = capCorners - 1; j >= 0; --j) index.push_back(j);
      index.push_back(-1);
    }
    if (endCap.getValue() && capCorners >= 3) {
      for (int j = 0; j < capCorners; ++j) index.push_back((ns - 1) * nc + j);
      index.push_back(-1);
    }
  }
  SoIndexedFaceSet * faces = static_cast<SoIndexedFaceSet *>(getProxy());
  faces->coordIndex.setNum(0);
  if (!index.empty()) faces->coordIndex.setValues(0, static_cast<int>(index.size()), index.data());
}

void
SoVRMLExtrusion::setUpState(SoState * state)
{
  SoCoordinateElement::set3(state, this, static_cast<int32_t>(points.size()), points.data());
  // An empty normal list replaces any inherited normals, so that they are generated with the
  // crease angle set below.
  SoNormalElement::set(state, this, 0, nullptr);
  SoNormalBindingElement::set(state, this, SoNormalBindingElement::PER_VERTEX_INDEXED);
  SoCreaseAngleElement::set(state, this, creaseAngle.getValue());
  SoTextureCoordinateElement::setDefault(state, this);
  setShapeHints(state, ccw.getValue(), solid.getValue(), convex.getValue());
}
