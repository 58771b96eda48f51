/*
 * Declares an integer-backed element whose value is one of two bindings, with typed static
 * accessors over the state.
 */
#ifndef VEXA_SOTEXTURECOORDINATEBINDINGELEMENT_H
#define VEXA_SOTEXTURECOORDINATEBINDINGELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// How texture coordinates map onto the vertices of the shapes that follow.
class VEXA_DLL_API SoTextureCoordinateBindingElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoTextureCoordinateBindingElement);

public:
  enum Binding { PER_VERTEX = 0, PER_VERTEX_INDEXED = 1 };

  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const Binding binding);
  static void set(SoState * state, const Binding binding);
  static Binding get(SoState * state);
  // A state where no binding has been set starts at PER_VERTEX_INDEXED (1), not at the enumerator
  // with value 0.
  static Binding getDefault() { return PER_VERTEX_INDEXED; }
};

#endif
