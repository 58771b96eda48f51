/*
 * Builds a cylinder from a quad strip for the sides and a polygon for each cap, leaving out the
 * parts that are switched off. generatePrimitives makes one ring of directions, sized by the
 * complexity, and passes it to the side and cap generators so that they divide the circle alike.
 * GLRender draws the result; getPrimitiveCount repeats only the arithmetic, so a change to the
 * generators has to be matched there.
 */
#include <Inventor/nodes/SoCylinder.h>

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/misc/SoShapeTessellation.h>

#include <cmath>

SO_NODE_SOURCE(SoCylinder)

namespace {

// Indices for details and materials, distinct from the bits of Part: the bottom is bit 4 in the
// field but index 2 here.
enum PartIndex { SIDES_PART = 0, TOP_PART = 1, BOTTOM_PART = 2 };

} // namespace

void
SoCylinder::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoCylinder, SoShape, "Shape");
}

SoCylinder::SoCylinder()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoCylinder);
  SO_NODE_ADD_FIELD(radius, (1.0f));
  SO_NODE_ADD_FIELD(height, (2.0f));
  SO_NODE_ADD_FIELD(parts, (ALL));

  SO_NODE_DEFINE_ENUM_VALUE(Part, SIDES);
  SO_NODE_DEFINE_ENUM_VALUE(Part, TOP);
  SO_NODE_DEFINE_ENUM_VALUE(Part, BOTTOM);
  SO_NODE_DEFINE_ENUM_VALUE(Part, ALL);
  SO_NODE_SET_SF_ENUM_TYPE(parts, Part);
}

SoCylinder::~SoCylinder() = default;

void
SoCylinder::addPart(Part part)
{
  parts.setValue(parts.getValue() | part);
}

void
SoCylinder::removePart(Part part)
{
  // ALL (7) without TOP (2) leaves 5, the sides and the bottom.
  parts.setValue(parts.getValue() & ~part);
}

SbBool
SoCylinder::hasPart(Part part) const
{
  // A combined value such as ALL matches as soon as one of its parts is present.
  return (parts.getValue() & part) != 0;
}

void
SoCylinder::generatePrimitives(SoAction * action)
{
  std::vector<SbVec2f> ring;
  SoShapeTessellation::ringDirections(SoShapeTessellation::roundDivisions(getComplexityValue(action)), ring);
  const SbBool perPart = SoShapeTessellation::isMaterialPerPart(action->getState());
  if (hasPart(SIDES)) generateSides(action, ring, perPart);
  if (hasPart(TOP)) generateCap(action, ring, TRUE, perPart);
  if (hasPart(BOTTOM)) generateCap(action, ring, FALSE, perPart);
}

void
SoCylinder::generateSides(SoAction * action, const std::vector<SbVec2f> & ring, SbBool perPart)
{
  // The last ring entry closes the circle, so there is one division fewer than there are entries.
  const int n = static_cast<int>(ring.size()) - 1;
  const float r = radius.getValue();
  const float halfHeight = height.getValue() * 0.5f;
  SoFaceDetail detail;
  detail.setPartIndex(SIDES_PART);
  SoPrimitiveVertex vertex;
  vertex.setMaterialIndex(perPart ? SIDES_PART : 0);

  beginShape(action, QUAD_STRIP, &detail);
  // The loop includes n because a strip of n quads needs n + 1 columns: 8 divisions take 9
  // columns, or 18 vertices. The last column closes the side with texture coordinate 1, where the
  // first has 0.
  for (int i = 0; i <= n; ++i) {
    // The quad finished by this column is the one before it.
    detail.setFaceIndex(i > 0 ? i - 1 : 0);
    const SbVec2f & direction = ring[static_cast<size_t>(i)];
    const float s = static_cast<float>(i) / n;
    // The side is vertical, so its normal is the ring direction itself, with no y part. Both
    // vertices of the column share it.
    vertex.setNormal(SbVec3f(direction[0], 0.0f, direction[1]));
    // Each column goes from top to bottom; keeping this order in every column is what gives all
    // quads of the strip the same winding.
    vertex.setPoint(SbVec3f(direction[0] * r, halfHeight, direction[1] * r));
    vertex.setTextureCoords(SbVec2f(s, 1.0f));
    shapeVertex(&vertex);
    vertex.setPoint(SbVec3f(direction[0] * r, -halfHeight, direction[1] * r));
    vertex.setTextureCoords(SbVec2f(s, 0.0f));
    shapeVertex(&vertex);
  }
  endShape();
}

void
SoCylinder::generateCap(SoAction * action, const std::vector<SbVec2f> & ring, SbBool top, SbBool perPart)
{
  const int part = top ? TOP_PART : BOTTOM_PART;
  std::vector<SoPrimitiveVertex> vertices;
  const float halfHeight = height.getValue() * 0.5f;
  // The flag top chooses both the height of the disc and the side it faces, so the two have to
  // change together.
  SoShapeTessellation::discVertices(ring, radius.getValue(), top ? halfHeight : -halfHeight, top, vertices);
  SoFaceDetail detail;
  detail.setPartIndex(part);
  beginShape(action, POLYGON, &detail);
  for (SoPrimitiveVertex & vertex : vertices) {
    vertex.setMaterialIndex(perPart ? part : 0);
    shapeVertex(&vertex);
  }
  endShape();
}

void
SoCylinder::GLRender(SoGLRenderAction * action)
{
  if (shouldGLRender(action)) GLRenderGeneratedPrimitives(action);
}

void
SoCylinder::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  // Absolute values keep the box's minimum below its maximum when a field is negative.
  const float r = std::fabs(radius.getValue());
  const float halfHeight = std::fabs(height.getValue()) * 0.5f;
  box.setBounds(-r, -halfHeight, -r, r, halfHeight, r);
  center.setValue(0.0f, 0.0f, 0.0f);
}

void
SoCylinder::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (!shouldPrimitiveCount(action)) return;
  const int n = SoShapeTessellation::roundDivisions(getComplexityValue(action));
  int triangles = 0;
  // Each side quad counts as two triangles and each cap of n corners as n - 2, so 8 divisions give
  // 16 + 6 + 6 = 28.
  if (hasPart(SIDES)) triangles += 2 * n;
  if (hasPart(TOP)) triangles += n - 2;
  if (hasPart(BOTTOM)) triangles += n - 2;
  action->addNumTriangles(triangles);
}
