/*
 * Declares a node that only holds a list of points, kept apart from the geometry so that several
 * shapes can share it.
 */
#ifndef VEXA_SOVRMLCOORDINATE_H
#define VEXA_SOVRMLCOORDINATE_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFVec3f.h>

// The points of a VRML97 geometry node.
class VEXA_DLL_API SoVRMLCoordinate : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLCoordinate);

public:
  SoMFVec3f point;

  static void initClass();
  SoVRMLCoordinate();

protected:
  ~SoVRMLCoordinate() override;
};

#endif
