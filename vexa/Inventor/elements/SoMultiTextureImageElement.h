#ifndef VEXA_SOMULTITEXTUREIMAGEELEMENT_H
#define VEXA_SOMULTITEXTUREIMAGEELEMENT_H

#include <Inventor/SbColor.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/elements/SoSubElement.h>
#include <Inventor/misc/SoTextureUnits.h>

class SoNode;

// The texture image per texture unit, with its wrapping, its texture
// environment model and blend colour. The pixels stay the setter's: they
// must live as long as the node that set them.
class VEXA_DLL_API SoMultiTextureImageElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(SoMultiTextureImageElement);

public:
  // The GL texture environment modes.
  enum Model { MODULATE = 0x2100, DECAL = 0x2101, BLEND = 0x0BE2, REPLACE = 0x1E01 };
  enum Wrap { REPEAT = 0, CLAMP = 1 };

  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  static void set(SoState * state, SoNode * node, const int unit, const SbVec2s & size, const int numComponents,
                  const unsigned char * bytes, const Wrap wrapS, const Wrap wrapT, const Model model,
                  const SbColor & blendColor);
  // No image on the unit.
  static void setDefault(SoState * state, SoNode * node, const int unit = 0);

  // The image of unit 0, or of unit; NULL (size 0, 0 components) when none.
  static const unsigned char * getImage(SoState * state, SbVec2s & size, int & numComponents);
  static const unsigned char * getImage(SoState * state, const int unit, SbVec2s & size, int & numComponents);
  static Model getModel(SoState * state, const int unit = 0);
  static SbColor getBlendColor(SoState * state, const int unit = 0);
  static Wrap getWrapS(SoState * state, const int unit = 0);
  static Wrap getWrapT(SoState * state, const int unit = 0);
  // TRUE when an image of some unit has an alpha channel.
  static SbBool containsTransparency(SoState * state);

  static Model getDefaultModel() { return MODULATE; }

protected:
  struct UnitData {
    SbVec2s size{0, 0};
    int numComponents = 0;
    const unsigned char * bytes = nullptr;
    Wrap wrapS = REPEAT;
    Wrap wrapT = REPEAT;
    Model model = MODULATE;
    SbColor blendColor{0.0f, 0.0f, 0.0f};
    uint32_t nodeId = 0;
  };

  // The element for writing with unit's data reset and node recorded; NULL
  // for an invalid unit or when the action does not enable the element.
  static SoMultiTextureImageElement * getWritable(SoState * state, SoNode * node, const int unit,
                                                  const char * source);
  static const SoMultiTextureImageElement * getInstance(SoState * state);
  UnitData & getUnitData(const int unit) { return units[unit]; }
  const UnitData & getUnitData(const int unit) const { return units[unit]; }

private:
  static const UnitData * getUnit(SoState * state, const int unit);

  UnitData units[SoTextureUnits::MAX_UNITS];
};

#endif
