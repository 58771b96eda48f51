#ifndef VEXA_SONODEKIT_H
#define VEXA_SONODEKIT_H

#include <Inventor/SbBasic.h>

// Registers the nodekit classes (SoDB::init does so too); repeated calls
// do nothing.
class VEXA_DLL_API SoNodeKit {
public:
  static void init();

private:
  SoNodeKit() = delete;
};

#endif
