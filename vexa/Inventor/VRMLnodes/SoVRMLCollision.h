#ifndef VEXA_SOVRMLCOLLISION_H
#define VEXA_SOVRMLCOLLISION_H

#include <Inventor/VRMLnodes/SoVRMLParent.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 Collision: a group that draws its children; the proxy, a stand-in
// for collision tests that nothing here runs, is never drawn.
class VEXA_DLL_API SoVRMLCollision : public SoVRMLParent {
  typedef SoVRMLParent inherited;
  SO_NODE_HEADER(SoVRMLCollision);

public:
  SoMFNode addChildren;
  SoMFNode removeChildren;
  SoMFNode children;
  SoSFVec3f bboxCenter;
  SoSFVec3f bboxSize;
  SoSFBool collide;
  SoSFNode proxy;
  SoSFTime collideTime;

  static void initClass();
  SoVRMLCollision();

protected:
  ~SoVRMLCollision() override;
};

#endif
