/*
 * Stores a list of integers that an enum table gives names to. Setters taking a name look it up
 * first and then use the integer setters, and the table also handles the text of each value.
 */
#include <Inventor/fields/SoMFEnum.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_MFIELD_SOURCE(SoMFEnum, int, int)

void
SoMFEnum::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFEnum, SoMField);
}

void
SoMFEnum::setValue(const SbName name)
{
  int found;
  // The lookup comes before any change, which is why an unknown name leaves the list untouched.
  if (!enums.findValue(name, found)) {
    SoDebugError::post("SoMFEnum::setValue", "unknown enum value \"%s\"", name.getString());
    return;
  }
  setValue(found);
}

void
SoMFEnum::set1Value(const int index, const SbName name)
{
  int found;
  if (!enums.findValue(name, found)) {
    SoDebugError::post("SoMFEnum::set1Value", "unknown enum value \"%s\"", name.getString());
    return;
  }
  set1Value(index, found);
}

void
SoMFEnum::setEnums(const int num, const int * values, const SbName * names)
{
  enums.setEnums(num, values, names);
}

// index counts entries of the enum table, not values of the field; -1 is returned when the table
// has no such entry.
int
SoMFEnum::getEnum(const int index, SbName & name) const
{
  int found;
  return enums.getEnum(index, found, name) ? found : -1;
}

SbBool
SoMFEnum::read1Value(SoInput * in, int index)
{
  return enums.readValue(in, values[index]);
}

void
SoMFEnum::write1Value(SoOutput * out, int index) const
{
  enums.writeValue(out, values[index]);
}
