#ifndef VEXA_SOSFBOOL_H
#define VEXA_SOSFBOOL_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFBool : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFBool, SbBool, SbBool);

public:
  // The text form shared with the list of booleans: TRUE/FALSE, or 0/1.
  static SbBool readBoolean(SoInput * in, SbBool & value);
  static void writeBoolean(SoOutput * out, SbBool value);
};

#endif
