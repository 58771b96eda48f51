/*
 * Builds a box as six separate quads, with corners, normals and texture coordinates taken from the
 * shared tessellation helpers. Rendering goes through generatePrimitives, while the bounding box
 * and the triangle count are worked out directly from the fields and the number of faces.
 */
#include <Inventor/nodes/SoCube.h>

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/misc/SoShapeTessellation.h>

#include <cmath>

SO_NODE_SOURCE(SoCube)

void
SoCube::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoCube, SoShape, "Shape");
}

SoCube::SoCube()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoCube);
  SO_NODE_ADD_FIELD(width, (2.0f));
  SO_NODE_ADD_FIELD(height, (2.0f));
  SO_NODE_ADD_FIELD(depth, (2.0f));
}

SoCube::~SoCube() = default;

SbVec3f
SoCube::getHalfSize() const
{
  // The sign of each field is kept here; computeBBox removes it for itself.
  return SbVec3f(width.getValue(), height.getValue(), depth.getValue()) * 0.5f;
}

void
SoCube::generatePrimitives(SoAction * action)
{
  const SbVec3f halfSize = getHalfSize();
  const SbBool perFace = SoShapeTessellation::isMaterialPerPart(action->getState());
  SoFaceDetail detail;
  // One vertex is reused throughout: normal and material are set once a face, point and texture
  // coordinate at each corner.
  SoPrimitiveVertex vertex;
  for (int f = 0; f < SoShapeTessellation::NUM_BOX_FACES; ++f) {
    SbVec3f corners[4];
    SbVec3f normal;
    SoShapeTessellation::boxFace(f, halfSize, corners, normal);
    detail.setPartIndex(f);
    vertex.setNormal(normal);
    // The face number doubles as the material index; otherwise all faces share material 0.
    vertex.setMaterialIndex(perFace ? f : 0);
    beginShape(action, QUADS, &detail);
    for (int c = 0; c < 4; ++c) {
      vertex.setPoint(corners[c]);
      vertex.setTextureCoords(SoShapeTessellation::boxFaceTextureCorner(c));
      shapeVertex(&vertex);
    }
    endShape();
  }
}

void
SoCube::GLRender(SoGLRenderAction * action)
{
  if (shouldGLRender(action)) GLRenderGeneratedPrimitives(action);
}

void
SoCube::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  SbVec3f halfSize = getHalfSize();
  // A negative size would put the box's minimum above its maximum.
  for (int i = 0; i < 3; ++i) halfSize[i] = std::fabs(halfSize[i]);
  box.setBounds(-halfSize, halfSize);
  center.setValue(0.0f, 0.0f, 0.0f);
}

void
SoCube::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  // Each quad counts as two triangles, 12 in all, whatever the complexity.
  if (shouldPrimitiveCount(action)) action->addNumTriangles(2 * SoShapeTessellation::NUM_BOX_FACES);
}
