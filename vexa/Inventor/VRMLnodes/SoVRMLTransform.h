#ifndef VEXA_SOVRMLTRANSFORM_H
#define VEXA_SOVRMLTRANSFORM_H

#include <Inventor/SbMatrix.h>
#include <Inventor/VRMLnodes/SoVRMLParent.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoSFVec3f.h>

class SoAction;
class SoGetMatrixAction;

// A VRML97 Transform: its children in the coordinate system that centre,
// rotation, scale about scaleOrientation and translation make, as an Inventor
// SoTransform makes it, in every action and in get-matrix.
class VEXA_DLL_API SoVRMLTransform : public SoVRMLParent {
  typedef SoVRMLParent inherited;
  SO_NODE_HEADER(SoVRMLTransform);

public:
  SoMFNode addChildren;
  SoMFNode removeChildren;
  SoMFNode children;
  SoSFVec3f center;
  SoSFRotation rotation;
  SoSFVec3f scale;
  SoSFRotation scaleOrientation;
  SoSFVec3f translation;
  SoSFVec3f bboxCenter;
  SoSFVec3f bboxSize;

  static void initClass();
  SoVRMLTransform();
  // The matrix the fields make.
  SbMatrix getLocalMatrix() const;
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoVRMLTransform() override;
  void traverseChildren(SoAction * action) override;
};

#endif
