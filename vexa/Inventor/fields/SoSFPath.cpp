/*
 * Defines a field that holds a reference to its path, so setValue(), the constructor and the
 * destructor are written out instead of taken from the value macros; readValue() stores through
 * setValue().
 */
#include <Inventor/fields/SoSFPath.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/fields/SoBaseReference.h>

SO_SFIELD_REQUIRED_SOURCE(SoSFPath)

void
SoSFPath::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFPath, SoSField);
}

SoSFPath::SoSFPath() : value(nullptr) {}

SoSFPath::~SoSFPath()
{
  destroyConnections();
  SoBaseReference::release(value, this);
}

void
SoSFPath::setValue(SoPath * newValue)
{
  SoFieldContainer * container = getContainer();
  // A refused path leaves the old one referenced and notifies nobody.
  if (container && !container->validateNewFieldValue(this, &newValue)) return;
  SoBaseReference::replace(value, newValue, this);
  valueChanged();
}

int
SoSFPath::operator==(const SoSFPath & field) const
{
  return getValue() == field.getValue();
}

SbBool
SoSFPath::readValue(SoInput * in)
{
  SoBase * base;
  if (!SoBase::readOrNull(in, base, SoPath::getClassTypeId())) return FALSE;
  setValue(static_cast<SoPath *>(base));
  return TRUE;
}

void
SoSFPath::writeValue(SoOutput * out) const
{
  SoWriteAction::writeBaseInline(out, value);
}

void
SoSFPath::countWriteRefs(SoOutput * out) const
{
  // The same call as in writeValue(), so that counting and writing meet the same path.
  SoWriteAction::writeBaseInline(out, value);
  inherited::countWriteRefs(out);
}
