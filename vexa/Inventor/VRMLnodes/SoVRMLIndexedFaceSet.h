#ifndef VEXA_SOVRMLINDEXEDFACESET_H
#define VEXA_SOVRMLINDEXEDFACESET_H

#include <Inventor/VRMLnodes/SoVRMLGeometry.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFNode.h>

class SoState;

// A VRML97 IndexedFaceSet: faces through the points coordIndex names, -1
// ending each, drawn as an SoIndexedFaceSet. Colours, normals and texture
// coordinates are bound per vertex or per face as the *PerVertex fields say,
// through their own indices or else coordIndex (per vertex) or face order
// (per face). Without normals they are generated within creaseAngle; without
// texture coordinates the default ones span the box. ccw, solid and convex
// are the shape hints (convex FALSE cuts faces into triangles).
class VEXA_DLL_API SoVRMLIndexedFaceSet : public SoVRMLGeometry {
  typedef SoVRMLGeometry inherited;
  SO_NODE_HEADER(SoVRMLIndexedFaceSet);

public:
  SoMFInt32 set_colorIndex;
  SoMFInt32 set_coordIndex;
  SoMFInt32 set_normalIndex;
  SoMFInt32 set_texCoordIndex;
  SoSFNode color;
  SoSFNode coord;
  SoSFNode normal;
  SoSFNode texCoord;
  SoSFBool ccw;
  SoMFInt32 colorIndex;
  SoSFBool colorPerVertex;
  SoSFBool convex;
  SoMFInt32 coordIndex;
  SoSFFloat creaseAngle;
  SoMFInt32 normalIndex;
  SoSFBool normalPerVertex;
  SoSFBool solid;
  SoMFInt32 texCoordIndex;

  static void initClass();
  SoVRMLIndexedFaceSet();

protected:
  ~SoVRMLIndexedFaceSet() override;
  void setUpState(SoState * state) override;
};

#endif
