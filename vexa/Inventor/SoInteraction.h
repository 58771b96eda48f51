#ifndef VEXA_SOINTERACTION_H
#define VEXA_SOINTERACTION_H

#include <Inventor/SbBasic.h>

// Registers the nodekits and the interaction classes (SoDB::init does so
// too); repeated calls do nothing.
class VEXA_DLL_API SoInteraction {
public:
  static void init();

private:
  SoInteraction() = delete;
};

#endif
