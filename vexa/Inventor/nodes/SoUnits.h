#ifndef VEXA_SOUNITS_H
#define VEXA_SOUNITS_H

#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoTransformation.h>

class SoState;

// The units of length of what follows: it scales by the ratio of its units
// to those in force (metres at first), in every action and in get-matrix.
class VEXA_DLL_API SoUnits : public SoTransformation {
  typedef SoTransformation inherited;
  SO_NODE_HEADER(SoUnits);

public:
  enum Units {
    METERS = SoUnitsElement::METERS,
    CENTIMETERS = SoUnitsElement::CENTIMETERS,
    MILLIMETERS = SoUnitsElement::MILLIMETERS,
    MICROMETERS = SoUnitsElement::MICROMETERS,
    MICRONS = SoUnitsElement::MICRONS,
    NANOMETERS = SoUnitsElement::NANOMETERS,
    ANGSTROMS = SoUnitsElement::ANGSTROMS,
    KILOMETERS = SoUnitsElement::KILOMETERS,
    FEET = SoUnitsElement::FEET,
    INCHES = SoUnitsElement::INCHES,
    POINTS = SoUnitsElement::POINTS,
    YARDS = SoUnitsElement::YARDS,
    MILES = SoUnitsElement::MILES,
    NAUTICAL_MILES = SoUnitsElement::NAUTICAL_MILES
  };

  SoSFEnum units;

  static void initClass();
  SoUnits();

  void doAction(SoAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoUnits() override;

private:
  // The factor from the units in force to this node's, which it then sets.
  float switchUnits(SoState * state);
};

#endif
