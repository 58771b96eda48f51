#ifndef VEXA_SOSHAPESTYLEELEMENT_H
#define VEXA_SOSHAPESTYLEELEMENT_H

#include <Inventor/elements/SoSubElement.h>

// What shapes need to know about how they will be drawn, beyond the
// separate elements: whether the state makes them transparent.
class VEXA_DLL_API SoShapeStyleElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(SoShapeStyleElement);

public:
  enum Flags { TRANSP_MATERIAL = 1 << 0, TRANSP_TEXTURE = 1 << 1 };

  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  // Marks the material transparent whatever its transparency values say.
  static void setTransparentMaterial(SoState * state, SbBool value);
  // Called by the texture image element: TRUE while texturing is on with
  // an image that has alpha, which makes shapes transparent.
  static void setTransparentTexture(SoState * state, SbBool value);
  // TRUE when the lazy element holds a transparency above 0 or one of the
  // flags above is set.
  static SbBool isTransparent(SoState * state);
  static uint32_t getFlags(SoState * state);

private:
  static void setFlag(SoState * state, uint32_t flag, SbBool value);

  uint32_t flags = 0;
};

#endif
