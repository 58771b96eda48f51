#ifndef VEXA_SOVRMLTEXTURETRANSFORM_H
#define VEXA_SOVRMLTEXTURETRANSFORM_H

#include <Inventor/SbMatrix.h>
#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFVec2f.h>

class SoAction;

// A VRML97 TextureTransform: texture coordinates pass through
// -C x S x R x C x T (translation first, then scale and rotation about center).
class VEXA_DLL_API SoVRMLTextureTransform : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLTextureTransform);

public:
  SoSFVec2f center;
  SoSFFloat rotation;
  SoSFVec2f scale;
  SoSFVec2f translation;

  static void initClass();
  SoVRMLTextureTransform();
  // The matrix the fields make.
  SbMatrix getLocalMatrix() const;

protected:
  ~SoVRMLTextureTransform() override;
  void applyState(SoAction * action) override;
};

#endif
