/*
 * Declares a sensor node that is pure field storage: one exposed switch, enabled, beside the event
 * outputs. The destructor is protected, so instances live on the heap and go away through
 * reference counting.
 */
#ifndef VEXA_SOVRMLTOUCHSENSOR_H
#define VEXA_SOVRMLTOUCHSENSOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/fields/SoSFVec2f.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 TouchSensor, kept (nothing runs it).
class VEXA_DLL_API SoVRMLTouchSensor : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLTouchSensor);

public:
  SoSFBool enabled;
  SoSFVec3f hitNormal_changed;
  SoSFVec3f hitPoint_changed;
  SoSFVec2f hitTexCoord_changed;
  SoSFBool isActive;
  SoSFBool isOver;
  SoSFTime touchTime;

  static void initClass();
  SoVRMLTouchSensor();

protected:
  ~SoVRMLTouchSensor() override;
};

#endif
