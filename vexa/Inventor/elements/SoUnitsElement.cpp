/*
 * Keeps the current length unit as an integer in the traversal state and turns unit values into
 * metres through a table.
 */
#include <Inventor/elements/SoUnitsElement.h>

SO_ELEMENT_SOURCE(SoUnitsElement)

void
SoUnitsElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoUnitsElement, SoInt32Element);
}

void
SoUnitsElement::init(SoState *)
{
  data = getDefault();
}

void
SoUnitsElement::set(SoState * state, SoNode * node, const Units units)
{
  SoInt32Element::set(classStackIndex, state, node, units);
}

SoUnitsElement::Units
SoUnitsElement::get(SoState * state)
{
  return static_cast<Units>(SoInt32Element::get(classStackIndex, state, getDefault()));
}

float
SoUnitsElement::toMeters(const int units)
{
  // Indexed by Units, so the entries must keep the enum's order: POINTS is 10 and picks 0.0254 /
  // 72, about 0.000353. A unit without an entry would count as metres.
  static const float meters[] = {1.0f,   0.01f,    0.001f, 1e-6f,   1e-6f,     1e-9f,    1e-10f,
                                 1000.0f, 0.3048f, 0.0254f, 0.0254f / 72.0f, 0.9144f, 1609.344f, 1852.0f};
  const int count = static_cast<int>(sizeof(meters) / sizeof(meters[0]));
  return units >= 0 && units < count ? meters[units] : 1.0f;
}
