#ifndef VEXA_SOSFNAME_H
#define VEXA_SOSFNAME_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFName : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFName, SbName, const SbName &);

public:
  void setValue(const char * name) { setValue(SbName(name)); }
};

#endif
