/*
 * Builds a cone from triangles for the sides and one polygon for the bottom, both based on a ring
 * of directions around y whose number follows the complexity. generatePrimitives makes the ring
 * once and passes it to both generators, so the two parts use the same directions along the rim.
 * GLRender draws these primitives, while getPrimitiveCount works out their number without
 * generating them and has to be kept in step with the generators.
 */
#include <Inventor/nodes/SoCone.h>

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/misc/SoShapeTessellation.h>

#include <cmath>

SO_NODE_SOURCE(SoCone)

namespace {

// These are indices for details and materials, not the bits of Part: the bottom is bit 2 in the
// field but index 1 here.
enum PartIndex { SIDES_PART = 0, BOTTOM_PART = 1 };

} // namespace

void
SoCone::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoCone, SoShape, "Shape");
}

SoCone::SoCone()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoCone);
  SO_NODE_ADD_FIELD(parts, (ALL));
  SO_NODE_ADD_FIELD(bottomRadius, (1.0f));
  SO_NODE_ADD_FIELD(height, (2.0f));

  SO_NODE_DEFINE_ENUM_VALUE(Part, SIDES);
  SO_NODE_DEFINE_ENUM_VALUE(Part, BOTTOM);
  SO_NODE_DEFINE_ENUM_VALUE(Part, ALL);
  SO_NODE_SET_SF_ENUM_TYPE(parts, Part);
}

SoCone::~SoCone() = default;

void
SoCone::addPart(Part part)
{
  parts.setValue(parts.getValue() | part);
}

void
SoCone::removePart(Part part)
{
  // Clears only the given bits: ALL (3) without BOTTOM (2) leaves SIDES (1). Removing a part that
  // is already absent changes nothing.
  parts.setValue(parts.getValue() & ~part);
}

SbBool
SoCone::hasPart(Part part) const
{
  // One common bit is enough, so asking for ALL is true when either part is present.
  return (parts.getValue() & part) != 0;
}

SbVec3f
SoCone::sideNormal(const SbVec2f & direction) const
{
  // Perpendicular to the slope: out by the height, up by the radius.
  const float h = height.getValue();
  // With height 2 and radius 1 the side runs 1 out and 2 down, and the normal is 2 out and 1 up;
  // their product 2 - 2 is 0, so they are perpendicular.
  SbVec3f normal(direction[0] * h, bottomRadius.getValue(), direction[1] * h);
  normal.normalize();
  return normal;
}

void
SoCone::generatePrimitives(SoAction * action)
{
  std::vector<SbVec2f> ring;
  SoShapeTessellation::ringDirections(SoShapeTessellation::roundDivisions(getComplexityValue(action)), ring);
  const SbBool perPart = SoShapeTessellation::isMaterialPerPart(action->getState());
  if (hasPart(SIDES)) generateSides(action, ring, perPart);
  if (hasPart(BOTTOM)) generateBottom(action, ring, perPart);
}

void
SoCone::generateSides(SoAction * action, const std::vector<SbVec2f> & ring, SbBool perPart)
{
  // The ring holds one direction more than there are divisions, so ring[i + 1] stays in range and
  // the seam gets a vertex of its own with texture coordinate 1.
  const int n = static_cast<int>(ring.size()) - 1;
  const float r = bottomRadius.getValue();
  const float halfHeight = height.getValue() * 0.5f;
  SoFaceDetail detail;
  detail.setPartIndex(SIDES_PART);
  SoPrimitiveVertex apex, left, right;
  const int material = perPart ? SIDES_PART : 0;
  apex.setMaterialIndex(material);
  left.setMaterialIndex(material);
  right.setMaterialIndex(material);

  // One triangle a division; the apex takes the normal and texture
  // coordinate of the middle of its division, so the sides shade smoothly.
  beginShape(action, TRIANGLES, &detail);
  for (int i = 0; i < n; ++i) {
    detail.setFaceIndex(i);
    const SbVec2f & d0 = ring[static_cast<size_t>(i)];
    const SbVec2f & d1 = ring[static_cast<size_t>(i + 1)];
    SbVec2f middle = d0 + d1;
    // The sum of two unit directions is almost 2 long. sideNormal expects unit length, as
    // otherwise the outward part of the normal would be too large against the upward part.
    middle.normalize();
    // With 8 divisions, division 2 spans 0.25 to 0.375 and its apex gets 0.3125.
    const float s0 = static_cast<float>(i) / n;
    const float s1 = static_cast<float>(i + 1) / n;
    apex.setPoint(SbVec3f(0.0f, halfHeight, 0.0f));
    apex.setNormal(sideNormal(middle));
    apex.setTextureCoords(SbVec2f((s0 + s1) * 0.5f, 1.0f));
    left.setPoint(SbVec3f(d0[0] * r, -halfHeight, d0[1] * r));
    left.setNormal(sideNormal(d0));
    left.setTextureCoords(SbVec2f(s0, 0.0f));
    right.setPoint(SbVec3f(d1[0] * r, -halfHeight, d1[1] * r));
    right.setNormal(sideNormal(d1));
    right.setTextureCoords(SbVec2f(s1, 0.0f));
    shapeVertex(&apex);
    shapeVertex(&left);
    shapeVertex(&right);
  }
  endShape();
}

void
SoCone::generateBottom(SoAction * action, const std::vector<SbVec2f> & ring, SbBool perPart)
{
  std::vector<SoPrimitiveVertex> vertices;
  // FALSE asks for the disc that faces down, at the lower end of the cone.
  SoShapeTessellation::discVertices(ring, bottomRadius.getValue(), -height.getValue() * 0.5f, FALSE, vertices);
  SoFaceDetail detail;
  detail.setPartIndex(BOTTOM_PART);
  beginShape(action, POLYGON, &detail);
  for (SoPrimitiveVertex & vertex : vertices) {
    vertex.setMaterialIndex(perPart ? BOTTOM_PART : 0);
    shapeVertex(&vertex);
  }
  endShape();
}

void
SoCone::GLRender(SoGLRenderAction * action)
{
  if (shouldGLRender(action)) GLRenderGeneratedPrimitives(action);
}

void
SoCone::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  // Negative sizes would swap the minimum and maximum of the box, hence the absolute values.
  const float r = std::fabs(bottomRadius.getValue());
  const float halfHeight = std::fabs(height.getValue()) * 0.5f;
  box.setBounds(-r, -halfHeight, -r, r, halfHeight, r);
  center.setValue(0.0f, 0.0f, 0.0f);
}

void
SoCone::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (!shouldPrimitiveCount(action)) return;
  const int n = SoShapeTessellation::roundDivisions(getComplexityValue(action));
  int triangles = 0;
  if (hasPart(SIDES)) triangles += n;
  // A polygon of n corners splits into n - 2 triangles, so a whole cone with 8 divisions counts 8
  // + 6 = 14.
  if (hasPart(BOTTOM)) triangles += n - 2;
  action->addNumTriangles(triangles);
}
