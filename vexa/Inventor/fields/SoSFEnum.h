#ifndef VEXA_SOSFENUM_H
#define VEXA_SOSFENUM_H

#include <Inventor/fields/SoEnumTable.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

// An integer named by an enum table. Before setEnums() every integer is
// accepted; values without a name are written as integers.
class VEXA_DLL_API SoSFEnum : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFEnum, int, int);

public:
  // An unknown name keeps the value, with an error.
  void setValue(const SbName name);
  void operator=(const SbName name) { setValue(name); }

  void setEnums(const int num, const int * values, const SbName * names);
  int getNumEnums() const { return enums.getNumEnums(); }
  // The value of entry index, with its name; -1 when index is out of range.
  int getEnum(const int index, SbName & name) const;
  SbBool findEnumValue(const SbName & name, int & value) const { return enums.findValue(name, value); }
  SbBool findEnumName(const int value, SbName & name) const { return enums.findName(value, name); }

protected:
  SoEnumTable enums;
};

#endif
