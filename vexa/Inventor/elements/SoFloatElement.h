#ifndef VEXA_SOFLOATELEMENT_H
#define VEXA_SOFLOATELEMENT_H

#include <Inventor/elements/SoSubElement.h>

class SoNode;

// The base of elements holding one float value. The static
// helpers take the concrete class's stack index; when the action does not
// enable that element, set does nothing and get answers defaultValue.
class VEXA_DLL_API SoFloatElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_ABSTRACT_HEADER(SoFloatElement);

public:
  static void initClass();

  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  static void set(const int stackIndex, SoState * state, SoNode * node, const float value);
  static void set(const int stackIndex, SoState * state, const float value);
  static float get(const int stackIndex, SoState * state, const float defaultValue = 0.0f);

  // Stores the value; GL variants send it on too.
  virtual void setElt(float value);

protected:
  float data = 0.0f;
};

#endif
