#ifndef VEXA_SOMFENUM_H
#define VEXA_SOMFENUM_H

#include <Inventor/fields/SoEnumTable.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

// A list of integers named by one enum table, with SoSFEnum's text form.
class VEXA_DLL_API SoMFEnum : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFEnum, int, int);

public:
  // An unknown name keeps the values, with an error.
  void setValue(const SbName name);
  void set1Value(const int index, const SbName name);

  void setEnums(const int num, const int * values, const SbName * names);
  int getNumEnums() const { return enums.getNumEnums(); }
  int getEnum(const int index, SbName & name) const;
  SbBool findEnumValue(const SbName & name, int & value) const { return enums.findValue(name, value); }
  SbBool findEnumName(const int value, SbName & name) const { return enums.findName(value, name); }

protected:
  SoEnumTable enums;
};

#endif
