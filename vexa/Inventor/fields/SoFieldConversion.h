#ifndef VEXA_SOFIELDCONVERSION_H
#define VEXA_SOFIELDCONVERSION_H

#include <Inventor/SoType.h>

class SoField;

// Writes the value of from into to, a field of another type. Called while a
// slave fetches its master's value, so to does not notify.
typedef void SoFieldConvertFunc(const SoField * from, SoField * to);

// The conversions a connection between fields of different types uses.
// getConverter() looks, in order, for: a converter registered for the exact
// pair; a numeric conversion when both types are numeric kinds (single or
// multiple, through double); an SFTrigger on either side, where the slave
// only hears the change; the same kind in single and multiple form ("SFx"
// and "MFx") via the text of one value; text, when either side is SFString
// or MFString (a list side converts value by value). A multiple master with
// no values leaves a single slave as it is.
class VEXA_DLL_API SoFieldConversion {
public:
  // Registers the built-in conversions; the list in its body is the place
  // to add more.
  static void initClass();

  // Registers (or replaces) the converter for the pair.
  static void addConverter(const SoType from, const SoType to, SoFieldConvertFunc * function);
  // NULL when the types cannot be converted.
  static SoFieldConvertFunc * getConverter(const SoType from, const SoType to);

  // A numeric kind: its values read and written as doubles (index 0 for a
  // single field; setting an index of a multiple field grows it).
  typedef double NumericGetFunc(const SoField * field, int index);
  typedef void NumericSetFunc(SoField * field, int index, double value);
  static void addNumericType(const SoType type, NumericGetFunc * get, NumericSetFunc * set);
  static SbBool isNumericType(const SoType type);

private:
  static void cleanClass();
};

#endif
