/*
 * Supplies what shapes have in common: one stream of points, lines and triangles serves picking,
 * callbacks, counting and, where a shape asks for it, GL drawing. An action method first asks a
 * should... method whether to go on; that call may itself draw or pick the bounding box and answer
 * FALSE. Otherwise generatePrimitives feeds vertices through beginShape, shapeVertex and endShape,
 * which cut them into primitives and hand these to the invoke...Callbacks methods, where the type
 * of the action decides what happens. The private SoShapeP object holds the state of the running
 * sequence, so shapeVertex and endShape work only after a beginShape on the same shape.
 */
#include <Inventor/nodes/SoShape.h>

#include <Inventor/SbViewVolume.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoGLPrimitiveDrawer.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoShapeTessellation.h>
#include <Inventor/misc/SoState.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

SO_NODE_ABSTRACT_SOURCE(SoShape)

namespace {

// A vertex kept until the primitives it belongs to are complete, with its
// own copy of the detail it carried when it was given.
struct HeldVertex {
  SoPrimitiveVertex vertex;
  std::unique_ptr<SoDetail> detail;

  HeldVertex() = default;
  explicit HeldVertex(const SoPrimitiveVertex & v) : vertex(v), detail(v.getDetail() ? v.getDetail()->copy() : nullptr)
  {
    // The vertex must point at the copy, since the caller may change or reuse its own detail
    // before the primitive is complete. Moving a HeldVertex keeps this pointer good, because the
    // unique_ptr hands over the same heap object.
    vertex.setDetail(detail.get());
  }
};

const SoPointDetail *
pointDetailOf(const SoPrimitiveVertex * v)
{
  const SoDetail * detail = v->getDetail();
  // The type test is needed because a delivered vertex without a detail of its own carries the
  // beginShape detail, which may be a face or line detail.
  if (!detail || !detail->isOfType(SoPointDetail::getClassTypeId())) return nullptr;
  return static_cast<const SoPointDetail *>(detail);
}

// The vertex's point detail, or one carrying just its material index.
SoPointDetail
pointDetailFor(const SoPrimitiveVertex * v)
{
  if (const SoPointDetail * own = pointDetailOf(v)) return *own;
  SoPointDetail made;
  made.setMaterialIndex(v->getMaterialIndex());
  return made;
}

template <class Value>
Value
interpolate(const Value & a, const Value & b, const Value & c, const SbVec3f & weights)
{
  return a * weights[0] + b * weights[1] + c * weights[2];
}

// The vertices of one primitive as the action receives them: those
// without a detail of their own carry the beginShape detail as it is now.
// Callbacks get a copy of it, which lives while the primitive is being
// delivered; picking copies only what it keeps, and counting needs none.
class DeliveredVertices {
public:
  // Takes at most three vertices, the size of the array.
  DeliveredVertices(SoShapeP & shape, const SbBool copyDetail,
                    std::initializer_list<const SoPrimitiveVertex *> given);
  ~DeliveredVertices();
  const SoPrimitiveVertex * operator[](const size_t i) const { return &vertices[i]; }

private:
  SoShapeP & shape;
  SoPrimitiveVertex vertices[3];
};

} // namespace

// What beginShape starts: the kind, the detail, and the vertices the next
// primitives still need.
class SoShapeP {
public:
  // Doubles as the sign that a sequence is open: set by beginShape, cleared by endShape and tested
  // by both shapeVertex and endShape.
  SoAction * action = nullptr;
  SoShape::TriangleShape kind = SoShape::TRIANGLES;
  // Borrowed from the caller of beginShape, so it has to stay alive until endShape. It is read
  // anew for each primitive, which lets the caller change it between primitives.
  SoDetail * beginDetail = nullptr;
  int count = 0;  // vertices given since beginShape
  // Kept apart from the ring because fans, polygons and the closing segment of a loop need vertex
  // 0 long after the ring has overwritten its slot with vertex 4.
  HeldVertex first;
  HeldVertex recent[4];  // the last few, in a ring indexed by count
  // The detail of the primitive being delivered, and the copy it may be.
  const SoDetail * deliveredDetail = nullptr;
  std::unique_ptr<SoDetail> deliveredCopy;
  SoGLPrimitiveDrawer * drawer = nullptr;  // set while a GL render draws the primitives
  const SoNode * owner = nullptr;          // the node the primitives belong to

  // The slot is chosen before count goes up, so vertex number i lies in slot i % 4. Four slots are
  // enough because a quad looks back three steps at most.
  void hold(const SoPrimitiveVertex & v)
  {
    if (count == 0) first = HeldVertex(v);
    recent[count % 4] = HeldVertex(v);
    ++count;
  }
  // The vertex given back steps before the newest one (0 = newest, up to 3).
  const SoPrimitiveVertex * back(const int steps) const { return &recent[(count - 1 - steps) % 4].vertex; }
};

DeliveredVertices::DeliveredVertices(SoShapeP & owner, const SbBool copyDetail,
                                     std::initializer_list<const SoPrimitiveVertex *> given)
    : shape(owner)
{
  // The copy belongs to the shape's private data rather than to this object, so that
  // primitiveDetail() can answer it during the delivery.
  if (copyDetail && shape.beginDetail) shape.deliveredCopy.reset(shape.beginDetail->copy());
  shape.deliveredDetail = shape.deliveredCopy ? shape.deliveredCopy.get() : shape.beginDetail;
  size_t i = 0;
  for (const SoPrimitiveVertex * v : given) {
    // Works on copies of the vertices, as the given ones are const and must not keep a pointer to
    // a detail that ends with this delivery.
    vertices[i] = *v;
    if (!v->getDetail()) vertices[i].setDetail(shape.deliveredDetail);
    ++i;
  }
}

DeliveredVertices::~DeliveredVertices()
{
  // From here primitiveDetail() answers null again; the pointer is cleared along with the copy it
  // may refer to.
  shape.deliveredDetail = nullptr;
  shape.deliveredCopy.reset();
}

void
SoShape::initClass()
{
  SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(SoShape, SoNode, "Node");
}

SoShape::SoShape() : pimpl(new SoShapeP)
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoShape);
}

SoShape::~SoShape()
{
  delete pimpl;
}

SbBool
SoShape::affectsState() const
{
  // A shape's effect ends with it, so a traversal along a path may pass over shapes beside the
  // path.
  return FALSE;
}

// -- actions ---------------------------------------------------------------

void
SoShape::GLRender(SoGLRenderAction * action)
{
  // The answer is dropped because there is no geometry to draw at this level, but the call still
  // draws the box when the complexity type is BOUNDING_BOX.
  shouldGLRender(action);
}

void
SoShape::getBoundingBox(SoGetBoundingBoxAction * action)
{
  SbBox3f box;
  SbVec3f center(0.0f, 0.0f, 0.0f);
  computeBBox(action, box, center);
  // An empty box adds nothing, and leaving early also keeps its meaningless centre from replacing
  // one set before.
  if (box.isEmpty()) return;
  action->extendBy(box);
  action->setCenter(center, TRUE);
}

void
SoShape::callback(SoCallbackAction * action)
{
  // The question is put in the name of the owner, the same node that the callbacks later receive.
  if (action->shouldGeneratePrimitives(primitiveOwner())) generatePrimitives(action);
}

void
SoShape::rayPick(SoRayPickAction * action)
{
  if (!shouldRayPick(action)) return;
  // Must come before generatePrimitives, because the vertices are compared with the ray in object
  // space.
  computeObjectSpaceRay(action);
  generatePrimitives(action);
}

void
SoShape::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (shouldPrimitiveCount(action)) generatePrimitives(action);
}

// -- decisions -------------------------------------------------------------

SbBool
SoShape::shouldGLRender(SoGLRenderAction * action)
{
  return shouldGLRender(action, FALSE);
}

SbBool
SoShape::shouldGLRender(SoGLRenderAction * action, const SbBool isTransparent)
{
  SoState * state = action->getState();
  // The order matters: an invisible shape must not draw even its box, and a shape shown as a box
  // never reaches the transparency handling.
  if (SoDrawStyleElement::get(state) == SoDrawStyleElement::INVISIBLE) return FALSE;
  if (SoComplexityTypeElement::get(state) == SoComplexityTypeElement::BOUNDING_BOX) {
    GLRenderBoundingBox(action);
    return FALSE;
  }
  // TRUE from handleTransparency means that the shape is not to be drawn in this call, hence the
  // negation.
  return !action->handleTransparency(isTransparent);
}

SbBool
SoShape::shouldRayPick(SoRayPickAction * action)
{
  switch (SoPickStyleElement::get(action->getState())) {
  case SoPickStyleElement::UNPICKABLE:
    return FALSE;
  case SoPickStyleElement::BOUNDING_BOX:
    // The pick is done here as a side effect; FALSE then keeps the caller from testing the real
    // primitives as well.
    rayPickBoundingBox(action);
    return FALSE;
  default:
    return TRUE;
  }
}

SbBool
SoShape::shouldPrimitiveCount(SoGetPrimitiveCountAction *)
{
  return TRUE;
}

SbBox3f
SoShape::getObjectBox(SoAction * action)
{
  SbBox3f box;
  // computeBBox has to be given a centre to fill in, but its value is not used here.
  SbVec3f center;
  computeBBox(action, box, center);
  return box;
}

void
SoShape::GLRenderBoundingBox(SoGLRenderAction * action)
{
  const SbBox3f box = getObjectBox(action);
  if (box.isEmpty()) return;
  SoMaterialBundle materials(action);
  // One material serves the whole box, so it is sent once, ahead of glBegin.
  materials.sendFirst();
  glBegin(GL_QUADS);
  for (int f = 0; f < SoShapeTessellation::NUM_BOX_FACES; ++f) {
    SbVec3f corners[4];
    SbVec3f normal;
    SoShapeTessellation::boxFace(f, box, corners, normal);
    // GL keeps the current normal for the vertices that follow, so one call per face shades its
    // four corners alike.
    glNormal3fv(normal.getValue());
    for (const SbVec3f & corner : corners) glVertex3fv(corner.getValue());
  }
  glEnd();
}

void
SoShape::GLRenderGeneratedPrimitives(SoGLRenderAction * action)
{
  SoGLPrimitiveDrawer drawer(action);
  // While this pointer is set, the invoke...Callbacks methods pass primitives to the drawer. The
  // drawer lives on this method's stack, so the pointer has to be cleared before returning.
  pimpl->drawer = &drawer;
  generatePrimitives(action);
  pimpl->drawer = nullptr;
}

SbBool
SoShape::drawsInGL(SoAction * action) const
{
  // Both tests count: without a drawer a GL render has nowhere to send primitives, and another
  // kind of action must not have its primitives drawn.
  return pimpl->drawer && action->isOfType(SoGLRenderAction::getClassTypeId());
}

void
SoShape::computeObjectSpaceRay(SoRayPickAction * action)
{
  action->setObjectSpace();
}

void
SoShape::computeObjectSpaceRay(SoRayPickAction * action, const SbMatrix & matrix)
{
  action->setObjectSpace(matrix);
}

// Answers a value from 0 to 1. For SCREEN_SPACE it calls computeBBox, so a computeBBox that asks
// for the complexity in turn would recurse without end.
float
SoShape::getComplexityValue(SoAction * action)
{
  SoState * state = action->getState();
  float complexity = SoComplexityElement::get(state);
  // Without this step a NaN would pass through the clamp below as 0 and positive infinity as 1,
  // instead of giving the default.
  if (!std::isfinite(complexity)) complexity = SoComplexityElement::getDefault();
  complexity = std::min(1.0f, std::max(0.0f, complexity));
  if (SoComplexityTypeElement::get(state) != SoComplexityTypeElement::SCREEN_SPACE) return complexity;

  // On screen, a shape filling the viewport gets the full complexity and a
  // smaller one a share in proportion to its projected size.
  SbBox3f box = getObjectBox(action);
  if (box.isEmpty()) return complexity;
  // The view volume projects from world space, so the object box has to go through the model
  // matrix first.
  box.transform(SoModelMatrixElement::get(state));
  const SbVec2f size = SoViewVolumeElement::get(state).projectBox(box);
  // The larger of width and height counts. With a complexity of 0.5 and a projected size of 0.4 by
  // 0.2, the share is 0.4 and the result 0.2.
  const float share = std::min(1.0f, std::max(size[0], size[1]));
  return std::isfinite(share) ? complexity * share : complexity;
}

// -- the primitive sequence ------------------------------------------------

void
SoShape::beginShape(SoAction * action, const TriangleShape shapeType, SoDetail * detail)
{
  pimpl->action = action;
  pimpl->kind = shapeType;
  pimpl->beginDetail = detail;
  pimpl->count = 0;
}

// Sends a primitive as soon as its last vertex arrives, so vertices that never complete one are
// dropped silently. For instance, five vertices of TRIANGLES give one triangle.
void
SoShape::shapeVertex(const SoPrimitiveVertex * v)
{
  SoShapeP & p = *pimpl;
  if (!p.action) {
    SoDebugError::post("SoShape::shapeVertex", "no beginShape before the vertex");
    return;
  }
  p.hold(*v);
  const int n = p.count;
  switch (p.kind) {
  case POINTS:
    invokePointCallbacks(p.action, p.back(0));
    break;
  case LINES:
    // Pairs are separate: four vertices give the segments 0-1 and 2-3, where a strip would also
    // give 1-2.
    if (n % 2 == 0) invokeLineSegmentCallbacks(p.action, p.back(1), p.back(0));
    break;
  case LINE_STRIP:
  case LINE_LOOP:
    if (n >= 2) invokeLineSegmentCallbacks(p.action, p.back(1), p.back(0));
    break;
  case TRIANGLES:
    if (n % 3 == 0) invokeTriangleCallbacks(p.action, p.back(2), p.back(1), p.back(0));
    break;
  case TRIANGLE_STRIP:
    // Every other triangle turns round, so that all keep the strip's winding.
    if (n >= 3) {
      // Vertices 0 to 4 give the triangles 0 1 2, then 2 1 3 with its first two corners exchanged,
      // then 2 3 4.
      if (n % 2 == 1)
        invokeTriangleCallbacks(p.action, p.back(2), p.back(1), p.back(0));
      else
        invokeTriangleCallbacks(p.action, p.back(1), p.back(2), p.back(0));
    }
    break;
  case TRIANGLE_FAN:
  case POLYGON:
    // Five vertices give the triangles 0 1 2, 0 2 3 and 0 3 4, all sharing the first vertex.
    if (n >= 3) invokeTriangleCallbacks(p.action, &p.first.vertex, p.back(1), p.back(0));
    break;
  case QUADS:
    if (n % 4 == 0) {
      // Vertices 0 1 2 3 are split along the diagonal from 0 to 2, into 0 1 2 and 0 2 3.
      invokeTriangleCallbacks(p.action, p.back(3), p.back(2), p.back(1));
      invokeTriangleCallbacks(p.action, p.back(3), p.back(1), p.back(0));
    }
    break;
  case QUAD_STRIP:
    // Vertices 0 1 2 3 make the quad 0 1 3 2.
    if (n >= 4 && n % 2 == 0) {
      // The first four vertices give the triangles 0 1 3 and 0 3 2; the next two add 2 3 5 and 2 5
      // 4, which reuse the edge 2-3.
      invokeTriangleCallbacks(p.action, p.back(3), p.back(2), p.back(0));
      invokeTriangleCallbacks(p.action, p.back(3), p.back(0), p.back(1));
    }
    break;
  }
}

void
SoShape::endShape()
{
  SoShapeP & p = *pimpl;
  if (!p.action) {
    SoDebugError::post("SoShape::endShape", "no beginShape before endShape");
    return;
  }
  // The closing segment needs three vertices: with two it would repeat the one segment already
  // sent, and with one it would have no length. It has to go out before the action and the detail
  // are cleared.
  if (p.kind == LINE_LOOP && p.count >= 3) invokeLineSegmentCallbacks(p.action, p.back(0), &p.first.vertex);
  p.action = nullptr;
  p.beginDetail = nullptr;
  p.count = 0;
}

// Has a value only while a primitive is being delivered, and only if beginShape was given a
// detail; the create...Detail methods rely on it during a pick.
const SoDetail *
SoShape::primitiveDetail() const
{
  return pimpl->deliveredDetail;
}


void
SoShape::setPrimitiveOwner(const SoNode * owner)
{
  // Held as a plain pointer without a reference, so the owner must outlive its use here. Null
  // makes the shape speak for itself again.
  pimpl->owner = owner;
}

const SoNode *
SoShape::primitiveOwner() const
{
  return pimpl->owner ? pimpl->owner : this;
}

// As a member of SoShape this may call the method on any shape, which a subclass cannot do through
// a SoShape pointer when the method is protected. The primitives are reported under the owner set
// on that shape, not on the caller.
void
SoShape::generatePrimitivesOf(SoShape * shape, SoAction * action)
{
  shape->generatePrimitives(action);
}

void
SoShape::computeBBoxOf(SoShape * shape, SoAction * action, SbBox3f & box, SbVec3f & center)
{
  shape->computeBBox(action, box, center);
}

void
SoShape::invokeTriangleCallbacks(SoAction * action, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
                                 const SoPrimitiveVertex * v3)
{
  if (drawsInGL(action)) {
    // The drawer gets the vertices as they came, without the beginShape detail filled in.
    pimpl->drawer->triangle(v1, v2, v3);
    return;
  }
  // Has to live until the call below returns, since its destructor takes away the detail that the
  // vertices and primitiveDetail() refer to. An action of none of the three kinds below gets
  // nothing.
  const DeliveredVertices v(*pimpl, action->isOfType(SoCallbackAction::getClassTypeId()), {v1, v2, v3});
  if (action->isOfType(SoRayPickAction::getClassTypeId()))
    rayPickTriangle(static_cast<SoRayPickAction *>(action), v[0], v[1], v[2]);
  else if (action->isOfType(SoCallbackAction::getClassTypeId()))
    static_cast<SoCallbackAction *>(action)->invokeTriangleCallbacks(primitiveOwner(), v[0], v[1], v[2]);
  else if (action->isOfType(SoGetPrimitiveCountAction::getClassTypeId()))
    static_cast<SoGetPrimitiveCountAction *>(action)->incNumTriangles();
}

void
SoShape::invokeLineSegmentCallbacks(SoAction * action, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2)
{
  if (drawsInGL(action)) {
    pimpl->drawer->lineSegment(v1, v2);
    return;
  }
  const DeliveredVertices v(*pimpl, action->isOfType(SoCallbackAction::getClassTypeId()), {v1, v2});
  if (action->isOfType(SoRayPickAction::getClassTypeId()))
    rayPickLineSegment(static_cast<SoRayPickAction *>(action), v[0], v[1]);
  else if (action->isOfType(SoCallbackAction::getClassTypeId()))
    static_cast<SoCallbackAction *>(action)->invokeLineSegmentCallbacks(primitiveOwner(), v[0], v[1]);
  else if (action->isOfType(SoGetPrimitiveCountAction::getClassTypeId()))
    static_cast<SoGetPrimitiveCountAction *>(action)->incNumLines();
}

void
SoShape::invokePointCallbacks(SoAction * action, const SoPrimitiveVertex * v1)
{
  if (drawsInGL(action)) {
    pimpl->drawer->point(v1);
    return;
  }
  const DeliveredVertices v(*pimpl, action->isOfType(SoCallbackAction::getClassTypeId()), {v1});
  if (action->isOfType(SoRayPickAction::getClassTypeId()))
    rayPickPoint(static_cast<SoRayPickAction *>(action), v[0]);
  else if (action->isOfType(SoCallbackAction::getClassTypeId()))
    static_cast<SoCallbackAction *>(action)->invokePointCallbacks(primitiveOwner(), v[0]);
  else if (action->isOfType(SoGetPrimitiveCountAction::getClassTypeId()))
    static_cast<SoGetPrimitiveCountAction *>(action)->incNumPoints();
}

// -- details ---------------------------------------------------------------

SoDetail *
SoShape::createTriangleDetail(SoRayPickAction *, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
                              const SoPrimitiveVertex * v3, SoPickedPoint *)
{
  const SoDetail * given = primitiveDetail();
  const SbBool anyPoint = pointDetailOf(v1) || pointDetailOf(v2) || pointDetailOf(v3);
  // A detail of another kind is passed on unchanged, as it has no place for corner points.
  if (given && !given->isOfType(SoFaceDetail::getClassTypeId())) return given->copy();
  if (!given && !anyPoint) return nullptr;

  SoFaceDetail * face = given ? static_cast<SoFaceDetail *>(given->copy()) : new SoFaceDetail;
  // A face detail that already lists its points keeps them, for it may describe a polygon of which
  // this triangle is just a piece. An empty one gets the three corners.
  if (face->getNumPoints() == 0) {
    face->setNumPoints(3);
    const SoPrimitiveVertex * corners[3] = {v1, v2, v3};
    for (int i = 0; i < 3; ++i) {
      const SoPointDetail point = pointDetailFor(corners[i]);
      face->setPoint(i, &point);
    }
  }
  return face;
}

SoDetail *
SoShape::createLineSegmentDetail(SoRayPickAction *, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
                                 SoPickedPoint *)
{
  const SoDetail * given = primitiveDetail();
  // As with triangles, a detail of another kind is copied as it is. A line detail, however, has
  // both end points replaced each time, so one beginShape detail can serve a whole strip.
  if (given && !given->isOfType(SoLineDetail::getClassTypeId())) return given->copy();
  SoLineDetail * line = given ? static_cast<SoLineDetail *>(given->copy()) : new SoLineDetail;
  const SoPointDetail point0 = pointDetailFor(v1);
  const SoPointDetail point1 = pointDetailFor(v2);
  line->setPoint0(&point0);
  line->setPoint1(&point1);
  return line;
}

SoDetail *
SoShape::createPointDetail(SoRayPickAction *, const SoPrimitiveVertex * v, SoPickedPoint *)
{
  // The vertex's own point detail comes first, then whatever beginShape was given, and last a new
  // one with just the material index, so a picked point always gets a detail.
  if (const SoPointDetail * own = pointDetailOf(v)) return own->copy();
  if (const SoDetail * given = primitiveDetail()) return given->copy();
  return new SoPointDetail(pointDetailFor(v));
}

// -- picking ---------------------------------------------------------------

void
SoShape::rayPickTriangle(SoRayPickAction * action, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
                         const SoPrimitiveVertex * v3)
{
  SbVec3f point;
  SbVec3f weights;
  SbBool front = TRUE;
  if (!action->intersect(v1->getPoint(), v2->getPoint(), v3->getPoint(), point, weights, front)) return;
  SoPickedPoint * pp = action->addIntersection(point, front);
  // Null means the action does not keep this hit, so no normal or detail needs to be worked out.
  if (!pp) return;

  SbVec3f normal = interpolate(v1->getNormal(), v2->getNormal(), v3->getNormal(), weights);
  // Blending shortens normals that differ: halves of (1,0,0) and (0,1,0) add up to a length of
  // about 0.71.
  normal.normalize();
  pp->setObjectNormal(normal);
  pp->setObjectTextureCoords(
      interpolate(v1->getTextureCoords(), v2->getTextureCoords(), v3->getTextureCoords(), weights));
  // The material of the nearest corner: material indices do not blend.
  const SoPrimitiveVertex * nearest = weights[0] >= weights[1] && weights[0] >= weights[2] ? v1
                                      : weights[1] >= weights[2]                           ? v2
                                                                                           : v3;
  pp->setMaterialIndex(nearest->getMaterialIndex());
  // The detail is filed under the owner, so a shape that generates primitives for another node has
  // the hit described as that node's. The const_cast is needed because primitiveOwner() answers a
  // const node.
  pp->setDetail(createTriangleDetail(action, v1, v2, v3, pp), const_cast<SoNode *>(primitiveOwner()));
}

void
SoShape::rayPickLineSegment(SoRayPickAction * action, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2)
{
  SbVec3f point;
  if (!action->intersect(v1->getPoint(), v2->getPoint(), point)) return;
  SoPickedPoint * pp = action->addIntersection(point);
  if (!pp) return;

  const SbVec3f segment = v2->getPoint() - v1->getPoint();
  const float length2 = segment.sqrLength();
  // How far along the segment the hit lies. From (0,0,0) to (4,0,0) with the hit at (1,0,0), t is
  // 4 / 16 = 0.25, so v1 weighs 0.75. A segment of no length takes t = 0 and so avoids dividing by
  // zero.
  const float t = length2 > 0.0f ? (point - v1->getPoint()).dot(segment) / length2 : 0.0f;
  const SbVec3f weights(1.0f - t, t, 0.0f);
  // The third value is a filler with weight 0, which lets the triangle's interpolate serve for two
  // ends.
  SbVec3f normal = interpolate(v1->getNormal(), v2->getNormal(), v2->getNormal(), weights);
  normal.normalize();
  pp->setObjectNormal(normal);
  pp->setObjectTextureCoords(
      interpolate(v1->getTextureCoords(), v2->getTextureCoords(), v2->getTextureCoords(), weights));
  // The nearer end gives the material, and v1 wins at the exact middle.
  pp->setMaterialIndex((t <= 0.5f ? v1 : v2)->getMaterialIndex());
  pp->setDetail(createLineSegmentDetail(action, v1, v2, pp), const_cast<SoNode *>(primitiveOwner()));
}

void
SoShape::rayPickPoint(SoRayPickAction * action, const SoPrimitiveVertex * v)
{
  if (!action->intersect(v->getPoint())) return;
  // Records the point itself, not the place where the ray passes it, as the ray need only come
  // close.
  SoPickedPoint * pp = action->addIntersection(v->getPoint());
  if (!pp) return;
  pp->setObjectNormal(v->getNormal());
  pp->setObjectTextureCoords(v->getTextureCoords());
  pp->setMaterialIndex(v->getMaterialIndex());
  pp->setDetail(createPointDetail(action, v, pp), const_cast<SoNode *>(primitiveOwner()));
}

void
SoShape::rayPickBoundingBox(SoRayPickAction * action)
{
  const SbBox3f box = getObjectBox(action);
  if (box.isEmpty()) return;
  // shouldRayPick runs before rayPick sets up the ray, so it has to be brought into object space
  // here.
  computeObjectSpaceRay(action);
  for (int f = 0; f < SoShapeTessellation::NUM_BOX_FACES; ++f) {
    SbVec3f corners[4];
    SbVec3f normal;
    SoShapeTessellation::boxFace(f, box, corners, normal);
    // Splits the face into two triangles, corners 0 1 2 and then 0 2 3.
    for (int half = 0; half < 2; ++half) {
      SbVec3f point;
      SbVec3f weights;
      SbBool front = TRUE;
      if (!action->intersect(corners[0], corners[half + 1], corners[half + 2], point, weights, front)) continue;
      SoPickedPoint * pp = action->addIntersection(point, front);
      // Goes on rather than returning, because a ray through the box can meet another face whose
      // hit is kept.
      if (!pp) continue;
      pp->setObjectNormal(normal);
      // Marks the hit as lying on the box and not on the shape; no detail, material or texture
      // coordinates are set for it.
      pp->setOnGeometry(FALSE);
    }
  }
}
