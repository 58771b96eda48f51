#ifndef VEXA_SOENUMTABLE_H
#define VEXA_SOENUMTABLE_H

#include <Inventor/SbName.h>

#include <vector>

class SoInput;
class SoOutput;

// The names of the values of an enum field, and their text form: a value is
// written by its name, or as an integer when it has none; an integer is read
// for any value, a name only when the table knows it.
class VEXA_DLL_API SoEnumTable {
public:
  void setEnums(const int num, const int * values, const SbName * names);
  int getNumEnums() const { return static_cast<int>(values.size()); }
  // The value of entry index; FALSE when index is out of range.
  SbBool getEnum(const int index, int & value, SbName & name) const;
  // FALSE when no value is registered yet: then any integer is fine.
  SbBool hasEnums() const { return !values.empty(); }

  SbBool findValue(const SbName & name, int & value) const;
  SbBool findName(const int value, SbName & name) const;

  SbBool readValue(SoInput * in, int & value) const;
  void writeValue(SoOutput * out, const int value) const;

private:
  std::vector<int> values;
  std::vector<SbName> names;
};

#endif
