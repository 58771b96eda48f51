/*
 * Works out the counts, directions and corners from which solid shapes are built. A complexity is
 * clamped and scaled to a number of divisions, ringDirections() turns such a number into unit
 * directions, and discVertices() turns those into a cap. Box faces come from a table of corner
 * signs scaled by the half sizes. Nothing is remembered between calls; vectors and arrays belong
 * to the caller.
 */
#include <Inventor/misc/SoShapeTessellation.h>

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/elements/SoMaterialBindingElement.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

float
clampedComplexity(float complexity)
{
  // The negated test sends NaN to 0 along with negative values.
  if (!(complexity >= 0.0f)) return 0.0f;
  return std::min(complexity, 1.0f);
}

// Per face: the corner signs of (x, y, z), counterclockwise from outside
// starting at the texture's lower left, then the normal.
const float BOX_FACES[6][5][3] = {
    {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {0, 0, 1}},
    {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {0, 0, -1}},
    {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, 0, 0}},
    {{1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, 0, 0}},
    {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {0, 1, 0}},
    {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {0, -1, 0}},
};

const SbVec2f TEXTURE_CORNERS[4] = {SbVec2f(0, 0), SbVec2f(1, 0), SbVec2f(1, 1), SbVec2f(0, 1)};

} // namespace

int
SoShapeTessellation::roundDivisions(float complexity)
{
  // Three divisions are the fewest that enclose an area. Complexity 0.5 gives 16; 0.05 gives 1.6,
  // rounded to 2 and raised to 3.
  return std::max(3, static_cast<int>(std::lround(32.0f * clampedComplexity(complexity))));
}

int
SoShapeTessellation::sphereSlices(float complexity)
{
  return std::max(4, static_cast<int>(std::lround(32.0f * clampedComplexity(complexity))));
}

int
SoShapeTessellation::sphereStacks(float complexity)
{
  // Stacks cover half a turn where slices cover a full one, so half as many keep the steps alike:
  // 16 slices go with 8 stacks.
  return std::max(2, sphereSlices(complexity) / 2);
}

void
SoShapeTessellation::ringDirections(int n, std::vector<SbVec2f> & directions)
{
  directions.resize(static_cast<size_t>(n) + 1);
  const double step = 2.0 * M_PI / n;
  // For n = 4 the directions are, up to rounding, (0, -1), (-1, 0), (0, 1) and (1, 0): back, left,
  // front, right.
  for (int i = 0; i < n; ++i) {
    const double angle = step * i;
    directions[static_cast<size_t>(i)].setValue(static_cast<float>(-std::sin(angle)),
                                                static_cast<float>(-std::cos(angle)));
  }
  // Copied rather than computed, so that the seam closes exactly despite rounding.
  directions[static_cast<size_t>(n)] = directions[0];
}

void
SoShapeTessellation::boxFace(int f, const SbVec3f & halfSize, SbVec3f corners[4], SbVec3f & normal)
{
  assert(f >= 0 && f < NUM_BOX_FACES);
  // Rows 0 to 3 are the corners, row 4 the normal.
  const float(*face)[3] = BOX_FACES[f];
  for (int c = 0; c < 4; ++c)
    corners[c].setValue(face[c][0] * halfSize[0], face[c][1] * halfSize[1], face[c][2] * halfSize[2]);
  normal.setValue(face[4][0], face[4][1], face[4][2]);
}

void
SoShapeTessellation::boxFace(int f, const SbBox3f & box, SbVec3f corners[4], SbVec3f & normal)
{
  // The face is built around the origin and then shifted; shifting leaves the normal as it is.
  boxFace(f, box.getSize() * 0.5f, corners, normal);
  const SbVec3f middle = box.getCenter();
  for (int c = 0; c < 4; ++c) corners[c] += middle;
}

const SbVec2f &
SoShapeTessellation::boxFaceTextureCorner(int corner)
{
  assert(corner >= 0 && corner < 4);
  return TEXTURE_CORNERS[corner];
}

SbBool
SoShapeTessellation::isMaterialPerPart(SoState * state)
{
  switch (SoMaterialBindingElement::get(state)) {
  case SoMaterialBindingElement::PER_PART:
  case SoMaterialBindingElement::PER_PART_INDEXED:
  case SoMaterialBindingElement::PER_FACE:
  case SoMaterialBindingElement::PER_FACE_INDEXED:
    return TRUE;
  default:
    return FALSE;
  }
}

void
SoShapeTessellation::discVertices(const std::vector<SbVec2f> & ring, float radius, float y, SbBool top,
                                  std::vector<SoPrimitiveVertex> & vertices)
{
  // The closing direction is not a corner of its own, but a bottom cap starts from it, reading
  // ring[n] at k = 0. An empty ring gives n = -1 and so no vertices.
  const int n = static_cast<int>(ring.size()) - 1;
  vertices.resize(static_cast<size_t>(std::max(n, 0)));
  const SbVec3f normal(0.0f, top ? 1.0f : -1.0f, 0.0f);
  for (int k = 0; k < n; ++k) {
    // Seen from below the ring runs the other way round.
    const SbVec2f & direction = ring[static_cast<size_t>(top ? k : n - k)];
    SoPrimitiveVertex & vertex = vertices[static_cast<size_t>(k)];
    vertex.setPoint(SbVec3f(direction[0] * radius, y, direction[1] * radius));
    vertex.setNormal(normal);
    // For the front direction (0, 1), t is 0 on a top cap and 1 on a bottom one.
    const float t = top ? 0.5f - direction[1] * 0.5f : 0.5f + direction[1] * 0.5f;
    vertex.setTextureCoords(SbVec2f(0.5f + direction[0] * 0.5f, t));
  }
}
