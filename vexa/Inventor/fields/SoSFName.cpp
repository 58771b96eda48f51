/*
 * Builds the name field from the shared macros; its text goes through two static helpers, of which
 * the writer chooses between a bare word and a string.
 */
#include <Inventor/fields/SoSFName.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_SFIELD_SOURCE(SoSFName, SbName, const SbName &)

void
SoSFName::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFName, SoSField);
}

SbBool
SoSFName::readValue(SoInput * in)
{
  return readName(in, value);
}

void
SoSFName::writeValue(SoOutput * out) const
{
  writeName(out, value);
}

SbBool
SoSFName::readName(SoInput * in, SbName & name)
{
  // Read as a string, a bare word ends at the commas and brackets of lists.
  SbString text;
  if (!in->read(text)) return FALSE;
  name = SbName(text);
  return TRUE;
}

void
SoSFName::writeName(SoOutput * out, const SbName & name)
{
  const char * text = name.getString();
  // The first character has a stricter test than the rest: "2D" fails here and "a b" at the blank,
  // so both are written as strings.
  SbBool identifier = SbName::isIdentStartChar(text[0]);
  for (const char * c = text; identifier && *c; ++c) identifier = SbName::isIdentChar(*c);
  if (identifier)
    out->write(text);
  else
    out->write(SbString(text));
}
