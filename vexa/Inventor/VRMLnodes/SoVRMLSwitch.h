#ifndef VEXA_SOVRMLSWITCH_H
#define VEXA_SOVRMLSWITCH_H

#include <Inventor/VRMLnodes/SoVRMLParent.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFInt32.h>

class SoAction;

// A VRML97 Switch: of its choices only the one whichChoice names (none for -1
// or out of range); on a path, the path's child, as SoSwitch does.
class VEXA_DLL_API SoVRMLSwitch : public SoVRMLParent {
  typedef SoVRMLParent inherited;
  SO_NODE_HEADER(SoVRMLSwitch);

public:
  SoMFNode choice;
  SoSFInt32 whichChoice;

  static void initClass();
  SoVRMLSwitch();

protected:
  ~SoVRMLSwitch() override;
  void traverseChildren(SoAction * action) override;
};

#endif
