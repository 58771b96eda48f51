/*
 * Makes the current normals available to shapes as a pointer, a count and a unit-length flag,
 * without copying the vectors. The array must therefore outlive its use through the state.
 */
#include <Inventor/elements/SoNormalElement.h>

SO_ELEMENT_SOURCE(SoNormalElement)

void
SoNormalElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoNormalElement, SoReplacedElement);
}

void
SoNormalElement::init(SoState * state)
{
  inherited::init(state);
  numNormals = 0;
  normals = nullptr;
  unitLength = FALSE;
}

void
SoNormalElement::push(SoState * state)
{
  inherited::push(state);
  const SoNormalElement * below = static_cast<const SoNormalElement *>(getNextInStack());
  numNormals = below->numNormals;
  normals = below->normals;
  unitLength = below->unitLength;
}

void
SoNormalElement::set(SoState * state, SoNode * node, const int32_t num, const SbVec3f * vectors,
                     const SbBool normalsAreUnitLength)
{
  SoNormalElement * element = static_cast<SoNormalElement *>(getElement(state, classStackIndex, node));
  if (!element) return;
  // Null vectors or a negative count become 0 normals, which makes get refuse every index.
  element->numNormals = vectors && num > 0 ? num : 0;
  element->normals = vectors;
  // The caller's word is stored as given; no lengths are measured.
  element->unitLength = normalsAreUnitLength;
}

const SoNormalElement *
SoNormalElement::getInstance(SoState * state)
{
  return static_cast<const SoNormalElement *>(getConstElement(state, classStackIndex));
}

const SbVec3f &
SoNormalElement::get(const int index) const
{
  static const SbVec3f zAxis(0.0f, 0.0f, 1.0f);
  // An index out of range yields the z axis, so callers get a unit vector even when no normals are
  // set.
  if (index < 0 || index >= numNormals) return zAxis;
  return normals[index];
}
