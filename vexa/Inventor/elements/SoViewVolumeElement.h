#ifndef VEXA_SOVIEWVOLUMEELEMENT_H
#define VEXA_SOVIEWVOLUMEELEMENT_H

#include <Inventor/SbViewVolume.h>
#include <Inventor/elements/SoReplacedElement.h>

// The view volume of the current camera. The default volume is the
// orthographic one of SbViewVolume's default.
class VEXA_DLL_API SoViewVolumeElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_HEADER(SoViewVolumeElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  static void set(SoState * state, SoNode * node, const SbViewVolume & viewVolume);
  // The default when the action does not enable the element.
  static const SbViewVolume & get(SoState * state);

protected:
  virtual void setElt(const SbViewVolume & viewVolume);

  SbViewVolume viewVolumeValue;
};

#endif
