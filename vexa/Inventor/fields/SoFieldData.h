#ifndef VEXA_SOFIELDDATA_H
#define VEXA_SOFIELDDATA_H

#include <Inventor/SbName.h>
#include <Inventor/SbString.h>

#include <vector>

class SoField;
class SoFieldContainer;
class SoInput;
class SoOutput;

// The catalog of a container class's fields: names and where each field
// sits relative to its container, plus the enum value names the class's
// enum fields use. A container class shares one catalog among its
// instances; a container with fields of its own (heap fields) keeps a
// catalog per instance, which the relative positions allow.
class VEXA_DLL_API SoFieldData {
public:
  SoFieldData() = default;
  SoFieldData(const SoFieldData & other) = default;
  // A copy of other, or an empty catalog for NULL.
  explicit SoFieldData(const SoFieldData * other);
  SoFieldData & operator=(const SoFieldData & other) = default;
  ~SoFieldData() = default;

  // A name already present keeps its first entry.
  void addField(SoFieldContainer * base, const char * name, const SoField * field);
  void overlay(SoFieldContainer * to, const SoFieldContainer * from, SbBool copyConnections) const;
  // The overlay of field index alone.
  void overlayField(SoFieldContainer * to, const SoFieldContainer * from, int index, SbBool copyConnections) const;

  int getNumFields() const { return static_cast<int>(fields.size()); }
  // The name of field index, the empty name when index is out of range.
  const SbName & getFieldName(int index) const;
  // NULL when index is out of range.
  SoField * getField(const SoFieldContainer * object, int index) const;
  // The index of field in object, or -1.
  int getIndex(const SoFieldContainer * object, const SoField * field) const;
  int getIndex(const SbName & name) const;

  // A value name already present for the type keeps its first value.
  void addEnumValue(const char * typeName, const char * valueName, int value);
  // The values and names in registration order; num 0 and NULL arrays for
  // an unknown type.
  void getEnumData(const char * typeName, int & num, const int *& values, const SbName *& names) const;

  // Reads "name value" pairs into object until the next token is not a
  // field name, which is left in the input. With errorOnUnknownField, such
  // a name (an identifier that is no field) fails the read. A "fields [ Type
  // name, ... ]" description is checked and sets notBuiltIn.
  SbBool read(SoInput * in, SoFieldContainer * object, SbBool errorOnUnknownField,
              SbBool & notBuiltIn) const;
  // Reads the value of the one field of that name; foundName tells whether
  // the container has it.
  SbBool read(SoInput * in, SoFieldContainer * object, const SbName & fieldName,
              SbBool & foundName) const;
  // Writes every field that should be written, one per line.
  void write(SoOutput * out, const SoFieldContainer * object) const;
  // Reads the body of a "fields [ ... ]" description, after its '['.
  SbBool readFieldDescriptions(SoInput * in, SoFieldContainer * object) const;

  SbBool isSame(const SoFieldContainer * c1, const SoFieldContainer * c2) const;

private:
  struct FieldEntry {
    SbName name;
    // Position relative to the container, in modular address arithmetic so
    // that heap fields work too.
    uintptr_t offset;
  };
  struct EnumEntry {
    SbName typeName;
    std::vector<int> values;
    std::vector<SbName> names;
  };

  std::vector<FieldEntry> fields;
  std::vector<EnumEntry> enums;
};

#endif
