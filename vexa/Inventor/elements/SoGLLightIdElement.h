#ifndef VEXA_SOGLLIGHTIDELEMENT_H
#define VEXA_SOGLLIGHTIDELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// The highest GL light in use, -1 while there is none. Each light of a GL
// render takes the next one through increment, which enables it; a pop
// disables the lights taken above the restored count.
class VEXA_DLL_API SoGLLightIdElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoGLLightIdElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

  // The index of the GL light now enabled for the caller, or -1 (with one
  // warning a traversal) when every GL light is taken or the action does
  // not enable the element.
  static int increment(SoState * state, SoNode * node);
  static int increment(SoState * state);
  static int get(SoState * state);
  static int getDefault() { return -1; }
  // GL_MAX_LIGHTS of the current context.
  static int getMaxGLSources();

private:
  SbBool warnedOfLimit = FALSE;
};

#endif
