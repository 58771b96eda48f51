/*
 * Holds the three hints about a shape's faces and passes on what they imply for drawing to the
 * lazy element. A set merges the new hints with the current ones first and then derives the lazy
 * settings from the merged result. Only set notifies the lazy element; init and push just fill the
 * fields. The getters read through getReadable and fall back on the defaults.
 */
#include <Inventor/elements/SoShapeHintsElement.h>

#include <Inventor/elements/SoLazyElement.h>

SO_ELEMENT_SOURCE(SoShapeHintsElement)

void
SoShapeHintsElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoShapeHintsElement, SoElement);
}

void
SoShapeHintsElement::init(SoState *)
{
  vertexOrdering = getDefaultVertexOrdering();
  shapeType = getDefaultShapeType();
  faceType = getDefaultFaceType();
}

void
SoShapeHintsElement::push(SoState *)
{
  const SoShapeHintsElement * below = static_cast<const SoShapeHintsElement *>(getNextInStack());
  vertexOrdering = below->vertexOrdering;
  shapeType = below->shapeType;
  faceType = below->faceType;
}

// Compares the hints themselves. No node id takes part, so hints set by different nodes match when
// all three are equal.
SbBool
SoShapeHintsElement::matches(const SoElement * element) const
{
  if (!inherited::matches(element)) return FALSE;
  const SoShapeHintsElement * other = static_cast<const SoShapeHintsElement *>(element);
  return other->vertexOrdering == vertexOrdering && other->shapeType == shapeType && other->faceType == faceType;
}

SoElement *
SoShapeHintsElement::copyMatchInfo() const
{
  SoShapeHintsElement * copy = static_cast<SoShapeHintsElement *>(getTypeId().createInstance());
  if (!copy) return nullptr;
  copy->vertexOrdering = vertexOrdering;
  copy->shapeType = shapeType;
  copy->faceType = faceType;
  return copy;
}

void
SoShapeHintsElement::set(SoState * state, SoNode *, const VertexOrdering vertexOrdering, const ShapeType shapeType,
                         const FaceType faceType)
{
  set(state, vertexOrdering, shapeType, faceType);
}

// Each hint is merged on its own. With COUNTERCLOCKWISE, UNKNOWN_SHAPE_TYPE and CONVEX current,
// setting ORDERING_AS_IS, SOLID and FACE_TYPE_AS_IS gives COUNTERCLOCKWISE, SOLID and CONVEX.
void
SoShapeHintsElement::set(SoState * state, const VertexOrdering vertexOrdering, const ShapeType shapeType,
                         const FaceType faceType)
{
  SoShapeHintsElement * element = static_cast<SoShapeHintsElement *>(getElement(state, classStackIndex));
  if (!element) return;
  if (vertexOrdering != ORDERING_AS_IS) element->vertexOrdering = vertexOrdering;
  if (shapeType != SHAPE_TYPE_AS_IS) element->shapeType = shapeType;
  if (faceType != FACE_TYPE_AS_IS) element->faceType = faceType;
  // Has to follow the merge, because it reads the fields and not the arguments, which may still be
  // AS_IS values.
  element->updateLazyElement(state);
}

// CLOCKWISE with SOLID gives CW, culling on and two-sided lighting off. COUNTERCLOCKWISE with
// UNKNOWN_SHAPE_TYPE gives CCW, culling off and two-sided lighting on. UNKNOWN_ORDERING gives CCW
// with both off, whatever the shape type, so the two are never on together. The face type plays no
// part.
void
SoShapeHintsElement::updateLazyElement(SoState * state) const
{
  const SbBool known = vertexOrdering != UNKNOWN_ORDERING;
  SoLazyElement::setVertexOrdering(state, vertexOrdering == CLOCKWISE ? SoLazyElement::CW : SoLazyElement::CCW);
  SoLazyElement::setBackfaceCulling(state, known && shapeType == SOLID);
  SoLazyElement::setTwosideLighting(state, known && shapeType != SOLID);
}

const SoShapeHintsElement *
SoShapeHintsElement::getReadable(SoState * state)
{
  return static_cast<const SoShapeHintsElement *>(getConstElement(state, classStackIndex));
}

// Each getter looks the element up and applies its own default, so all three outputs are set even
// when the element is not enabled.
void
SoShapeHintsElement::get(SoState * state, VertexOrdering & vertexOrdering, ShapeType & shapeType,
                         FaceType & faceType)
{
  vertexOrdering = getVertexOrdering(state);
  shapeType = getShapeType(state);
  faceType = getFaceType(state);
}

SoShapeHintsElement::VertexOrdering
SoShapeHintsElement::getVertexOrdering(SoState * state)
{
  const SoShapeHintsElement * element = getReadable(state);
  return element ? element->vertexOrdering : getDefaultVertexOrdering();
}

SoShapeHintsElement::ShapeType
SoShapeHintsElement::getShapeType(SoState * state)
{
  const SoShapeHintsElement * element = getReadable(state);
  return element ? element->shapeType : getDefaultShapeType();
}

SoShapeHintsElement::FaceType
SoShapeHintsElement::getFaceType(SoState * state)
{
  const SoShapeHintsElement * element = getReadable(state);
  return element ? element->faceType : getDefaultFaceType();
}
