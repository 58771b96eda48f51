/*
 * Declares a light that adds only a direction to SoLight and supplies its GL placement through
 * sendPlacement.
 */
#ifndef VEXA_SODIRECTIONALLIGHT_H
#define VEXA_SODIRECTIONALLIGHT_H

#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoLight.h>

// A light from infinitely far away, shining along direction.
class VEXA_DLL_API SoDirectionalLight : public SoLight {
  typedef SoLight inherited;
  SO_NODE_HEADER(SoDirectionalLight);

public:
  // Points away from the light, along its rays.
  SoSFVec3f direction;

  static void initClass();
  SoDirectionalLight();

protected:
  ~SoDirectionalLight() override;
  void sendPlacement(SoState * state, int lightId) override;
};

#endif
