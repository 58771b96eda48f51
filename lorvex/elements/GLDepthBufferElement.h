#ifndef LORVEX_GLDEPTHBUFFERELEMENT_H
#define LORVEX_GLDEPTHBUFFERELEMENT_H

#include <Inventor/elements/SoSubElement.h>
#include <lorvex/LorvexBasic.h>

// Whether depth testing is on and its comparison, kept equal in GL as the
// state is set, pushed and popped. Only GL rendering enables it; every such
// traversal starts with depth testing on and GL_LEQUAL.
class LORVEX_DLL_API GLDepthBufferElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(GLDepthBufferElement);

public:
  // The GL comparison of each value: GL_NEVER, GL_ALWAYS, GL_LESS, ...
  enum Func { NEVER = 0, ALWAYS = 1, LESS = 2, LEQUAL = 3, EQUAL = 4, GEQUAL = 5, GREATER = 6, NOTEQUAL = 7 };

  static void initClass();

  // Sends nothing to GL when the pair is the current one.
  static void set(SoState * state, const Func func, const SbBool enable);
  // The current pair; on and LEQUAL where the action does not enable the
  // element.
  static void get(SoState * state, Func & func, SbBool & enable);

  void init(SoState * state) override;
  void push(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

private:
  void updategl() const;

  SbBool enable = TRUE;
  Func function = LEQUAL;
};

#endif
