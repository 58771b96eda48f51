/*
 * Registers the root detail type and the concrete types below it, and removes the root again on
 * cleanup so that initialization can be repeated.
 */
#include <Inventor/details/SoDetail.h>

#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoNodeKitDetail.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/details/SoTextDetail.h>
#include <vx/atexit.h>

SoType SoDetail::classTypeId;

SoType
SoDetail::getClassTypeId()
{
  return classTypeId;
}

SbBool
SoDetail::isOfType(SoType type) const
{
  return getTypeId().isDerivedFrom(type);
}

void
SoDetail::initClass()
{
  // A call while the type is registered returns here, so neither the type nor the cleanup is
  // registered twice; atexit_cleanup resets classTypeId to bad, which opens this path again.
  if (!classTypeId.isBad()) return;
  SoType::init();
  classTypeId = SoType::createType(SoType::badType(), "Detail");
  vx_vexa_atexit_static_internal(&SoDetail::atexit_cleanup);
}

void
SoDetail::initClasses()
{
  // The one list of detail classes: parents before children.
  SoDetail::initClass();
  SoPointDetail::initClass();
  SoLineDetail::initClass();
  SoFaceDetail::initClass();
  SoTextDetail::initClass();
  SoNodeKitDetail::initClass();
}

void
SoDetail::atexit_cleanup()
{
  SoType::removeType(classTypeId.getName());
  classTypeId = SoType::badType();
}
