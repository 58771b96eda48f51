#include <Inventor/nodekits/SoNodeKit.h>

#include <Inventor/SoDB.h>

void
SoNodeKit::init()
{
  // SoDB::init() registers every Vexa class, the kits among them, and does
  // nothing when it has run already.
  SoDB::init();
}
