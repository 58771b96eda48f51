/*
 * Stores an integer and leaves names to the enum table: lookups by name or index, and the text
 * form, all go through it.
 */
#include <Inventor/fields/SoSFEnum.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_SFIELD_SOURCE(SoSFEnum, int, int)

void
SoSFEnum::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFEnum, SoSField);
}

void
SoSFEnum::setValue(const SbName name)
{
  int found;
  if (!enums.findValue(name, found)) {
    SoDebugError::post("SoSFEnum::setValue", "unknown enum value \"%s\"", name.getString());
    return;
  }
  // The integer overload does the storing, so a name and its number take the same path from here.
  setValue(found);
}

void
SoSFEnum::setEnums(const int num, const int * values, const SbName * names)
{
  // Only the table changes; the stored value stays, even if the new table does not name it.
  enums.setEnums(num, values, names);
}

int
SoSFEnum::getEnum(const int index, SbName & name) const
{
  int found;
  return enums.getEnum(index, found, name) ? found : -1;
}

SbBool
SoSFEnum::readValue(SoInput * in)
{
  return enums.readValue(in, value);
}

void
SoSFEnum::writeValue(SoOutput * out) const
{
  enums.writeValue(out, value);
}
