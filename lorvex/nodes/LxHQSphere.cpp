/*
 * Draws, counts and picks a sphere from a cached mesh centred on the origin. GLRender(),
 * getPrimitiveCount() and generatePrimitives() first call update(), which rebuilds the mesh when
 * the requested level changes; they then read the same index, vertex and texture coordinate lists.
 * The radius is not part of the mesh but is applied by each user. Picking and the bounding box
 * work from the radius alone and never touch the mesh.
 */
#include <lorvex/nodes/LxHQSphere.h>

#include <Inventor/SbBSPTree.h>
#include <Inventor/SbBox3f.h>
#include <Inventor/SbLine.h>
#include <Inventor/SbSphere.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec4f.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoMultiTextureCoordinateElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <lorvex/misc/HQSphereGenerator.h>
#include <lorvex/misc/IndexedTriangleDrawing.h>
#include <vx/glglue.h>

#include <GL/gl.h>

#include <cmath>

namespace {

const float SEAM_EPSILON = 1e-6f;

// Longitude u from 0 at -Z through 0.5 at +Z back to -Z, latitude v from 0
// at the south pole to 1 at the north pole.
SbVec2f
longitudeLatitude(const SbVec3f & p)
{
  // Only ratios of the coordinates matter, so points of any radius will do. (1, 0, 0) gives u =
  // 0.25 + 0.5 = 0.75 and v = 0.5. On the seam atan2 yields pi or -pi by the sign of a zero x, so
  // u may come out as 1 or 0.
  const float xz = p[0] * p[0] + p[2] * p[2];
  const float v = float(std::atan2(double(p[1]), std::sqrt(double(xz))) * (1.0 / M_PI) + 0.5);
  const float u = float(std::atan2(double(p[0]), double(p[2])) * (1.0 / (2.0 * M_PI)) + 0.5);
  return SbVec2f(u, v);
}

float
clamp01(float value)
{
  return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

} // namespace

// The mesh cache. "vertices" and "texCoords" run in parallel and must grow together; "indices"
// refers to both, three entries to a triangle.
class LxHQSphereP {
public:
  void update(int wanted);

  SbBSPTree points{64, 4};
  SbList<int> indices;
  SbList<SbVec3f> vertices;
  SbList<SbVec2f> texCoords;
  HQSphereGenerator generator;
  int cachedLevel = -1;
  // The mesh is built at the first use, whatever "level" holds then.
  bool built = false;

private:
  void fixSeam();
};

void
LxHQSphereP::update(int wanted)
{
  // The key is the level as requested, before builtLevel() maps it.
  if (built && wanted == cachedLevel) return;
  generator.generate(HQSphereGenerator::builtLevel(wanted), points, indices);
  vertices.truncate(0, 1);
  // Copying in point order keeps the generated indices valid for "vertices" once the tree is
  // emptied.
  for (int i = 0; i < points.numPoints(); ++i) vertices.append(points.getPoint(i));
  points.clear(4);
  texCoords.truncate(0, 1);
  for (int i = 0; i < vertices.getLength(); ++i) {
    const SbVec2f uv = longitudeLatitude(vertices[i]);
    float u = clamp01(uv[0]);
    // Both possible seam values become 0 here; fixSeam() counts on that when it looks for the
    // corners to raise to 1.
    if (u >= 0.99999f) u = 0.0f;
    texCoords.append(SbVec2f(u, clamp01(uv[1])));
  }
  // Needs the finished texture coordinates, since it copies them along with the vertices.
  fixSeam();
  cachedLevel = wanted;
  built = true;
}

// Triangles on the +X side of the seam (x = 0, z < 0) get their own copies
// of their corners, with u = 1 where the shared vertices have u = 0.
void
LxHQSphereP::fixSeam()
{
  for (int t = 0; t + 2 < indices.getLength(); t += 3) {
    bool positiveX = false, onSeam = false, frontHalf = false;
    for (int corner = 0; corner < 3 && !frontHalf; ++corner) {
      const SbVec3f & p = vertices[indices[t + corner]];
      // The seam lies in the back half, so a triangle reaching in front of z = 0 is left alone; x
      // = 0 there means u = 0.5.
      if (p[2] > SEAM_EPSILON) {
        frontHalf = true;
        break;
      }
      positiveX = positiveX || p[0] > SEAM_EPSILON;
      onSeam = onSeam || std::fabs(p[0]) < SEAM_EPSILON;
    }
    // The back +X face of an octahedron, (1, 0, 0), (0, 0, -1), (0, 1, 0), passes this test. Its u
    // values 0.75, 0 and 0.5 become 0.75, 1 and 0.5; left at 0, the texture would run backwards
    // across the face.
    if (frontHalf || !positiveX || !onSeam) continue;
    for (int corner = 0; corner < 3; ++corner) {
      const int index = indices[t + corner];
      // Copied by value, because the appends below may move the list's storage.
      const SbVec3f p = vertices[index];
      SbVec2f uv = texCoords[index];
      if (uv[0] <= SEAM_EPSILON) uv[0] = 1.0f;
      // The length before the append is the index the new vertex will get.
      indices[t + corner] = vertices.getLength();
      vertices.append(p);
      texCoords.append(uv);
    }
  }
}

SO_NODE_SOURCE(LxHQSphere)

void
LxHQSphere::initClass()
{
  SO_NODE_INIT_CLASS(LxHQSphere, SoShape, "Shape");
}

LxHQSphere::LxHQSphere() : pimpl(new LxHQSphereP)
{
  SO_NODE_CONSTRUCTOR(LxHQSphere);
  SO_NODE_ADD_FIELD(radius, (1.0f));
  SO_NODE_ADD_FIELD(level, (5));
}

LxHQSphere::~LxHQSphere()
{
  delete pimpl;
}

void
LxHQSphere::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action)) return;
  SoState * state = action->getState();
  SoMaterialBundle bundle(action);
  bundle.sendFirst();
  const bool textured = SoMultiTextureEnabledElement::get(state, 0);
  // Unlit drawing can do without normals, unless a texture coordinate function may need them.
  const bool normals = !bundle.isColorOnly() ||
                       SoMultiTextureCoordinateElement::getType(state, 0) == SoMultiTextureCoordinateElement::FUNCTION;
  // Must come before the array pointers are taken, as a rebuild can move the storage.
  pimpl->update(level.getValue());

  IndexedTriangles mesh;
  mesh.points = pimpl->vertices.getArrayPtr();
  mesh.texCoords = textured ? pimpl->texCoords.getArrayPtr() : nullptr;
  mesh.indices = pimpl->indices.getArrayPtr();
  mesh.numIndices = pimpl->indices.getLength();
  mesh.sendNormals = normals;
  const float r = radius.getValue();
  const bool scaled = r != 1.0f;
  if (scaled) {
    glPushMatrix();
    glScalef(r, r, r);
  }
  {
    // The block ends the lifetime of both helpers before the matrix is popped, the drawer first.
    const RescaledNormals rescale;
    const IndexedTriangleDrawer drawer(vx_glglue_instance(int(SoGLCacheContextElement::get(state))), mesh);
    drawer.draw();
    if (drawer.usesArrays()) SoGLCacheContextElement::shouldAutoCache(state, SoGLCacheContextElement::DONT_AUTO_CACHE);
  }
  if (scaled) glPopMatrix();
}

// The exact sphere, whatever the level.
void
LxHQSphere::rayPick(SoRayPickAction * action)
{
  if (!shouldRayPick(action)) return;
  action->setObjectSpace();
  const SbSphere sphere(SbVec3f(0.0f, 0.0f, 0.0f), radius.getValue());
  SbVec3f enter, exit;
  if (!sphere.intersect(action->getLine(), enter, exit)) return;
  addPick(action, enter);
  // A tangent ray touches at one point, which is added only once.
  if (exit != enter) addPick(action, exit);
}

void
LxHQSphere::addPick(SoRayPickAction * action, const SbVec3f & point)
{
  // Each hit is tested by itself, so the far side can still be picked when the near one is clipped
  // away.
  if (!action->isBetweenPlanes(point)) return;
  SoPickedPoint * picked = action->addIntersection(point, TRUE);
  if (!picked) return;
  // About the origin, the point itself gives the direction of the outward normal.
  SbVec3f normal = point;
  normal.normalize();
  picked->setObjectNormal(normal);
  const SbVec2f uv = longitudeLatitude(point);
  picked->setObjectTextureCoords(SbVec4f(uv[0], uv[1], 0.0f, 1.0f));
}

void
LxHQSphere::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (!shouldPrimitiveCount(action)) return;
  pimpl->update(level.getValue());
  action->addNumTriangles(pimpl->indices.getLength() / 3);
}

void
LxHQSphere::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  // A negative radius would otherwise swap the box's minimum and maximum.
  const float r = std::fabs(radius.getValue());
  box.setBounds(-r, -r, -r, r, r, r);
  center.setValue(0.0f, 0.0f, 0.0f);
}

void
LxHQSphere::generatePrimitives(SoAction * action)
{
  pimpl->update(level.getValue());
  const float r = radius.getValue();
  SoPrimitiveVertex vertex;
  beginShape(action, TRIANGLES);
  for (int i = 0; i < pimpl->indices.getLength(); ++i) {
    const int index = pimpl->indices[i];
    const SbVec3f & p = pimpl->vertices[index];
    const SbVec2f & uv = pimpl->texCoords[index];
    vertex.setTextureCoords(SbVec4f(uv[0], uv[1], 0.0f, 1.0f));
    // The unscaled vertex serves as the normal, so its length does not depend on the radius.
    vertex.setNormal(p);
    vertex.setPoint(p * r);
    shapeVertex(&vertex);
  }
  endShape();
}
