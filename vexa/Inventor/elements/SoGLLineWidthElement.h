#ifndef VEXA_SOGLLINEWIDTHELEMENT_H
#define VEXA_SOGLLINEWIDTHELEMENT_H

#include <Inventor/elements/SoLineWidthElement.h>

// Sets GL's line width with the value; 0 (or less) gives GL's default of 1.
class VEXA_DLL_API SoGLLineWidthElement : public SoLineWidthElement {
  typedef SoLineWidthElement inherited;
  SO_ELEMENT_HEADER(SoGLLineWidthElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;
  void setElt(float value) override;

private:
  void send() const;
};

#endif
