#ifndef VEXA_SOLINEPATTERNELEMENT_H
#define VEXA_SOLINEPATTERNELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// The 16-bit stipple pattern of lines; 0xffff is solid. This class holds
// the value only; the GL variant sets the stipple.
class VEXA_DLL_API SoLinePatternElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoLinePatternElement);

public:
  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const int32_t pattern);
  static void set(SoState * state, const int32_t pattern);
  static int32_t get(SoState * state);
  static int32_t getDefault() { return 0xffff; }
};

#endif
