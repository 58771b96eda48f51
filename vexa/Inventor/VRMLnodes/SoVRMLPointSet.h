#ifndef VEXA_SOVRMLPOINTSET_H
#define VEXA_SOVRMLPOINTSET_H

#include <Inventor/VRMLnodes/SoVRMLGeometry.h>
#include <Inventor/fields/SoSFNode.h>

class SoState;

// A VRML97 PointSet: a point at each coordinate, each with its own colour when there are colours.
class VEXA_DLL_API SoVRMLPointSet : public SoVRMLGeometry {
  typedef SoVRMLGeometry inherited;
  SO_NODE_HEADER(SoVRMLPointSet);

public:
  SoSFNode color;
  SoSFNode coord;

  static void initClass();
  SoVRMLPointSet();

protected:
  ~SoVRMLPointSet() override;
  void setUpState(SoState * state) override;
};

#endif
