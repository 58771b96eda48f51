/*
 * Declares a state element that holds flag bits, with a static getter and setter for each
 * overridable property.
 */
#ifndef VEXA_SOTEXTUREOVERRIDEELEMENT_H
#define VEXA_SOTEXTUREOVERRIDEELEMENT_H

#include <Inventor/elements/SoSubElement.h>

// Which texture properties are overridden: while a flag is on, texture and
// complexity nodes leave that property alone.
class VEXA_DLL_API SoTextureOverrideElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(SoTextureOverrideElement);

public:
  // Each value is a bit of its own, so both can be on at once (1 | 2 = 3); a further flag would
  // need 1 << 2.
  enum FlagBits { TEXTURE_QUALITY = 1 << 0, TEXTURE_IMAGE = 1 << 1 };

  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  static SbBool getQualityOverride(SoState * state);
  static SbBool getImageOverride(SoState * state);
  static void setQualityOverride(SoState * state, const SbBool value);
  static void setImageOverride(SoState * state, const SbBool value);

private:
  static SbBool isFlagSet(SoState * state, const uint32_t mask);
  static void setFlag(SoState * state, const uint32_t mask, const SbBool value);

  // Bitwise OR of FlagBits, copied up by push() and compared whole by matches().
  uint32_t flags = 0;
};

#endif
