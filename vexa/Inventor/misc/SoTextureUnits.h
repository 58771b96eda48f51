#ifndef VEXA_SOTEXTUREUNITS_H
#define VEXA_SOTEXTUREUNITS_H

#include <Inventor/SbBasic.h>

// The texture units the multi-texture elements keep state for, and the GL
// side of addressing one: elements select the unit, change it and select
// unit 0 again, so that raw GL code after them always finds unit 0 active.
class VEXA_DLL_API SoTextureUnits {
public:
  enum { MAX_UNITS = 8 };

  // FALSE, with one warning from source, for a unit outside 0..MAX_UNITS-1.
  static SbBool isValid(const int unit, const char * source);
  // Makes unit the active GL texture unit; FALSE when GL has no such unit.
  static SbBool selectGL(const int unit);
  static void restoreGL();
};

#endif
