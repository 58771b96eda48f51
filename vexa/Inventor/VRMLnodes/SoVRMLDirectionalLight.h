/*
 * Declares a light node that adds one field, direction, to its base class and overrides
 * updateProxy() to pass that field on to the proxy.
 */
#ifndef VEXA_SOVRMLDIRECTIONALLIGHT_H
#define VEXA_SOVRMLDIRECTIONALLIGHT_H

#include <Inventor/VRMLnodes/SoVRMLLight.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 DirectionalLight.
class VEXA_DLL_API SoVRMLDirectionalLight : public SoVRMLLight {
  typedef SoVRMLLight inherited;
  SO_NODE_HEADER(SoVRMLDirectionalLight);

public:
  SoSFVec3f direction;

  static void initClass();
  SoVRMLDirectionalLight();

protected:
  ~SoVRMLDirectionalLight() override;
  void updateProxy() override;
};

#endif
