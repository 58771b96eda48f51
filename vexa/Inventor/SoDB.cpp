#include <Inventor/SoDB.h>

#include <Inventor/SoType.h>
#include <Inventor/details/SoDetail.h>
#include <Inventor/engines/SoEngine.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldContainer.h>
#include <Inventor/misc/SoBase.h>
#include <vx/atexit.h>

namespace {

SbBool initialized = FALSE;

} // namespace

void
SoDB::init()
{
  if (initialized) return;
  initialized = TRUE;
  initClasses();
}

void
SoDB::initClasses()
{
  // Parents before children; each initClass() is a no-op when its class
  // is registered already.
  SoType::init();
  SoBase::initClass();
  SoFieldContainer::initClass();
  SoField::initClasses();
  SoEngine::initClasses();
  SoDetail::initClasses();
}

void
SoDB::finish()
{
  if (!initialized) return;
  vx_atexit_cleanup();
  cleanUp();
  initialized = FALSE;
}

void
SoDB::cleanUp()
{
  // Last of all: the registry, with the types nobody removed.
  SoType::clean();
}

SbBool
SoDB::isInitialized()
{
  return initialized;
}

const char *
SoDB::getVersion()
{
  return "Vexa " VEXA_VERSION;
}
