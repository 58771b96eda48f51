/*
 * Declares a viewer sensor as data alone, with a box to watch and fields for what would be
 * reported about it.
 */
#ifndef VEXA_SOVRMLPROXIMITYSENSOR_H
#define VEXA_SOVRMLPROXIMITYSENSOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 ProximitySensor, kept (nothing runs it).
class VEXA_DLL_API SoVRMLProximitySensor : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLProximitySensor);

public:
  SoSFVec3f center;
  SoSFVec3f size;
  SoSFBool enabled;
  // The constructor registers the five fields from here on as event outs, the three above as
  // exposed fields.
  SoSFBool isActive;
  SoSFVec3f position_changed;
  SoSFRotation orientation_changed;
  SoSFTime enterTime;
  SoSFTime exitTime;

  static void initClass();
  SoVRMLProximitySensor();

protected:
  ~SoVRMLProximitySensor() override;
};

#endif
