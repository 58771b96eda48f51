#ifndef VEXA_SOTEXTURE2TRANSFORM_H
#define VEXA_SOTEXTURE2TRANSFORM_H

#include <Inventor/SbMatrix.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFVec2f.h>
#include <Inventor/nodes/SoSubNode.h>

// Moves the texture coordinates of what follows: about center they are
// scaled, then rotated (radians, counterclockwise), then translated. The
// matrix joins the state's texture matrix, which GL render loads and the
// callback and get-matrix actions report.
class VEXA_DLL_API SoTexture2Transform : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoTexture2Transform);

public:
  SoSFVec2f translation;
  SoSFFloat rotation;
  SoSFVec2f scaleFactor;
  SoSFVec2f center;

  static void initClass();
  SoTexture2Transform();

  // The matrix the fields make.
  SbMatrix getLocalMatrix() const;
  // Vexa extension: multiplies matrix into the texture matrix of action, the
  // state's or (in get-matrix) the action's own, for node.
  static void multTextureMatrix(SoAction * action, SoNode * node, const SbMatrix & matrix);

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;
  void pick(SoPickAction * action) override;

protected:
  ~SoTexture2Transform() override;
};

#endif
