/*
 * Holds a boolean and converts it to and from text. The conversion lives in two static methods,
 * which take the value as an argument and so work without a field.
 */
#include <Inventor/fields/SoSFBool.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_SFIELD_SOURCE(SoSFBool, SbBool, SbBool)

void
SoSFBool::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFBool, SoSField);
}

SbBool
SoSFBool::readValue(SoInput * in)
{
  return readBoolean(in, value);
}

void
SoSFBool::writeValue(SoOutput * out) const
{
  writeBoolean(out, value);
}

SbBool
SoSFBool::readBoolean(SoInput * in, SbBool & result)
{
  char c;
  if (!in->read(c)) return FALSE;
  in->putBack(c);
  // A leading digit selects the numeric form, where only 0 and 1 pass; 2 is refused instead of
  // counting as true.
  if (c >= '0' && c <= '9') {
    int number;
    if (!in->read(number) || (number != 0 && number != 1)) return FALSE;
    result = number ? TRUE : FALSE;
    return TRUE;
  }
  SbName name;
  if (!in->read(name, TRUE)) return FALSE;
  // The comparison is exact, so "true" in lower case fails.
  if (name == "TRUE") {
    result = TRUE;
    return TRUE;
  }
  if (name == "FALSE") {
    result = FALSE;
    return TRUE;
  }
  return FALSE;
}

void
SoSFBool::writeBoolean(SoOutput * out, SbBool boolean)
{
  out->write(boolean ? "TRUE" : "FALSE");
}
