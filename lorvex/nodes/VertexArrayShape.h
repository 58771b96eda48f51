#ifndef LORVEX_VERTEXARRAYSHAPE_H
#define LORVEX_VERTEXARRAYSHAPE_H

#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/nodes/SoShape.h>
#include <lorvex/LorvexBasic.h>

class LxVertexArrayShapeP;

// Indexed GL primitives drawn straight from the arrays of the property
// nodes it holds: points of an SoCoordinate3 or SoCoordinate4, normals of
// an SoNormal, texture coordinates of an SoTextureCoordinate2/3 and colours
// of an SoBaseColor or SoPackedColor, all indexed alike. "vertexIndex" holds
// every primitive, each opened by a negative code c naming the GL mode
// -c - 1 (-1 points ... -5 triangles ... -10 polygon) and followed by its
// vertex indices. Large shapes (or any under ON) draw from buffer objects
// kept per GL context, small ones from client memory. Values before the
// first code and codes below -10 are ignored; a primitive that names a
// vertex beyond any array in use is neither drawn nor generated.
class LORVEX_DLL_API LxVertexArrayShape : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(LxVertexArrayShape);

public:
  enum RenderAsVertexBufferObjects { OFF = 0, ON = 1, AUTO = 2 };

  SoMFInt32 vertexIndex;
  SoSFNode vertexCoord;
  SoSFNode vertexNormal;
  SoSFNode vertexTexCoord;
  SoSFNode vertexColor;
  // AUTO uses buffer objects from 33 points on. Any non-zero value of the
  // environment variable VEXA_DISABLE_VBO, read once, turns them off.
  SoSFEnum renderAsVertexBufferObject;

  static void initClass();
  LxVertexArrayShape();

  void notify(SoNotList * list) override;
  void GLRender(SoGLRenderAction * action) override;
  // Triangles as GL rasterises them; points and lines as such.
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~LxVertexArrayShape() override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
  void generatePrimitives(SoAction * action) override;

private:
  friend class LxVertexArrayShapeP;
  LxVertexArrayShapeP * pimpl;
};

#endif
