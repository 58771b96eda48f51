/*
 * Keeps one bit per kind of property in a single word and answers whether that bit is on. Data
 * flows from the level below into a new one through push, then changes through setFlag, which
 * rewrites bits in place. The named accessors are generated by a macro and hold no logic of their
 * own. Each goes through the class's stack index, so an action without this element reads as
 * nothing overridden and drops writes.
 */
#include <Inventor/elements/SoOverrideElement.h>

SO_ELEMENT_SOURCE(SoOverrideElement)

void
SoOverrideElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoOverrideElement, SoElement);
}

void
SoOverrideElement::init(SoState *)
{
  flags = 0;
}

// Starting from the flags below is what lets an override reach nested levels. Starting from 0
// would lose it at each push.
void
SoOverrideElement::push(SoState *)
{
  flags = static_cast<const SoOverrideElement *>(getNextInStack())->flags;
}

// Compares the whole word, so a difference in one flag, even for a property the caller does not
// care about, makes the match fail.
SbBool
SoOverrideElement::matches(const SoElement * element) const
{
  return inherited::matches(element) && static_cast<const SoOverrideElement *>(element)->flags == flags;
}

// The instance is made through the runtime type, so a derived class gets a copy of its own kind.
// The flags are the only thing copied here, which is just what matches reads.
SoElement *
SoOverrideElement::copyMatchInfo() const
{
  SoOverrideElement * copy = static_cast<SoOverrideElement *>(getTypeId().createInstance());
  if (copy) copy->flags = flags;
  return copy;
}

uint32_t
SoOverrideElement::getFlags(SoState * state)
{
  const SoOverrideElement * element = static_cast<const SoOverrideElement *>(getConstElement(state, classStackIndex));
  return element ? element->flags : 0;
}

// The ternary reduces the masked word to TRUE or FALSE; without it DIFFUSE_COLOR would come back
// as 32.
SbBool
SoOverrideElement::isFlagSet(SoState * state, const uint32_t mask)
{
  return (getFlags(state) & mask) ? TRUE : FALSE;
}

// Only the bits in mask change. With flags at 33 (AMBIENT_COLOR 1 and DIFFUSE_COLOR 32), clearing
// DIFFUSE_COLOR leaves 33 & ~32 = 1.
void
SoOverrideElement::setFlag(SoState * state, const uint32_t mask, const SbBool override)
{
  SoOverrideElement * element = static_cast<SoOverrideElement *>(getElement(state, classStackIndex));
  if (!element) return;
  if (override)
    element->flags |= mask;
  else
    element->flags &= ~mask;
}

// One getter and one setter per flag, all through the two helpers above.
#define VX_OVERRIDE_ACCESSORS(_name_, _flag_)                                                      \
  SbBool SoOverrideElement::get##_name_##Override(SoState * state) { return isFlagSet(state, _flag_); } \
  void SoOverrideElement::set##_name_##Override(SoState * state, SoNode *, const SbBool override)  \
  {                                                                                                \
    setFlag(state, _flag_, override);                                                              \
  }

// A name here must agree with a getter and setter declared in the header, since the macro pastes
// it between get or set and Override.
VX_OVERRIDE_ACCESSORS(AmbientColor, AMBIENT_COLOR)
VX_OVERRIDE_ACCESSORS(ColorIndex, COLOR_INDEX)
VX_OVERRIDE_ACCESSORS(Complexity, COMPLEXITY)
VX_OVERRIDE_ACCESSORS(ComplexityType, COMPLEXITY_TYPE)
VX_OVERRIDE_ACCESSORS(CreaseAngle, CREASE_ANGLE)
VX_OVERRIDE_ACCESSORS(DiffuseColor, DIFFUSE_COLOR)
VX_OVERRIDE_ACCESSORS(DrawStyle, DRAW_STYLE)
VX_OVERRIDE_ACCESSORS(EmissiveColor, EMISSIVE_COLOR)
VX_OVERRIDE_ACCESSORS(FontName, FONT_NAME)
VX_OVERRIDE_ACCESSORS(FontSize, FONT_SIZE)
VX_OVERRIDE_ACCESSORS(LightModel, LIGHT_MODEL)
VX_OVERRIDE_ACCESSORS(LinePattern, LINE_PATTERN)
VX_OVERRIDE_ACCESSORS(LineWidth, LINE_WIDTH)
VX_OVERRIDE_ACCESSORS(MaterialBinding, MATERIAL_BINDING)
VX_OVERRIDE_ACCESSORS(PointSize, POINT_SIZE)
VX_OVERRIDE_ACCESSORS(PickStyle, PICK_STYLE)
VX_OVERRIDE_ACCESSORS(ShapeHints, SHAPE_HINTS)
VX_OVERRIDE_ACCESSORS(Shininess, SHININESS)
VX_OVERRIDE_ACCESSORS(SpecularColor, SPECULAR_COLOR)
VX_OVERRIDE_ACCESSORS(PolygonOffset, POLYGON_OFFSET)
VX_OVERRIDE_ACCESSORS(Transparency, TRANSPARENCY)
VX_OVERRIDE_ACCESSORS(TransparencyType, TRANSPARENCY_TYPE)
VX_OVERRIDE_ACCESSORS(NormalVector, NORMAL_VECTOR)
VX_OVERRIDE_ACCESSORS(NormalBinding, NORMAL_BINDING)

#undef VX_OVERRIDE_ACCESSORS
