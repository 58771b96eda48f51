#ifndef VEXA_SOUNITSELEMENT_H
#define VEXA_SOUNITSELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// The units of length the coordinates below are in (SoUnits' values);
// metres until an SoUnits says otherwise.
class VEXA_DLL_API SoUnitsElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoUnitsElement);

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

  static void initClass();
  void init(SoState * state) override;
  static void set(SoState * state, SoNode * node, const Units units);
  static Units get(SoState * state);
  static Units getDefault() { return METERS; }
  // The length of one unit in metres (1 for values out of range).
  static float toMeters(int units);
};

#endif
