/*
 * Declares a node that just stores texture coordinates; it overrides no traversal hook, so it sets
 * no state by itself.
 */
#ifndef VEXA_SOVRMLTEXTURECOORDINATE_H
#define VEXA_SOVRMLTEXTURECOORDINATE_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFVec2f.h>

// The texture coordinates of a VRML97 geometry node.
class VEXA_DLL_API SoVRMLTextureCoordinate : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLTextureCoordinate);

public:
  SoMFVec2f point;

  static void initClass();
  SoVRMLTextureCoordinate();

protected:
  ~SoVRMLTextureCoordinate() override;
};

#endif
