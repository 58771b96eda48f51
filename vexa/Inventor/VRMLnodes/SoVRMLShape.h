#ifndef VEXA_SOVRMLSHAPE_H
#define VEXA_SOVRMLSHAPE_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/elements/SoColorPacker.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/fields/SoSFVec3f.h>

class SoAction;

// A VRML97 Shape: its appearance, then its geometry (any shape node, Inventor
// shapes too), in a state of their own. Without an appearance or a material
// the geometry is drawn unlit in white.
class VEXA_DLL_API SoVRMLShape : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLShape);

public:
  SoSFNode appearance;
  SoSFNode geometry;
  SoSFVec3f bboxCenter;
  SoSFVec3f bboxSize;

  static void initClass();
  SoVRMLShape();
  SbBool affectsState() const override;

protected:
  ~SoVRMLShape() override;
  void applyState(SoAction * action) override;

private:
  SbBool hasMaterial() const;

  SoColorPacker packer;
};

#endif
