#ifndef VEXA_SOSWITCHELEMENT_H
#define VEXA_SOSWITCHELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// The child index that switches whose whichChild is INHERIT follow (-1: none).
class VEXA_DLL_API SoSwitchElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoSwitchElement);

public:
  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const int32_t index);
  static void set(SoState * state, const int32_t index);
  static int32_t get(SoState * state);
  static int32_t getDefault() { return -1; }
};

#endif
