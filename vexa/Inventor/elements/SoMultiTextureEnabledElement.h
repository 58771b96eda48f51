#ifndef VEXA_SOMULTITEXTUREENABLEDELEMENT_H
#define VEXA_SOMULTITEXTUREENABLEDELEMENT_H

#include <Inventor/elements/SoSubElement.h>
#include <Inventor/misc/SoTextureUnits.h>

class SoNode;

// Whether 2D texturing is on, per texture unit (all off at first). The GL
// variant switches GL_TEXTURE_2D of the unit at every change.
class VEXA_DLL_API SoMultiTextureEnabledElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(SoMultiTextureEnabledElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  SbBool matches(const SoElement * element) const override;
  SoElement * copyMatchInfo() const override;

  static void set(SoState * state, SoNode * node, const int unit, const SbBool enabled);
  // FALSE when the action does not enable the element.
  static SbBool get(SoState * state, const int unit = 0);
  // The highest enabled unit, or -1 when none is.
  static int getMaxUnit(SoState * state);

protected:
  virtual void setElt(const int unit, const SbBool enabled);
  SbBool isEnabled(const int unit) const { return enabled[unit]; }

private:
  SbBool enabled[SoTextureUnits::MAX_UNITS];
  uint32_t nodeId = 0;
};

#endif
