#ifndef VEXA_SOTEXTURECOORDINATEELEMENT_H
#define VEXA_SOTEXTURECOORDINATEELEMENT_H

#include <Inventor/elements/SoMultiTextureCoordinateElement.h>

// The texture coordinates of unit 0. The class only names that view: it
// shares the stack of the multi-texture element and is never an element of
// its own, so its statics read and write unit 0 there.
class VEXA_DLL_API SoTextureCoordinateElement : public SoMultiTextureCoordinateElement {
  typedef SoMultiTextureCoordinateElement inherited;
  SO_ELEMENT_ABSTRACT_HEADER(SoTextureCoordinateElement);

public:
  static void initClass();

  static void setDefault(SoState * state, SoNode * node);
  static void setFunction(SoState * state, SoNode * node, SoTextureCoordinateFunctionCB * func, void * userdata);
  static void set2(SoState * state, SoNode * node, const int32_t numCoords, const SbVec2f * coords);
  static void set3(SoState * state, SoNode * node, const int32_t numCoords, const SbVec3f * coords);
  static void set4(SoState * state, SoNode * node, const int32_t numCoords, const SbVec4f * coords);
  static CoordType getType(SoState * state);
  // The multi-texture element; read unit 0 with its members.
  static const SoMultiTextureCoordinateElement * getInstance(SoState * state);
};

#endif
