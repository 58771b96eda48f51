#ifndef VEXA_SOSPOTLIGHT_H
#define VEXA_SOSPOTLIGHT_H

#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoLight.h>

// A light shining from location along direction within a cone of
// half-angle cutOffAngle (radians), dimming towards the rim by dropOffRate
// (0 even, 1 sharply).
class VEXA_DLL_API SoSpotLight : public SoLight {
  typedef SoLight inherited;
  SO_NODE_HEADER(SoSpotLight);

public:
  SoSFVec3f location;
  SoSFVec3f direction;
  SoSFFloat dropOffRate;
  SoSFFloat cutOffAngle;

  static void initClass();
  SoSpotLight();

protected:
  ~SoSpotLight() override;
  void sendPlacement(SoState * state, int lightId) override;
};

#endif
