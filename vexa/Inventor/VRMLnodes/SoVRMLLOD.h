#ifndef VEXA_SOVRMLLOD_H
#define VEXA_SOVRMLLOD_H

#include <Inventor/VRMLnodes/SoVRMLParent.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFVec3f.h>

class SoAction;

// A VRML97 LOD: the level whose range holds the viewer's distance from
// center, as SoLOD chooses.
class VEXA_DLL_API SoVRMLLOD : public SoVRMLParent {
  typedef SoVRMLParent inherited;
  SO_NODE_HEADER(SoVRMLLOD);

public:
  SoMFNode level;
  SoSFVec3f center;
  SoMFFloat range;

  static void initClass();
  SoVRMLLOD();

protected:
  ~SoVRMLLOD() override;
  void traverseChildren(SoAction * action) override;
};

#endif
