#ifndef VEXA_SOGLPOINTSIZEELEMENT_H
#define VEXA_SOGLPOINTSIZEELEMENT_H

#include <Inventor/elements/SoPointSizeElement.h>

// Sets GL's point size with the value; 0 (or less) gives GL's default of 1.
class VEXA_DLL_API SoGLPointSizeElement : public SoPointSizeElement {
  typedef SoPointSizeElement inherited;
  SO_ELEMENT_HEADER(SoGLPointSizeElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;
  void setElt(float value) override;

private:
  void send() const;
};

#endif
