/*
 * Declares a material binding that is held as the integer of its base class and read and written
 * through the Binding type, with OVERALL as the default.
 */
#ifndef VEXA_SOMATERIALBINDINGELEMENT_H
#define VEXA_SOMATERIALBINDINGELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// How materials map onto the parts of the shapes that follow.
class VEXA_DLL_API SoMaterialBindingElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoMaterialBindingElement);

public:
  enum Binding {
    // The values begin at 2, so a zeroed integer names no binding.
    OVERALL = 2,
    PER_PART = 3,
    PER_PART_INDEXED = 4,
    PER_FACE = 5,
    PER_FACE_INDEXED = 6,
    PER_VERTEX = 7,
    PER_VERTEX_INDEXED = 8
  };

  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const Binding binding);
  static void set(SoState * state, const Binding binding);
  static Binding get(SoState * state);
  static Binding getDefault() { return OVERALL; }
};

#endif
