/*
 * Defines a field without a value: assigning it only notifies, comparing gives equal, and reading
 * or writing leaves the stream alone.
 */
#include <Inventor/fields/SoSFTrigger.h>

SO_FIELD_INTERNAL_TYPE_SOURCE(SoSFTrigger)
SO_FIELD_INTERNAL_COPY_SOURCE(SoSFTrigger)
SO_SFIELD_CONSTRUCTOR_SOURCE(SoSFTrigger)

void
SoSFTrigger::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFTrigger, SoSField);
}

const SoSFTrigger &
SoSFTrigger::operator=(const SoSFTrigger &)
{
  touch();
  return *this;
}

int
SoSFTrigger::operator==(const SoSFTrigger &) const
{
  return TRUE;
}

SbBool
SoSFTrigger::readValue(SoInput *)
{
  return TRUE;
}

void
SoSFTrigger::writeValue(SoOutput *) const
{
}
