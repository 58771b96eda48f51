/*
 * Declares a clock sensor as data alone: its timing settings and events are fields, and no method
 * declared here advances them.
 */
#ifndef VEXA_SOVRMLTIMESENSOR_H
#define VEXA_SOVRMLTIMESENSOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFTime.h>

// A VRML97 TimeSensor, kept (nothing runs it).
class VEXA_DLL_API SoVRMLTimeSensor : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLTimeSensor);

public:
  SoSFTime cycleInterval;
  SoSFBool enabled;
  SoSFBool loop;
  SoSFTime startTime;
  SoSFTime stopTime;
  // The constructor registers the four fields from here on as event outs, the five above as
  // exposed fields.
  SoSFTime cycleTime;
  SoSFFloat fraction_changed;
  SoSFBool isActive;
  SoSFTime time;

  static void initClass();
  SoVRMLTimeSensor();

protected:
  ~SoVRMLTimeSensor() override;
};

#endif
