#ifndef VEXA_SOVRMLBILLBOARD_H
#define VEXA_SOVRMLBILLBOARD_H

#include <Inventor/SbRotation.h>
#include <Inventor/VRMLnodes/SoVRMLParent.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFVec3f.h>

class SoAction;
class SoState;

// A VRML97 Billboard: its children turned about axisOfRotation so that their
// +z points at the viewer as far as the axis allows; with the axis (0,0,0)
// +z points at the viewer and +y along the view's up. Without a view volume
// (get-matrix) nothing turns.
class VEXA_DLL_API SoVRMLBillboard : public SoVRMLParent {
  typedef SoVRMLParent inherited;
  SO_NODE_HEADER(SoVRMLBillboard);

public:
  SoMFNode addChildren;
  SoMFNode removeChildren;
  SoMFNode children;
  SoSFVec3f axisOfRotation;
  SoSFVec3f bboxCenter;
  SoSFVec3f bboxSize;

  static void initClass();
  SoVRMLBillboard();

protected:
  ~SoVRMLBillboard() override;
  void traverseChildren(SoAction * action) override;
  // The turn for the view in the state.
  SbRotation computeTurn(SoState * state) const;
};

#endif
