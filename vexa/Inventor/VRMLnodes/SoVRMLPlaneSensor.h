/*
 * Declares a sensor that is all data: its settings and events can be stored in a scene, but the
 * class adds no traversal or event handling.
 */
#ifndef VEXA_SOVRMLPLANESENSOR_H
#define VEXA_SOVRMLPLANESENSOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFVec2f.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 PlaneSensor, kept (nothing runs it).
class VEXA_DLL_API SoVRMLPlaneSensor : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLPlaneSensor);

public:
  SoSFBool autoOffset;
  SoSFBool enabled;
  SoSFVec2f maxPosition;
  SoSFVec2f minPosition;
  SoSFVec3f offset;
  // The constructor registers the three fields from here on as event outs, the five above as
  // exposed fields.
  SoSFBool isActive;
  SoSFVec3f trackPoint_changed;
  SoSFVec3f translation_changed;

  static void initClass();
  SoVRMLPlaneSensor();

protected:
  ~SoVRMLPlaneSensor() override;
};

#endif
