/*
 * Scales the geometry that follows a units node when its unit differs from the one in force. Both
 * entry points, doAction for a model matrix kept in the state and getMatrix for the get-matrix
 * action, take their factor from switchUnits. That call also records the new unit in the state, so
 * a second call there would answer 1.
 */
#include <Inventor/nodes/SoUnits.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/misc/SoState.h>

SO_NODE_SOURCE(SoUnits)

void
SoUnits::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoUnits, SoTransformation, "Transformation");
}

SoUnits::SoUnits()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoUnits);
  SO_NODE_ADD_FIELD(units, (METERS));
  SO_NODE_DEFINE_ENUM_VALUE(Units, METERS);
  SO_NODE_DEFINE_ENUM_VALUE(Units, CENTIMETERS);
  SO_NODE_DEFINE_ENUM_VALUE(Units, MILLIMETERS);
  SO_NODE_DEFINE_ENUM_VALUE(Units, MICROMETERS);
  SO_NODE_DEFINE_ENUM_VALUE(Units, MICRONS);
  SO_NODE_DEFINE_ENUM_VALUE(Units, NANOMETERS);
  SO_NODE_DEFINE_ENUM_VALUE(Units, ANGSTROMS);
  SO_NODE_DEFINE_ENUM_VALUE(Units, KILOMETERS);
  SO_NODE_DEFINE_ENUM_VALUE(Units, FEET);
  SO_NODE_DEFINE_ENUM_VALUE(Units, INCHES);
  SO_NODE_DEFINE_ENUM_VALUE(Units, POINTS);
  SO_NODE_DEFINE_ENUM_VALUE(Units, YARDS);
  SO_NODE_DEFINE_ENUM_VALUE(Units, MILES);
  SO_NODE_DEFINE_ENUM_VALUE(Units, NAUTICAL_MILES);
  SO_NODE_SET_SF_ENUM_TYPE(units, Units);
}

SoUnits::~SoUnits() = default;

float
SoUnits::switchUnits(SoState * state)
{
  if (units.isIgnored()) return 1.0f;
  // Read before the set below, which replaces the unit the ratio divides by. Centimetres after
  // metres give 0.01 / 1 = 0.01; millimetres inside those give 0.001 / 0.01 = 0.1, so the scales
  // multiply up to 0.001.
  const int current = SoUnitsElement::get(state);
  const int wanted = units.getValue();
  if (wanted == current) return 1.0f;
  SoUnitsElement::set(state, this, static_cast<SoUnitsElement::Units>(wanted));
  return SoUnitsElement::toMeters(wanted) / SoUnitsElement::toMeters(current);
}

void
SoUnits::doAction(SoAction * action)
{
  SoState * state = action->getState();
  const float factor = switchUnits(state);
  if (factor != 1.0f) SoModelMatrixElement::scaleBy(state, this, SbVec3f(factor, factor, factor));
}

void
SoUnits::getMatrix(SoGetMatrixAction * action)
{
  const float factor = switchUnits(action->getState());
  if (factor == 1.0f) return;
  SbMatrix matrix;
  matrix.setScale(factor);
  // Goes through accumulate because this action keeps an inverse that must follow the matrix.
  accumulate(action, matrix);
}
