#ifndef VEXA_SOBASEREFERENCE_H
#define VEXA_SOBASEREFERENCE_H

#include <Inventor/misc/SoBase.h>

class SoField;

// How node and path fields hold an object: a reference, and the field as
// its auditor, so that a change in the object notifies through the field.
class VEXA_DLL_API SoBaseReference {
public:
  // Both do nothing for NULL.
  static void hold(SoBase * base, SoField * field);
  static void release(SoBase * base, SoField * field);

  // Puts value into slot. The new object is held before the old one is let
  // go: they may be one, and letting go may destroy the old one.
  template <class Type>
  static void replace(Type *& slot, Type * value, SoField * field)
  {
    hold(value, field);
    Type * old = slot;
    slot = value;
    release(old, field);
  }
};

#endif
