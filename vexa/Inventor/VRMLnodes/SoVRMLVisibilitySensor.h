/*
 * Declares a node that stores a region, a switch and three outputs, with no traversal method of
 * its own. The protected destructor leaves deletion to reference counting rather than to callers.
 */
#ifndef VEXA_SOVRMLVISIBILITYSENSOR_H
#define VEXA_SOVRMLVISIBILITYSENSOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 VisibilitySensor, kept (nothing runs it).
class VEXA_DLL_API SoVRMLVisibilitySensor : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLVisibilitySensor);

public:
  SoSFVec3f center;
  SoSFBool enabled;
  SoSFVec3f size;
  SoSFTime enterTime;
  SoSFTime exitTime;
  SoSFBool isActive;

  static void initClass();
  SoVRMLVisibilitySensor();

protected:
  ~SoVRMLVisibilitySensor() override;
};

#endif
