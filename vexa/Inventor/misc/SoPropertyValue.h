#ifndef VEXA_SOPROPERTYVALUE_H
#define VEXA_SOPROPERTYVALUE_H

#include <Inventor/SbBasic.h>

class SoField;
class SoNode;
class SoSFEnum;
class SoState;

// What property nodes ask of each field before they set an element from it.
class VEXA_DLL_API SoPropertyValue {
public:
  typedef SbBool OverrideGetter(SoState * state);
  typedef void OverrideSetter(SoState * state, SoNode * node, const SbBool override);

  // TRUE when the field takes part: not ignored, not empty (a multiple-value
  // field), and its kind not overridden by an earlier node.
  static SbBool isSettable(const SoField & field, SoState * state, OverrideGetter * overridden);
  // After node set an element: an overriding node keeps later nodes of its
  // kind from changing it.
  static void markOverride(SoNode * node, SoState * state, OverrideSetter * setOverride);
  // TRUE when the enum's value lies in first..last; a value outside, which
  // a file can hold as an integer, is refused with a warning from source
  // naming the field and what its values are.
  static SbBool isInRange(const SoSFEnum & field, int first, int last, const char * source, const char * fieldName,
                          const char * kind);
};

#endif
