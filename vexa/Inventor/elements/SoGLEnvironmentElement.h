#ifndef VEXA_SOGLENVIRONMENTELEMENT_H
#define VEXA_SOGLENVIRONMENTELEMENT_H

#include <Inventor/elements/SoEnvironmentElement.h>

// The environment of a GL render: the light model's ambient light is the
// ambient colour times the intensity; fog NONE is off, HAZE linear, FOG
// exponential and SMOKE squared exponential, reaching full density at the
// visibility distance (the camera's far distance when that is not
// positive). Sent at init and set, and again at a pop.
class VEXA_DLL_API SoGLEnvironmentElement : public SoEnvironmentElement {
  typedef SoEnvironmentElement inherited;
  SO_ELEMENT_HEADER(SoGLEnvironmentElement);

public:
  static void initClass();

  void pop(SoState * state, const SoElement * prevTopElement) override;

protected:
  void setElt(SoState * state) override;

private:
  void sendAmbient() const;
  void sendFog(SoState * state) const;
};

#endif
