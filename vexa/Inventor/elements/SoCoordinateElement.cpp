/*
 * Holds a pointer to one coordinate array, 3D or 4D, and converts single points when the other
 * form is asked for. The static setters fetch the writable element and pass through setElt(),
 * which keeps the count, the two pointers and the 3D flag consistent. Readers take the element
 * from getInstance() and call get3() or get4(), which rely on that consistency.
 */
#include <Inventor/elements/SoCoordinateElement.h>

SO_ELEMENT_SOURCE(SoCoordinateElement)

void
SoCoordinateElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoCoordinateElement, SoReplacedElement);
}

void
SoCoordinateElement::init(SoState * state)
{
  inherited::init(state);
  // The default point is a function-local static, so the stored pointer stays valid.
  setElt(1, &getDefault3(), nullptr);
}

// Copies the pointers, not the points, so both elements share one array until a setter replaces
// it.
void
SoCoordinateElement::push(SoState * state)
{
  inherited::push(state);
  const SoCoordinateElement * below = static_cast<const SoCoordinateElement *>(getNextInStack());
  numCoords = below->numCoords;
  coords3 = below->coords3;
  coords4 = below->coords4;
  coords3D = below->coords3D;
}

void
SoCoordinateElement::setElt(const int32_t num, const SbVec3f * points3, const SbVec4f * points4)
{
  const bool hasPoints = points3 || points4;
  // A null array or a negative count becomes 0, so get3() and get4() answer the default before
  // they touch a pointer.
  numCoords = hasPoints && num > 0 ? num : 0;
  coords3 = points3;
  coords4 = points4;
  coords3D = points4 ? FALSE : TRUE;
}

void
SoCoordinateElement::set3(SoState * state, SoNode * node, const int32_t numCoords, const SbVec3f * coords)
{
  SoCoordinateElement * element = static_cast<SoCoordinateElement *>(getElement(state, classStackIndex, node));
  if (element) element->setElt(numCoords, coords, nullptr);
}

void
SoCoordinateElement::set4(SoState * state, SoNode * node, const int32_t numCoords, const SbVec4f * coords)
{
  SoCoordinateElement * element = static_cast<SoCoordinateElement *>(getElement(state, classStackIndex, node));
  if (element) element->setElt(numCoords, nullptr, coords);
}

const SoCoordinateElement *
SoCoordinateElement::getInstance(SoState * state)
{
  return static_cast<const SoCoordinateElement *>(getConstElement(state, classStackIndex));
}

const SbVec3f &
SoCoordinateElement::get3(const int index) const
{
  if (index < 0 || index >= numCoords) return getDefault3();
  if (coords3D) return coords3[index];
  // From here the result lives in converted3, so the next converting get3() on this element
  // overwrites it; copy a point that must be kept.
  const SbVec4f & point = coords4[index];
  const float w = point[3];
  // For example, (2, 4, 6, 2) becomes (1, 2, 3), while (2, 4, 6, 0) becomes (2, 4, 6) without a
  // division.
  if (w == 0.0f)
    converted3.setValue(point[0], point[1], point[2]);
  else
    converted3.setValue(point[0] / w, point[1] / w, point[2] / w);
  return converted3;
}

const SbVec4f &
SoCoordinateElement::get4(const int index) const
{
  if (index < 0 || index >= numCoords) return getDefault4();
  if (!coords3D) return coords4[index];
  const SbVec3f & point = coords3[index];
  converted4.setValue(point[0], point[1], point[2], 1.0f);
  return converted4;
}

const SbVec3f &
SoCoordinateElement::getDefault3()
{
  static const SbVec3f origin(0.0f, 0.0f, 0.0f);
  return origin;
}

const SbVec4f &
SoCoordinateElement::getDefault4()
{
  static const SbVec4f origin(0.0f, 0.0f, 0.0f, 1.0f);
  return origin;
}
