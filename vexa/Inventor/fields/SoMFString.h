/*
 * A multiple-value field of SbString that also accepts C strings, each turned into a temporary
 * SbString before the main setter is called.
 */
#ifndef VEXA_SOMFSTRING_H
#define VEXA_SOMFSTRING_H

#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFString : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFString, SbString, const SbString &);

public:
  void setValue(const char * text) { setValue(SbString(text)); }
  void set1Value(const int index, const char * text) { set1Value(index, SbString(text)); }
};

#endif
