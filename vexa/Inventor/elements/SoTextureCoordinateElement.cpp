/*
 * Forwards calls to the multi-texture coordinate element with the unit fixed at 0, so callers that
 * know one texture and callers that name unit 0 work on the same data.
 */
#include <Inventor/elements/SoTextureCoordinateElement.h>

SO_ELEMENT_ABSTRACT_SOURCE(SoTextureCoordinateElement)

void
SoTextureCoordinateElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_ABSTRACT_CLASS(SoTextureCoordinateElement, SoMultiTextureCoordinateElement);
}

void
SoTextureCoordinateElement::setDefault(SoState * state, SoNode * node)
{
  // The base function takes the unit as an extra argument. The inherited:: prefix is needed
  // because the function of the same name in this class hides it.
  inherited::setDefault(state, node, 0);
}

void
SoTextureCoordinateElement::setFunction(SoState * state, SoNode * node, SoTextureCoordinateFunctionCB * func,
                                        void * userdata)
{
  inherited::setFunction(state, node, 0, func, userdata);
}

void
SoTextureCoordinateElement::set2(SoState * state, SoNode * node, const int32_t numCoords, const SbVec2f * coords)
{
  inherited::set2(state, node, 0, numCoords, coords);
}

void
SoTextureCoordinateElement::set3(SoState * state, SoNode * node, const int32_t numCoords, const SbVec3f * coords)
{
  inherited::set3(state, node, 0, numCoords, coords);
}

void
SoTextureCoordinateElement::set4(SoState * state, SoNode * node, const int32_t numCoords, const SbVec4f * coords)
{
  inherited::set4(state, node, 0, numCoords, coords);
}

SoMultiTextureCoordinateElement::CoordType
SoTextureCoordinateElement::getType(SoState * state)
{
  return inherited::getType(state, 0);
}

const SoMultiTextureCoordinateElement *
SoTextureCoordinateElement::getInstance(SoState * state)
{
  // No unit is fixed here, so the caller must pass 0 to the returned element to read what the
  // setters above stored.
  return inherited::getInstance(state);
}
