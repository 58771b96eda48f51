#ifndef VEXA_SOSFNAME_H
#define VEXA_SOSFNAME_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFName : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFName, SbName, const SbName &);

public:
  void setValue(const char * name) { setValue(SbName(name)); }

  // The text form shared with the list of names: an identifier as it is,
  // any other name quoted.
  static SbBool readName(SoInput * in, SbName & name);
  static void writeName(SoOutput * out, const SbName & name);
};

#endif
