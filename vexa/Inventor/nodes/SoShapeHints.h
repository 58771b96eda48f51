#ifndef VEXA_SOSHAPEHINTS_H
#define VEXA_SOSHAPEHINTS_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoSubNode.h>

// What the shapes that follow may assume about their faces: vertex ordering, solidity and
// convexity, and the crease angle for generated normals. A known ordering with a solid shape turns
// on back-face culling.
class VEXA_DLL_API SoShapeHints : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoShapeHints);

public:
  enum VertexOrdering { UNKNOWN_ORDERING = 0, CLOCKWISE = 1, COUNTERCLOCKWISE = 2 };
  enum ShapeType { UNKNOWN_SHAPE_TYPE = 0, SOLID = 1 };
  enum FaceType { UNKNOWN_FACE_TYPE = 0, CONVEX = 1 };

  SoSFEnum vertexOrdering;
  SoSFEnum shapeType;
  SoSFEnum faceType;
  SoSFFloat creaseAngle;

  static void initClass();
  SoShapeHints();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  // VRML 1.0 files default creaseAngle to 0.5: there it is always written,
  // and a VRML 1.0 file that leaves it out reads 0.5.
  void write(SoWriteAction * action) override;
  // Also reads the "hints" bit mask of Inventor 1.0 files (SOLID, ORDERED,
  // CONVEX), which sets shapeType, vertexOrdering and faceType.
  SbBool readInstance(SoInput * in, unsigned short flags) override;

protected:
  ~SoShapeHints() override;

private:
  SbBool readFieldsAndOldHints(SoInput * in, unsigned short flags);
};

#endif
