#ifndef VEXA_SOVRMLGROUP_H
#define VEXA_SOVRMLGROUP_H

#include <Inventor/VRMLnodes/SoVRMLParent.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 Group: its children, in a state of their own.
class VEXA_DLL_API SoVRMLGroup : public SoVRMLParent {
  typedef SoVRMLParent inherited;
  SO_NODE_HEADER(SoVRMLGroup);

public:
  SoMFNode addChildren;
  SoMFNode removeChildren;
  SoMFNode children;
  SoSFVec3f bboxCenter;
  SoSFVec3f bboxSize;

  static void initClass();
  SoVRMLGroup();

protected:
  ~SoVRMLGroup() override;
};

#endif
