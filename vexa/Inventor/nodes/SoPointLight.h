#ifndef VEXA_SOPOINTLIGHT_H
#define VEXA_SOPOINTLIGHT_H

#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoLight.h>

// A light shining in every direction from location, fading with distance
// as the light attenuation element says.
class VEXA_DLL_API SoPointLight : public SoLight {
  typedef SoLight inherited;
  SO_NODE_HEADER(SoPointLight);

public:
  SoSFVec3f location;

  static void initClass();
  SoPointLight();

protected:
  ~SoPointLight() override;
  void sendPlacement(SoState * state, int lightId) override;
};

#endif
