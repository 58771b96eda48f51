/*
 * Declares a list of names; the inline setters wrap a C string in an SbName and call the setters
 * that the field macro declares.
 */
#ifndef VEXA_SOMFNAME_H
#define VEXA_SOMFNAME_H

#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFName : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFName, SbName, const SbName &);

public:
  void setValue(const char * name) { setValue(SbName(name)); }
  void set1Value(const int index, const char * name) { set1Value(index, SbName(name)); }
  void setValues(const int start, const int num, const char * names[]);
};

#endif
