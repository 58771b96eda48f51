/*
 * Declares a node with a single list of vectors; overriding no action, it puts no normals into the
 * state itself.
 */
#ifndef VEXA_SOVRMLNORMAL_H
#define VEXA_SOVRMLNORMAL_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFVec3f.h>

// The normals of a VRML97 geometry node.
class VEXA_DLL_API SoVRMLNormal : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLNormal);

public:
  SoMFVec3f vector;

  static void initClass();
  SoVRMLNormal();

protected:
  ~SoVRMLNormal() override;
};

#endif
