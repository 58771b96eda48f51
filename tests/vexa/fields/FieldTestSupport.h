#ifndef LORVEX_TESTS_VEXA_FIELDS_FIELDTESTSUPPORT_H
#define LORVEX_TESTS_VEXA_FIELDS_FIELDTESTSUPPORT_H

#include <Inventor/SbString.h>
#include <Inventor/SoType.h>
#include <Inventor/fields/SoMField.h>

#include <memory>
#include <string>
#include <vector>

// A field made by type name, as a file reader makes it; empty for an unknown name.
template <class Field = SoField>
std::unique_ptr<Field>
makeField(const char * typeName)
{
  return std::unique_ptr<Field>(static_cast<Field *>(SoType::fromName(typeName).createInstance()));
}

inline std::unique_ptr<SoMField>
makeList(const char * typeName)
{
  return makeField<SoMField>(typeName);
}

inline std::string
textOf(const SoField & field)
{
  SbString text;
  field.get(text);
  return text.getString();
}

// The text of every value of a list, one entry each.
inline std::vector<std::string>
entriesOf(const SoMField & list)
{
  std::vector<std::string> entries;
  SbString text;
  for (int i = 0; i < list.getNum(); ++i) {
    list.get1(i, text);
    entries.emplace_back(text.getString());
  }
  return entries;
}

#endif // LORVEX_TESTS_VEXA_FIELDS_FIELDTESTSUPPORT_H
