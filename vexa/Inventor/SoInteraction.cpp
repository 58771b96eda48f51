#include <Inventor/SoInteraction.h>

#include <Inventor/nodekits/SoNodeKit.h>

void
SoInteraction::init()
{
  // SoDB::init(), through SoNodeKit::init(), registers every Vexa class,
  // the interaction kits among them.
  SoNodeKit::init();
}
