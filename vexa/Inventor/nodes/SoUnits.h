#ifndef VEXA_SOUNITS_H
#define VEXA_SOUNITS_H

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
    METERS,
    CENTIMETERS,
    MILLIMETERS,
    MICROMETERS,
    MICRONS,
    NANOMETERS,
    ANGSTROMS,
    KILOMETERS,
    FEET,
    INCHES,
    POINTS,
    YARDS,
    MILES,
    NAUTICAL_MILES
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
