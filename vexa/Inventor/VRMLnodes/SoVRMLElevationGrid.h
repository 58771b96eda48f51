#ifndef VEXA_SOVRMLELEVATIONGRID_H
#define VEXA_SOVRMLELEVATIONGRID_H

#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/VRMLnodes/SoVRMLGeometry.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/fields/SoSFNode.h>
#include <vector>

class SoState;

// A VRML97 ElevationGrid: xDimension by zDimension heights over the xz plane,
// spaced xSpacing and zSpacing, as quads facing +y (ccw). Colours and normals
// go per grid point or per quad as the *PerVertex fields say; the default
// texture coordinates span the grid.
class VEXA_DLL_API SoVRMLElevationGrid : public SoVRMLGeometry {
  typedef SoVRMLGeometry inherited;
  SO_NODE_HEADER(SoVRMLElevationGrid);

public:
  SoMFFloat set_height;
  SoSFNode color;
  SoSFNode normal;
  SoSFNode texCoord;
  SoMFFloat height;
  SoSFBool ccw;
  SoSFBool colorPerVertex;
  SoSFFloat creaseAngle;
  SoSFBool normalPerVertex;
  SoSFBool solid;
  SoSFInt32 xDimension;
  SoSFFloat xSpacing;
  SoSFInt32 zDimension;
  SoSFFloat zSpacing;

  static void initClass();
  SoVRMLElevationGrid();

protected:
  ~SoVRMLElevationGrid() override;
  void updateProxy() override;
  void setUpState(SoState * state) override;

private:
  std::vector<SbVec3f> points;
  std::vector<SbVec2f> gridTextureCoords;
};

#endif
