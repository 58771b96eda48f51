#ifndef VEXA_SOINT32ELEMENT_H
#define VEXA_SOINT32ELEMENT_H

#include <Inventor/elements/SoSubElement.h>

class SoNode;

// The base of elements holding one integer (or enum) value. The static
// helpers take the concrete class's stack index; when the action does not
// enable that element, set does nothing and get answers defaultValue.
class VEXA_DLL_API SoInt32Element : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_ABSTRACT_HEADER(SoInt32Element);

public:
  static void initClass();

  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  static void set(const int stackIndex, SoState * state, SoNode * node, const int32_t value);
  static void set(const int stackIndex, SoState * state, const int32_t value);
  static int32_t get(const int stackIndex, SoState * state, const int32_t defaultValue = 0);

  // Stores the value; GL variants send it on too.
  virtual void setElt(int32_t value);

protected:
  int32_t data = 0;
};

#endif
