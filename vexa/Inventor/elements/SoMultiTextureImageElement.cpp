/*
 * Records which image each texture unit uses and how it is wrapped and blended, without copying
 * any pixels. Writers go through getWritable, which resets the unit and notes the node before set
 * fills in the new values. Readers go through getUnit, which gives null for a unit out of range or
 * a missing element, and each getter then answers with the same default that a reset unit holds.
 */
#include <Inventor/elements/SoMultiTextureImageElement.h>

#include <Inventor/nodes/SoNode.h>

SO_ELEMENT_SOURCE(SoMultiTextureImageElement)

void
SoMultiTextureImageElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoMultiTextureImageElement, SoElement);
}

void
SoMultiTextureImageElement::init(SoState *)
{
  for (UnitData & data : units) data = UnitData();
}

void
SoMultiTextureImageElement::push(SoState *)
{
  const SoMultiTextureImageElement * below = static_cast<const SoMultiTextureImageElement *>(getNextInStack());
  // Only the pixel pointer is copied, so both entries refer to the setter's one image.
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit) units[unit] = below->units[unit];
}

SbBool
SoMultiTextureImageElement::matches(const SoElement * element) const
{
  // Images are compared by the id of the node that set them, unit by unit, and never by their
  // pixels.
  if (!inherited::matches(element)) return FALSE;
  const SoMultiTextureImageElement * other = static_cast<const SoMultiTextureImageElement *>(element);
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit)
    if (other->units[unit].nodeId != units[unit].nodeId) return FALSE;
  return TRUE;
}

SoElement *
SoMultiTextureImageElement::copyMatchInfo() const
{
  // The copy holds node ids alone; its images stay empty because matches does not look at them.
  SoMultiTextureImageElement * copy = static_cast<SoMultiTextureImageElement *>(getTypeId().createInstance());
  if (copy)
    for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit) copy->units[unit].nodeId = units[unit].nodeId;
  return copy;
}

SoMultiTextureImageElement *
SoMultiTextureImageElement::getWritable(SoState * state, SoNode * node, const int unit, const char * source)
{
  if (!SoTextureUnits::isValid(unit, source)) return nullptr;
  SoMultiTextureImageElement * element = static_cast<SoMultiTextureImageElement *>(getElement(state, classStackIndex));
  if (!element) return nullptr;
  UnitData & data = element->units[unit];
  // Starting from an empty record keeps the size and pixels of an earlier node from showing
  // through when the new image is rejected.
  data = UnitData();
  data.nodeId = node ? node->getNodeId() : 0;
  return element;
}

const SoMultiTextureImageElement *
SoMultiTextureImageElement::getInstance(SoState * state)
{
  return static_cast<const SoMultiTextureImageElement *>(getConstElement(state, classStackIndex));
}

const SoMultiTextureImageElement::UnitData *
SoMultiTextureImageElement::getUnit(SoState * state, const int unit)
{
  if (unit < 0 || unit >= SoTextureUnits::MAX_UNITS) return nullptr;
  const SoMultiTextureImageElement * element = getInstance(state);
  return element ? &element->units[unit] : nullptr;
}

void
SoMultiTextureImageElement::set(SoState * state, SoNode * node, const int unit, const SbVec2s & size,
                                const int numComponents, const unsigned char * bytes, const Wrap wrapS,
                                const Wrap wrapT, const Model model, const SbColor & blendColor)
{
  SoMultiTextureImageElement * element = getWritable(state, node, unit, "SoMultiTextureImageElement::set");
  if (!element) return;
  UnitData & data = element->units[unit];
  // Size, component count and pixels are stored together or not at all. An image of size (0, 64)
  // or with 5 components leaves the unit with size (0, 0), 0 components and null pixels, while the
  // wrapping, model and blend colour are still taken over.
  const bool valid = bytes && size[0] > 0 && size[1] > 0 && numComponents >= 1 && numComponents <= 4;
  if (valid) {
    data.size = size;
    data.numComponents = numComponents;
    data.bytes = bytes;
  }
  data.wrapS = wrapS;
  data.wrapT = wrapT;
  data.model = model;
  data.blendColor = blendColor;
}

void
SoMultiTextureImageElement::setDefault(SoState * state, SoNode * node, const int unit)
{
  // getWritable has already emptied the unit and recorded the node, so nothing is left to store.
  getWritable(state, node, unit, "SoMultiTextureImageElement::setDefault");
}

const unsigned char *
SoMultiTextureImageElement::getImage(SoState * state, SbVec2s & size, int & numComponents)
{
  return getImage(state, 0, size, numComponents);
}

const unsigned char *
SoMultiTextureImageElement::getImage(SoState * state, const int unit, SbVec2s & size, int & numComponents)
{
  const UnitData * data = getUnit(state, unit);
  // Both outputs are written in every case, so callers need not initialise them; a null result
  // comes with size (0, 0) and 0 components.
  size = data ? data->size : SbVec2s(0, 0);
  numComponents = data ? data->numComponents : 0;
  return data ? data->bytes : nullptr;
}

SoMultiTextureImageElement::Model
SoMultiTextureImageElement::getModel(SoState * state, const int unit)
{
  const UnitData * data = getUnit(state, unit);
  // This is the value a reset unit holds too, so callers cannot tell a missing element from an
  // unset unit.
  return data ? data->model : getDefaultModel();
}

SbColor
SoMultiTextureImageElement::getBlendColor(SoState * state, const int unit)
{
  const UnitData * data = getUnit(state, unit);
  return data ? data->blendColor : SbColor(0.0f, 0.0f, 0.0f);
}

SoMultiTextureImageElement::Wrap
SoMultiTextureImageElement::getWrapS(SoState * state, const int unit)
{
  const UnitData * data = getUnit(state, unit);
  return data ? data->wrapS : REPEAT;
}

SoMultiTextureImageElement::Wrap
SoMultiTextureImageElement::getWrapT(SoState * state, const int unit)
{
  const UnitData * data = getUnit(state, unit);
  return data ? data->wrapT : REPEAT;
}

SbBool
SoMultiTextureImageElement::containsTransparency(SoState * state)
{
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit) {
    const UnitData * data = getUnit(state, unit);
    // Two components mean luminance with alpha and four mean RGB with alpha. The count alone
    // decides, so a four-component image whose pixels are all opaque still answers TRUE. Whether
    // texturing is enabled on the unit plays no part.
    if (data && data->bytes && (data->numComponents == 2 || data->numComponents == 4)) return TRUE;
  }
  return FALSE;
}
