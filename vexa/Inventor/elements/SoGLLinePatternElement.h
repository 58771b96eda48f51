#ifndef VEXA_SOGLLINEPATTERNELEMENT_H
#define VEXA_SOGLLINEPATTERNELEMENT_H

#include <Inventor/elements/SoLinePatternElement.h>

// Sets GL's line stipple with the value; a solid pattern switches stippling off.
class VEXA_DLL_API SoGLLinePatternElement : public SoLinePatternElement {
  typedef SoLinePatternElement inherited;
  SO_ELEMENT_HEADER(SoGLLinePatternElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;
  void setElt(int32_t value) override;

private:
  void send() const;
};

#endif
