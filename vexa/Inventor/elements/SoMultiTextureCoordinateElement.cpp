/*
 * Holds a separate record of texture coordinates for each texture unit and answers lookups in the
 * dimension the caller asks for. The setters go through getWritableUnit, which checks the unit,
 * resets its record and notes the node's id; they then fill in an array pointer or a callback.
 * Readers take the element from getInstance and call the getters on it, which return a reference
 * into the node's array when the dimension fits and otherwise convert into scratch members of the
 * element. Those members are shared by all units, so a converted result lasts only until the next
 * conversion.
 */
#include <Inventor/elements/SoMultiTextureCoordinateElement.h>

#include <Inventor/nodes/SoNode.h>

SO_ELEMENT_SOURCE(SoMultiTextureCoordinateElement)

void
SoMultiTextureCoordinateElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoMultiTextureCoordinateElement, SoElement);
}

void
SoMultiTextureCoordinateElement::init(SoState *)
{
  for (UnitData & data : units) data = UnitData();
}

void
SoMultiTextureCoordinateElement::push(SoState *)
{
  const SoMultiTextureCoordinateElement * below =
      static_cast<const SoMultiTextureCoordinateElement *>(getNextInStack());
  // This copies the array pointers and not the coordinates, so entries higher in the stack refer
  // to the same arrays as the one below.
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit) units[unit] = below->units[unit];
}

// Two elements match when each unit was set by a node with the same id; the coordinates themselves
// are not compared.
SbBool
SoMultiTextureCoordinateElement::matches(const SoElement * element) const
{
  if (!inherited::matches(element)) return FALSE;
  const SoMultiTextureCoordinateElement * other = static_cast<const SoMultiTextureCoordinateElement *>(element);
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit)
    if (other->units[unit].nodeId != units[unit].nodeId) return FALSE;
  return TRUE;
}

// The copy carries only the node ids that matches compares. Its types, counts and pointers keep
// their defaults, so it is of no use for looking up coordinates.
SoElement *
SoMultiTextureCoordinateElement::copyMatchInfo() const
{
  SoMultiTextureCoordinateElement * copy =
      static_cast<SoMultiTextureCoordinateElement *>(getTypeId().createInstance());
  if (copy)
    for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit) copy->units[unit].nodeId = units[unit].nodeId;
  return copy;
}

SoMultiTextureCoordinateElement *
SoMultiTextureCoordinateElement::getWritable(SoState * state)
{
  return static_cast<SoMultiTextureCoordinateElement *>(getElement(state, classStackIndex));
}

SoMultiTextureCoordinateElement::UnitData *
SoMultiTextureCoordinateElement::getWritableUnit(SoState * state, SoNode * node, const int unit,
                                                 const char * source)
{
  if (!SoTextureUnits::isValid(unit, source)) return nullptr;
  SoMultiTextureCoordinateElement * element = getWritable(state);
  if (!element) return nullptr;
  UnitData & data = element->units[unit];
  // Clearing the whole record first means that a unit switching from a function to an array keeps
  // no old callback, and that a setter which stops early leaves the type at NONE.
  data = UnitData();
  data.nodeId = node ? node->getNodeId() : 0;
  // The hook runs before the caller fills in the record, so an override sees the unit reset, with
  // the new node id but type NONE.
  element->unitChanged(unit);
  return &data;
}

void
SoMultiTextureCoordinateElement::unitChanged(const int)
{
}

void
SoMultiTextureCoordinateElement::setDefault(SoState * state, SoNode * node, const int unit)
{
  // The reset done while fetching the unit is all that is needed, so the result is ignored.
  getWritableUnit(state, node, unit, "SoMultiTextureCoordinateElement::setDefault");
}

void
SoMultiTextureCoordinateElement::setFunction(SoState * state, SoNode * node, const int unit,
                                             SoTextureCoordinateFunctionCB * func, void * userdata)
{
  UnitData * data = getWritableUnit(state, node, unit, "SoMultiTextureCoordinateElement::setFunction");
  // A null function leaves the unit without coordinates, though the node is still recorded as its
  // setter.
  if (!data || !func) return;
  data->type = FUNCTION;
  data->func = func;
  data->funcData = userdata;
}

void
SoMultiTextureCoordinateElement::set2(SoState * state, SoNode * node, const int unit, const int32_t numCoords,
                                      const SbVec2f * coords)
{
  UnitData * data = getWritableUnit(state, node, unit, "SoMultiTextureCoordinateElement::set2");
  if (!data) return;
  data->type = EXPLICIT;
  data->dimension = 2;
  // A null array or a negative count is stored as 0 coordinates. The getters test the index
  // against this count before they touch the pointer, so no separate null test is needed there.
  data->numCoords = coords && numCoords > 0 ? numCoords : 0;
  data->coords2 = coords;
}

void
SoMultiTextureCoordinateElement::set3(SoState * state, SoNode * node, const int unit, const int32_t numCoords,
                                      const SbVec3f * coords)
{
  UnitData * data = getWritableUnit(state, node, unit, "SoMultiTextureCoordinateElement::set3");
  if (!data) return;
  data->type = EXPLICIT;
  data->dimension = 3;
  data->numCoords = coords && numCoords > 0 ? numCoords : 0;
  data->coords3 = coords;
}

void
SoMultiTextureCoordinateElement::set4(SoState * state, SoNode * node, const int unit, const int32_t numCoords,
                                      const SbVec4f * coords)
{
  UnitData * data = getWritableUnit(state, node, unit, "SoMultiTextureCoordinateElement::set4");
  if (!data) return;
  data->type = EXPLICIT;
  data->dimension = 4;
  data->numCoords = coords && numCoords > 0 ? numCoords : 0;
  data->coords4 = coords;
}

SoMultiTextureCoordinateElement::CoordType
SoMultiTextureCoordinateElement::getType(SoState * state, const int unit)
{
  const SoMultiTextureCoordinateElement * element = getInstance(state);
  return element ? element->getType(unit) : NONE;
}

const SoMultiTextureCoordinateElement *
SoMultiTextureCoordinateElement::getInstance(SoState * state)
{
  return static_cast<const SoMultiTextureCoordinateElement *>(getConstElement(state, classStackIndex));
}

SoMultiTextureCoordinateElement::CoordType
SoMultiTextureCoordinateElement::getType(const int unit) const
{
  // The getters check the range themselves and answer quietly with NONE or 0, while the setters
  // pass their name to SoTextureUnits::isValid.
  if (unit < 0 || unit >= SoTextureUnits::MAX_UNITS) return NONE;
  return units[unit].type;
}

int32_t
SoMultiTextureCoordinateElement::getNum(const int unit) const
{
  if (unit < 0 || unit >= SoTextureUnits::MAX_UNITS) return 0;
  return units[unit].numCoords;
}

int
SoMultiTextureCoordinateElement::getDimension(const int unit) const
{
  if (unit < 0 || unit >= SoTextureUnits::MAX_UNITS) return 0;
  return units[unit].dimension;
}

// The result refers either to whatever the callback returned or to the scratch member, so copy it
// before asking for another coordinate.
const SbVec4f &
SoMultiTextureCoordinateElement::get(const int unit, const SbVec3f & point, const SbVec3f & normal) const
{
  if (getType(unit) == FUNCTION && units[unit].func) return units[unit].func(units[unit].funcData, point, normal);
  converted.setValue(0.0f, 0.0f, 0.0f, 1.0f);
  return converted;
}

SbBool
SoMultiTextureCoordinateElement::convert(const int unit, const int index) const
{
  // The fallback is written before any test, so the getters can ignore the return value and still
  // read a defined point after a failure.
  converted.setValue(0.0f, 0.0f, 0.0f, 1.0f);
  if (getType(unit) != EXPLICIT) return FALSE;
  const UnitData & data = units[unit];
  if (index < 0 || index >= data.numCoords) return FALSE;
  // The setters store no dimension but 2, 3 or 4 for explicit coordinates, so the last branch is
  // the 4D case. A 2D coordinate (0.25, 0.5) becomes (0.25, 0.5, 0, 1).
  if (data.dimension == 2)
    converted.setValue(data.coords2[index][0], data.coords2[index][1], 0.0f, 1.0f);
  else if (data.dimension == 3)
    converted.setValue(data.coords3[index][0], data.coords3[index][1], data.coords3[index][2], 1.0f);
  else
    converted = data.coords4[index];
  return TRUE;
}

const SbVec2f &
SoMultiTextureCoordinateElement::get2(const int unit, const int index) const
{
  // When the dimension already fits, the reference points into the node's own array and is not
  // disturbed by later conversions.
  if (getType(unit) == EXPLICIT && units[unit].dimension == 2 && index >= 0 && index < units[unit].numCoords)
    return units[unit].coords2[index];
  convert(unit, index);
  // Components are dropped without dividing by w: a 4D coordinate (2, 4, 6, 2) gives (2, 4), not
  // (1, 2).
  converted2.setValue(converted[0], converted[1]);
  return converted2;
}

const SbVec3f &
SoMultiTextureCoordinateElement::get3(const int unit, const int index) const
{
  if (getType(unit) == EXPLICIT && units[unit].dimension == 3 && index >= 0 && index < units[unit].numCoords)
    return units[unit].coords3[index];
  convert(unit, index);
  converted3.setValue(converted[0], converted[1], converted[2]);
  return converted3;
}

const SbVec4f &
SoMultiTextureCoordinateElement::get4(const int unit, const int index) const
{
  if (getType(unit) == EXPLICIT && units[unit].dimension == 4 && index >= 0 && index < units[unit].numCoords)
    return units[unit].coords4[index];
  // Two references obtained this way are the same object, so both show the coordinate converted
  // last.
  convert(unit, index);
  return converted;
}
