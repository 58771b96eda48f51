#ifndef VEXA_SOLIGHT_H
#define VEXA_SOLIGHT_H

#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSubNode.h>

// The base of the lights. A light that is on lights the shapes after it in
// its group. In a GL render it takes the next GL light (none left: it does
// nothing), placed with the modelview in force, and joins the light element;
// a callback action only adds it to the element.
class SbVec3f;
class SoState;

class VEXA_DLL_API SoLight : public SoNode {
  typedef SoNode inherited;
  SO_NODE_ABSTRACT_HEADER(SoLight);

public:
  SoSFBool on;
  SoSFFloat intensity;
  SoSFColor color;

  static void initClass();

  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;

protected:
  SoLight();
  ~SoLight() override;

  // Sends what the light's kind adds (position, direction, spot and
  // attenuation) to GL light lightId. Not pure, so that extension lights
  // that draw themselves in their own GLRender need not say; the default
  // leaves GL's placement as it is.
  virtual void sendPlacement(SoState * state, int lightId);

  // Helpers for sendPlacement. w = 0 gives a direction towards the light,
  // w = 1 a position; both in the current object space.
  static void sendPosition(int lightId, const SbVec3f & point, float w);
  // Spot direction and cone; a cut-off of 180 degrees means no spot.
  static void sendSpot(int lightId, const SbVec3f & direction, float exponent, float cutOffDegrees);
  // The attenuation element's fading for a positional light; none for a
  // directional one.
  static void sendAttenuation(SoState * state, int lightId, SbBool positional);

private:
  void sendColour(int lightId) const;
  void addToElement(SoState * state);
};

#endif
