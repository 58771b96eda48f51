#ifndef VEXA_SOLIGHTMODELELEMENT_H
#define VEXA_SOLIGHTMODELELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// How shapes are lit. The lazy element owns the light model: set() hands
// it on there and get() reads it back, so GL follows at the next lazy send.
class VEXA_DLL_API SoLightModelElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoLightModelElement);

public:
  enum Model { BASE_COLOR = 0, PHONG = 1 };

  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const Model model);
  static void set(SoState * state, const Model model);
  static Model get(SoState * state);
  static Model getDefault() { return PHONG; }
};

#endif
