/*
 * Declares the node that carries a material binding in one enum field and applies it to the state
 * in the actions it overrides.
 */
#ifndef VEXA_SOMATERIALBINDING_H
#define VEXA_SOMATERIALBINDING_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoSubNode.h>

// Says how the current materials map onto the shapes that follow.
class VEXA_DLL_API SoMaterialBinding : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoMaterialBinding);

public:
  // The numbers are explicit and skip 1. A new enumerator also needs its own
  // SO_NODE_DEFINE_ENUM_VALUE line in the constructor.
  enum Binding {
    DEFAULT = 0,
    OVERALL = 2,
    PER_PART = 3,
    PER_PART_INDEXED = 4,
    PER_FACE = 5,
    PER_FACE_INDEXED = 6,
    PER_VERTEX = 7,
    PER_VERTEX_INDEXED = 8
  };

  SoSFEnum value;

  static void initClass();
  SoMaterialBinding();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoMaterialBinding() override;
};

#endif
