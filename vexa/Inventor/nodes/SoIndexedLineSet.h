#ifndef VEXA_SOINDEXEDLINESET_H
#define VEXA_SOINDEXEDLINESET_H

#include <Inventor/nodes/SoIndexedShape.h>

// Polylines through the coordinates coordIndex names, -1 ending each.
// Per part and per face bindings both give each polyline its own value.
// Without normals the lines are drawn unlit.
class VEXA_DLL_API SoIndexedLineSet : public SoIndexedShape {
  typedef SoIndexedShape inherited;
  SO_NODE_HEADER(SoIndexedLineSet);

public:
  static void initClass();
  SoIndexedLineSet();

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoIndexedLineSet() override;

  void generatePrimitives(SoAction * action) override;
};

#endif
