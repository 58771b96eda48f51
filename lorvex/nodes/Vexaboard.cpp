/*
 * Draws one set of coordinates at many positions, turned toward the viewer, and hands the same
 * vertices to other actions as primitives. GLRender and generatePrimitives follow the same path:
 * runs() picks the slice of coord for each copy, placement() derives the shared orientation from
 * the traversal state, and render() or generate() walks the slices. Both push the state before
 * placement(), because the screen-aligned mode replaces the model matrix. The two walks have to
 * stay in step, or picks stop matching the picture.
 */
#include <lorvex/nodes/Vexaboard.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbPlane.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoState.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

GLenum
glPrimitive(int type)
{
  switch (type) {
  case Vexaboard::TRIANGLES: return GL_TRIANGLES;
  case Vexaboard::QUADS: return GL_QUADS;
  case Vexaboard::TRIANGLE_STRIP: return GL_TRIANGLE_STRIP;
  default: return GL_TRIANGLE_FAN;
  }
}

SoShape::TriangleShape
primitiveShape(int type)
{
  switch (type) {
  case Vexaboard::TRIANGLES: return SoShape::TRIANGLES;
  case Vexaboard::QUADS: return SoShape::QUADS;
  case Vexaboard::TRIANGLE_STRIP: return SoShape::TRIANGLE_STRIP;
  default: return SoShape::TRIANGLE_FAN;
  }
}

// Inventor matrices act on row vectors, so row 3 holds the translation.
SbMatrix
withoutTranslation(SbMatrix matrix)
{
  matrix[3][0] = matrix[3][1] = matrix[3][2] = 0.0f;
  return matrix;
}

// The direction from the shape toward the viewer, in object space.
SbVec3f
towardViewer(SoState * state)
{
  SbVec3f direction;
  // The projection direction points from the eye into the scene, hence the minus. It is one
  // direction for the whole view, so it serves every copy even under a perspective camera.
  SoModelMatrixElement::get(state).inverse().multDirMatrix(-SoViewVolumeElement::get(state).getProjectionDirection(),
                                                           direction);
  direction.normalize();
  return direction;
}

// The turn about axis that brings the unit vector of object axis front as
// close to the viewer's direction as a turn about axis can.
SbRotation
turnToward(const SbVec3f & axis, int front, const SbVec3f & viewer)
{
  SbVec3f unit(0.0f, 0.0f, 0.0f);
  unit[front] = 1.0f;
  // n is perpendicular to the axis and to the viewer's direction, so taking n's share out of the
  // front vector projects it onto the plane of those two. With axis (0, 1, 0), front 2 and viewer
  // (0.6, 0, 0.8), n is (0.8, 0, -0.6) and d is (0.48, 0, 0.64), normalised (0.6, 0, 0.8).
  const SbVec3f n = SbPlane(axis.cross(viewer), 0.0f).getNormal();
  SbVec3f d = unit - n * n[front];
  d.normalize();
  // The projection may point away from the viewer; its opposite lies in the same plane.
  if (d.dot(viewer) < 0.0f) d.negate();
  // Rounding can carry the dot product past 1, where acos gives NaN. acos yields no direction of
  // turn, so n supplies the sign: in the example n[2] is -0.6 and the angle stays at about +36.9
  // degrees.
  double angle = std::acos(std::min(std::max(double(d.dot(unit)), -1.0), 1.0));
  if (n[front] > 0.0f) angle = -angle;
  return SbRotation(axis, float(angle));
}

} // namespace

// Screen-aligned copies add their coordinates to an anchor in the rotated
// model space; turned copies are turned, then moved to their position.
struct Vexaboard::Placement {
  bool screen = true;
  SbMatrix anchors;
  SbRotation turn;
  SbVec3f normal;

  SbVec3f vertex(const SbVec3f & position, const SbVec3f & coordinate) const
  {
    SbVec3f out;
    if (screen) {
      anchors.multVecMatrix(position, out);
      return out + coordinate;
    }
    turn.multVec(coordinate, out);
    return out + position;
  }
};

SO_NODE_SOURCE(Vexaboard)

void
Vexaboard::initClass()
{
  SO_NODE_INIT_CLASS(Vexaboard, SoShape, "Shape");
}

Vexaboard::Vexaboard()
{
  SO_NODE_CONSTRUCTOR(Vexaboard);
  SO_NODE_ADD_FIELD(axisOfRotation, (0.0f, 1.0f, 0.0f));
  SO_NODE_ADD_FIELD(frontAxis, (2));
  SO_NODE_ADD_FIELD(position, (0.0f, 0.0f, 0.0f));
  SO_NODE_ADD_FIELD(coord, (0.0f, 0.0f, 0.0f));
  SO_NODE_ADD_FIELD(texCoord, (0.0f, 0.0f, 0.0f, 1.0f));
  SO_NODE_ADD_FIELD(normal, (0.0f, 0.0f, 1.0f));
  SO_NODE_ADD_FIELD(numVertices, (-1));
  SO_NODE_ADD_FIELD(shapeType, (TRIANGLES));
  SO_NODE_DEFINE_ENUM_VALUE(ShapeType, TRIANGLES);
  SO_NODE_DEFINE_ENUM_VALUE(ShapeType, QUADS);
  SO_NODE_DEFINE_ENUM_VALUE(ShapeType, TRIANGLE_STRIP);
  SO_NODE_DEFINE_ENUM_VALUE(ShapeType, TRIANGLE_FAN);
  SO_NODE_SET_SF_ENUM_TYPE(shapeType, ShapeType);
}

Vexaboard::~Vexaboard() = default;

bool
Vexaboard::screenAligned() const
{
  return axisOfRotation.getValue() == SbVec3f(0.0f, 0.0f, 0.0f);
}

// Strips and fans join each vertex to the ones before it, so copies sharing one shape would grow
// together. Values outside the enum count as fans here too.
bool
Vexaboard::separateCopies() const
{
  const int type = shapeType.getValue();
  return type != TRIANGLES && type != QUADS;
}

// Nothing without a position, a triangle's worth of coordinates or a
// front axis; per-copy counts must match the positions.
std::vector<Vexaboard::Run>
Vexaboard::runs() const
{
  std::vector<Run> copies;
  const int positions = position.getNum(), coords = coord.getNum();
  if (positions == 0 || coords < 3 || frontAxis.getValue() < 0 || frontAxis.getValue() > 2) return copies;
  const int counts = numVertices.getNum();
  // Tested before the count is compared with the positions, so a single -1 works for any number of
  // them.
  if (counts == 0 || (counts == 1 && numVertices[0] == -1)) {
    for (int i = 0; i < positions; ++i) copies.push_back(Run{i, 0, coords});
    return copies;
  }
  if (counts != positions) return copies;
  int first = 0;
  // With 10 coordinates and counts 4, -1, 3, 5, copy 0 gets coordinates 0 to 3 and copy 2 gets 4
  // to 6. Copy 3 wants 5 where 3 are left, which ends the loop for later copies too. A skipped
  // copy uses up no coordinates.
  for (int i = 0; i < positions; ++i) {
    const int count = numVertices[i];
    if (count < 0) continue;
    // Comparing with what is left avoids adding a huge count to first, which could overflow.
    if (count > coords - first) break;
    copies.push_back(Run{i, first, count});
    first += count;
  }
  return copies;
}

// Screen-aligned copies get a model matrix whose rotation undoes the
// viewer's; the caller pushes the state around it.
Vexaboard::Placement
Vexaboard::placement(SoState * state) const
{
  Placement place;
  place.normal = normal.getValue();
  const SbMatrix & model = SoModelMatrixElement::get(state);
  if (screenAligned()) {
    const SbMatrix & viewing = SoViewingMatrixElement::get(state);
    const SbMatrix inverse = viewing.inverse();
    // A vertex reaches the world as position · model + coordinate · inverse viewing rotation. The
    // anchors already carry the model translation, so this matrix must have none; the viewing
    // translation is left out of both because the viewing matrix still applies it.
    SbMatrix rotated = model;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) rotated[r][c] = inverse[r][c];
    rotated = withoutTranslation(rotated);
    SoModelMatrixElement::set(state, const_cast<Vexaboard *>(this), rotated);
    place.anchors = withoutTranslation(viewing);
    place.anchors.multLeft(model);
    return place;
  }
  place.screen = false;
  place.turn = turnToward(axisOfRotation.getValue(), frontAxis.getValue(), towardViewer(state));
  place.turn.multVec(normal.getValue(), place.normal);
  return place;
}

void
Vexaboard::GLRender(SoGLRenderAction * action)
{
  const std::vector<Run> copies = runs();
  if (copies.empty() || !shouldGLRender(action)) return;
  SoState * state = action->getState();
  SoMaterialBundle materials(action);
  materials.sendFirst();
  state->push();
  const Placement place = placement(state);
  render(action, place, copies);
  state->pop();
}

void
Vexaboard::render(SoGLRenderAction * action, const Placement & place, const std::vector<Run> & copies) const
{
  SoState * state = action->getState();
  const bool textured = SoMultiTextureEnabledElement::get(state, 0);
  const bool lit = SoLightModelElement::get(state) != SoLightModelElement::BASE_COLOR;
  const GLenum primitive = glPrimitive(shapeType.getValue());
  const bool separate = separateCopies();
  if (lit) glNormal3fv(place.normal.getValue());
  // Runs are expected to hold whole primitives: within this single glBegin, leftover vertices of
  // one run would join the first ones of the next copy.
  if (!separate) glBegin(primitive);
  for (const Run & run : copies) {
    if (separate) glBegin(primitive);
    const SbVec3f & at = position[run.copy];
    for (int k = run.first; k < run.first + run.count; ++k) {
      if (textured && k < texCoord.getNum()) glTexCoord4fv(texCoord[k].getValue());
      glVertex3fv(place.vertex(at, coord[k]).getValue());
    }
    if (separate) glEnd();
  }
  if (!separate) glEnd();
}

void
Vexaboard::getPrimitiveCount(SoGetPrimitiveCountAction *)
{
}

void
Vexaboard::computeBBox(SoAction *, SbBox3f & box, SbVec3f & center)
{
  // With coordinates (0.5, 0, 0) and (-2, 1, 0), r is 2, and a position at (10, 0, 0) adds 8 to 12
  // in x and -2 to 2 in y and z. Without positions the box stays empty and center is left
  // untouched.
  float r = 0.0f;
  for (int i = 0; i < coord.getNum(); ++i)
    for (int k = 0; k < 3; ++k) r = std::max(r, std::fabs(coord[i][k]));
  box.makeEmpty();
  const SbVec3f half(r, r, r);
  for (int i = 0; i < position.getNum(); ++i) {
    box.extendBy(position[i] - half);
    box.extendBy(position[i] + half);
  }
  if (!box.isEmpty()) center = box.getCenter();
}

void
Vexaboard::generatePrimitives(SoAction * action)
{
  const std::vector<Run> copies = runs();
  if (copies.empty()) return;
  SoState * state = action->getState();
  state->push();
  const Placement place = placement(state);
  // The pick ray was brought into object space with the old model matrix. In screen-aligned mode
  // placement() has just replaced that matrix, so the ray is computed again; turned copies leave
  // the matrix alone.
  if (place.screen && action->isOfType(SoRayPickAction::getClassTypeId()))
    static_cast<SoRayPickAction *>(action)->setObjectSpace();
  generate(action, place, copies);
  state->pop();
}

void
Vexaboard::generate(SoAction * action, const Placement & place, const std::vector<Run> & copies)
{
  SoState * state = action->getState();
  const bool textured = SoMultiTextureEnabledElement::get(state, 0);
  const bool lit = SoLightModelElement::get(state) != SoLightModelElement::BASE_COLOR;
  const TriangleShape primitive = primitiveShape(shapeType.getValue());
  const bool separate = separateCopies();
  // The vertices carry no detail of their own, so that every primitive
  // gets the face detail with its copy's part index.
  SoPrimitiveVertex vertex;
  SoFaceDetail face;
  if (lit) vertex.setNormal(place.normal);
  if (!separate) beginShape(action, primitive, &face);
  for (const Run & run : copies) {
    if (separate) beginShape(action, primitive, &face);
    face.setFaceIndex(0);
    face.setPartIndex(run.copy);
    const SbVec3f & at = position[run.copy];
    for (int k = run.first; k < run.first + run.count; ++k) {
      if (textured && k < texCoord.getNum()) vertex.setTextureCoords(texCoord[k]);
      vertex.setPoint(place.vertex(at, coord[k]));
      shapeVertex(&vertex);
    }
    if (separate) endShape();
  }
  if (!separate) endShape();
}
