#ifndef VEXA_SOVERTEXPROPERTY_H
#define VEXA_SOVERTEXPROPERTY_H

#include <Inventor/fields/SoMFUInt32.h>
#include <Inventor/fields/SoMFVec2f.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoSubNode.h>

class SoState;

// Everything a vertex shape needs about its vertices in one node: points,
// normals, texture coordinates, packed colours and the bindings. It sets
// only what it holds, so an empty field leaves the value in force; the
// bindings go with their data (normalBinding with normals, materialBinding
// with colours).
class VEXA_DLL_API SoVertexProperty : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoVertexProperty);

public:
  enum Binding {
    OVERALL = 2,
    PER_PART = 3,
    PER_PART_INDEXED = 4,
    PER_FACE = 5,
    PER_FACE_INDEXED = 6,
    PER_VERTEX = 7,
    PER_VERTEX_INDEXED = 8
  };

  SoMFVec3f vertex;
  SoMFVec2f texCoord;
  SoMFVec3f texCoord3;
  SoMFVec3f normal;
  SoSFEnum normalBinding;
  SoMFUInt32 orderedRGBA;
  SoSFEnum materialBinding;

  static void initClass();
  SoVertexProperty();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoVertexProperty() override;

private:
  void setCoordinates(SoState * state);
  void setNormals(SoState * state);
  void setTextureCoordinates(SoState * state);
  void setColors(SoState * state);
  SbBool isTransparent() const;
};

#endif
