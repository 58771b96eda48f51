/*
 * Registers the parent type of the single-value fields, without a function to create instances;
 * initClass() brings up SoField first and may be repeated.
 */
#include <Inventor/fields/SoSField.h>

#include <vx/atexit.h>

SoType SoSField::classTypeId;

void
SoSField::initClass()
{
  if (!classTypeId.isBad()) return;
  SoField::initClass();
  classTypeId = SoType::createType(SoField::getClassTypeId(), "SField");
  vx_vexa_atexit_static_internal([] { classTypeId = SoType::badType(); });
}

SoType
SoSField::getClassTypeId()
{
  return classTypeId;
}

SoSField::SoSField() = default;

SoSField::~SoSField() = default;
