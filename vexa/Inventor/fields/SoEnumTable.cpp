/*
 * Keeps values and names as parallel vectors, where one index gives a value and its name. setEnums
 * replaces both together, and the text functions rest on the linear searches.
 */
#include <Inventor/fields/SoEnumTable.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

// No entries or a NULL array leaves the table empty.
void
SoEnumTable::setEnums(const int num, const int * newValues, const SbName * newNames)
{
  values.clear();
  names.clear();
  if (num <= 0 || !newValues || !newNames) return;
  values.assign(newValues, newValues + num);
  names.assign(newNames, newNames + num);
}

SbBool
SoEnumTable::getEnum(const int index, int & value, SbName & name) const
{
  if (index < 0 || index >= getNumEnums()) return FALSE;
  value = values[static_cast<size_t>(index)];
  name = names[static_cast<size_t>(index)];
  return TRUE;
}

// The first match wins when a name occurs twice; value is untouched on FALSE.
SbBool
SoEnumTable::findValue(const SbName & name, int & value) const
{
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      value = values[i];
      return TRUE;
    }
  }
  return FALSE;
}

SbBool
SoEnumTable::findName(const int value, SbName & name) const
{
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == value) {
      name = names[i];
      return TRUE;
    }
  }
  return FALSE;
}

SbBool
SoEnumTable::readValue(SoInput * in, int & value) const
{
  char c;
  if (!in->read(c)) return FALSE;
  in->putBack(c);
  // The first character decides: "-3" is read as an integer without a look at the table, other
  // text must be a known name.
  if ((c >= '0' && c <= '9') || c == '-' || c == '+') return in->read(value);
  SbName name;
  if (!in->read(name, TRUE)) return FALSE;
  return findValue(name, value);
}

void
SoEnumTable::writeValue(SoOutput * out, const int value) const
{
  SbName name;
  if (findName(value, name))
    out->write(name.getString());
  else
    out->write(value);
}
