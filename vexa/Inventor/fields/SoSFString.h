/*
 * A single-value field of an SbString, which also takes a C string by making an SbString of it
 * first.
 */
#ifndef VEXA_SOSFSTRING_H
#define VEXA_SOSFSTRING_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFString : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFString, SbString, const SbString &);

public:
  void setValue(const char * text) { setValue(SbString(text)); }
};

#endif
