#ifndef VEXA_SOVRMLINDEXEDLINESET_H
#define VEXA_SOVRMLINDEXEDLINESET_H

#include <Inventor/VRMLnodes/SoVRMLGeometry.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFNode.h>

class SoState;

// A VRML97 IndexedLineSet: polylines through the points coordIndex names,
// -1 ending each, drawn as an SoIndexedLineSet; colours per vertex or per
// polyline as colorPerVertex says.
class VEXA_DLL_API SoVRMLIndexedLineSet : public SoVRMLGeometry {
  typedef SoVRMLGeometry inherited;
  SO_NODE_HEADER(SoVRMLIndexedLineSet);

public:
  SoMFInt32 set_colorIndex;
  SoMFInt32 set_coordIndex;
  SoSFNode color;
  SoSFNode coord;
  SoMFInt32 colorIndex;
  SoSFBool colorPerVertex;
  SoMFInt32 coordIndex;

  static void initClass();
  SoVRMLIndexedLineSet();

protected:
  ~SoVRMLIndexedLineSet() override;
  void setUpState(SoState * state) override;
};

#endif
