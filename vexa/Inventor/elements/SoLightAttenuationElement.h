#ifndef VEXA_SOLIGHTATTENUATIONELEMENT_H
#define VEXA_SOLIGHTATTENUATIONELEMENT_H

#include <Inventor/SbVec3f.h>
#include <Inventor/elements/SoReplacedElement.h>

// How point and spot lights fade with distance d: 1 / (a[0] d^2 + a[1] d +
// a[2]) for the attenuation a, (0, 0, 1) by default (no fading).
class VEXA_DLL_API SoLightAttenuationElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_HEADER(SoLightAttenuationElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  static void set(SoState * state, SoNode * node, const SbVec3f & attenuation);
  // The default when the action does not enable the element.
  static const SbVec3f & get(SoState * state);
  static const SbVec3f & getDefault();

private:
  SbVec3f attenuation;
};

#endif
