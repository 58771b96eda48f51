/*
 * Declares a normal binding that is held as the integer of its base class and read and written
 * through the Binding type.
 */
#ifndef VEXA_SONORMALBINDINGELEMENT_H
#define VEXA_SONORMALBINDINGELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// How normals map onto the parts of the shapes that follow.
class VEXA_DLL_API SoNormalBindingElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoNormalBindingElement);

public:
  enum Binding {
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
  // Normals default to one index per vertex, so shapes are not flat shaded or given one normal
  // unless a binding asks for it.
  static Binding getDefault() { return PER_VERTEX_INDEXED; }
};

#endif
