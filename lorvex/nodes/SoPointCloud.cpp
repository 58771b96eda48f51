#include <lorvex/nodes/SoPointCloud.h>

#include <Inventor/SbBSPTree.h>
#include <Inventor/SbBox3f.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbPlane.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/misc/SoNormalCache.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoState.h>
#include <lorvex/misc/HQSphereGenerator.h>
#include <lorvex/misc/IndexedTriangleDrawing.h>
#include <vx/glglue.h>

#include <GL/gl.h>

namespace {

// Cube corner k has negative x, y and z where bits 0, 1 and 2 of k are set;
// each face runs counter-clockwise seen from outside.
const int CUBE_FACES[6][4] = {{0, 1, 3, 2}, {5, 4, 6, 7}, {1, 5, 7, 3}, {4, 0, 2, 6}, {4, 5, 1, 0}, {2, 3, 7, 6}};
const float CUBE_NORMALS[6][3] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

void
sendCube(const SbVec3f & centre, float halfEdge)
{
  SbVec3f corners[8];
  for (int k = 0; k < 8; ++k)
    corners[k] = centre + SbVec3f(k & 1 ? -halfEdge : halfEdge, k & 2 ? -halfEdge : halfEdge,
                                  k & 4 ? -halfEdge : halfEdge);
  for (int face = 0; face < 6; ++face) {
    glNormal3fv(CUBE_NORMALS[face]);
    for (int corner : CUBE_FACES[face]) glVertex3fv(corners[corner].getValue());
  }
}

// GL lighting or face culling as the drawing switches it, put back as it
// was found at the end.
class GLSwitch {
public:
  explicit GLSwitch(GLenum capability) : capability(capability), was(glIsEnabled(capability)), now(was) {}
  ~GLSwitch() { set(was); }
  void set(bool on)
  {
    if (on == now) return;
    if (on)
      glEnable(capability);
    else
      glDisable(capability);
    now = on;
  }

private:
  GLenum capability;
  bool was, now;
};

} // namespace

class SoPointCloudP {
public:
  // The level-3 sphere mesh, built at the first drawing of spheres.
  void buildSphere()
  {
    if (sphereIndices.getLength() == 0) generator.generate(3, spherePoints, sphereIndices);
  }

  HQSphereGenerator generator;
  SbBSPTree spherePoints{64, 4};
  SbList<int> sphereIndices;
};

SO_NODE_SOURCE(SoPointCloud)

void
SoPointCloud::initClass()
{
  SO_NODE_INIT_CLASS(SoPointCloud, SoNonIndexedShape, "NonIndexedShape");
}

SoPointCloud::SoPointCloud() : pimpl(new SoPointCloudP)
{
  SO_NODE_CONSTRUCTOR(SoPointCloud);
  SO_NODE_ADD_FIELD(numPoints, (-1));
  SO_NODE_ADD_FIELD(detailDistance, (100.0f));
  SO_NODE_ADD_FIELD(itemSize, (1.0f));
  SO_NODE_ADD_FIELD(mode, (DISTANCE_BASED));
  SO_NODE_ADD_FIELD(shape, (CUBE));

  SO_NODE_DEFINE_ENUM_VALUE(Shape, BILLBOARD_DIAMOND);
  SO_NODE_DEFINE_ENUM_VALUE(Shape, CUBE);
  SO_NODE_DEFINE_ENUM_VALUE(Shape, SPHERE);
  SO_NODE_DEFINE_ENUM_VALUE(Mode, ALWAYS_POINTS);
  SO_NODE_DEFINE_ENUM_VALUE(Mode, DISTANCE_BASED);
  SO_NODE_DEFINE_ENUM_VALUE(Mode, ALWAYS_SHAPE);
  SO_NODE_SET_SF_ENUM_TYPE(shape, Shape);
  SO_NODE_SET_SF_ENUM_TYPE(mode, Mode);
}

SoPointCloud::~SoPointCloud()
{
  delete pimpl;
}

SbBool
SoPointCloud::findMaterialBinding(SoState * state) const
{
  return SoMaterialBindingElement::get(state) != SoMaterialBindingElement::OVERALL;
}

void
SoPointCloud::pointRange(int32_t numCoords, int32_t & first, int32_t & count) const
{
  first = startIndex.getValue();
  first = first < 0 ? 0 : (first > numCoords ? numCoords : first);
  const int32_t left = numCoords - first;
  count = numPoints.getValue();
  if (count < 0 || count > left) count = left;
}

void
SoPointCloud::GLRender(SoGLRenderAction * action)
{
  const VertexPropertyScope scope(this, action);
  SoState * state = action->getState();
  const SoCoordinateElement * coords = nullptr;
  const SbVec3f * unused = nullptr;
  getVertexData(state, coords, unused, FALSE);
  const int solid = shape.getValue();
  if (!shouldGLRender(action) || !coords) return;

  const SbMatrix toObject = SoModelMatrixElement::get(state).inverse();
  const SbViewVolume & volume = SoViewVolumeElement::get(state);
  SbVec3f up, side;
  toObject.multDirMatrix(volume.getViewUp(), up);
  toObject.multDirMatrix(volume.getViewUp().cross(volume.getProjectionDirection()), side);
  SbPlane eyePlane = volume.getPlane(0.0f);
  eyePlane.transform(toObject);

  const SbBool perPoint = findMaterialBinding(state);
  SoMaterialBundle bundle(action);
  bundle.sendFirst();
  // Sampled after the bundle, so that the restore leaves GL as the lazy
  // element last sent it.
  GLSwitch lighting(GL_LIGHTING);
  GLSwitch culling(GL_CULL_FACE);

  int32_t first, count;
  pointRange(coords->getNum(), first, count);
  const float detail = detailDistance.getValue();
  const float h = itemSize.getValue() * 0.5f;
  up *= h;
  side *= h;
  auto isNear = [&](const SbVec3f & p) { return -eyePlane.getDistance(p) <= detail; };

  if (solid == BILLBOARD_DIAMOND) {
    lighting.set(false);
    culling.set(false);
  } else {
    lighting.set(true);
  }
  if (solid == SPHERE) {
    pimpl->buildSphere();
    IndexedTriangles mesh;
    mesh.points = pimpl->spherePoints.getPointsArrayPtr();
    mesh.indices = pimpl->sphereIndices.getArrayPtr();
    mesh.numIndices = pimpl->sphereIndices.getLength();
    const IndexedTriangleDrawer drawer(vx_glglue_instance(int(SoGLCacheContextElement::get(state))), mesh);
    const RescaledNormals rescale;
    for (int32_t i = 0; i < count; ++i) {
      const SbVec3f & p = coords->get3(first + i);
      if (!isNear(p)) continue;
      if (perPoint) bundle.send(first + i, TRUE);
      glPushMatrix();
      glTranslatef(p[0], p[1], p[2]);
      glScalef(h, h, h);
      drawer.draw();
      glPopMatrix();
    }
  } else {
    glBegin(GL_QUADS);
    for (int32_t i = 0; i < count; ++i) {
      const SbVec3f & p = coords->get3(first + i);
      if (!isNear(p)) continue;
      if (solid == BILLBOARD_DIAMOND) {
        glVertex3fv((p - up).getValue());
        glVertex3fv((p + side).getValue());
        glVertex3fv((p + up).getValue());
        if (perPoint) bundle.send(i, TRUE);
        glVertex3fv((p - side).getValue());
      } else {
        if (perPoint) bundle.send(i, TRUE);
        sendCube(p, h);
      }
    }
    glEnd();
  }

  lighting.set(false);
  glBegin(GL_POINTS);
  for (int32_t i = 0; i < count; ++i) {
    const SbVec3f & p = coords->get3(first + i);
    if (isNear(p)) continue;
    if (perPoint) bundle.send(i, TRUE);
    glVertex3fv(p.getValue());
  }
  glEnd();
}

void
SoPointCloud::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldPrimitiveCount(action)) return;
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(action->getState());
  int32_t first, count;
  pointRange(coords ? coords->getNum() : 0, first, count);
  action->addNumPoints(count);
}

void
SoPointCloud::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(action->getState());
  int32_t first, count;
  pointRange(coords ? coords->getNum() : 0, first, count);
  computeCoordBBox(action, count, box, center);
  if (box.isEmpty()) return;
  const float h = itemSize.getValue() * 0.5f;
  box.setBounds(box.getMin() - SbVec3f(h, h, h), box.getMax() + SbVec3f(h, h, h));
}

// Every point is a point primitive, near or far.
void
SoPointCloud::generatePrimitives(SoAction * action)
{
  SoState * state = action->getState();
  const SoCoordinateElement * coords = nullptr;
  const SbVec3f * unused = nullptr;
  getVertexData(state, coords, unused, FALSE);
  if (!coords) return;
  const SbBool perPoint = findMaterialBinding(state);
  int32_t first, count;
  pointRange(coords->getNum(), first, count);
  SoPointDetail detail;
  SoPrimitiveVertex vertex;
  vertex.setDetail(&detail);
  beginShape(action, POINTS);
  for (int32_t i = 0; i < count; ++i) {
    if (perPoint) {
      detail.setMaterialIndex(i);
      vertex.setMaterialIndex(i);
    }
    detail.setCoordinateIndex(first + i);
    vertex.setPoint(coords->get3(first + i));
    shapeVertex(&vertex);
  }
  endShape();
}

SbBool
SoPointCloud::generateDefaultNormals(SoState *, SoNormalCache * cache)
{
  cache->set(0, nullptr);
  return TRUE;
}

SbBool
SoPointCloud::generateDefaultNormals(SoState *, SoNormalBundle *)
{
  return FALSE;
}
