#ifndef VEXA_SOINDEXEDTRIANGLESTRIPSET_H
#define VEXA_SOINDEXEDTRIANGLESTRIPSET_H

#include <Inventor/nodes/SoIndexedShape.h>

#include <vector>

class SoIndexedFaceSet;
class SoState;

// Triangle strips through the coordinates coordIndex names, -1 ending each
// strip; every other triangle turns round, so all keep the strip's
// winding. Per face bindings give each triangle its value, per part
// bindings each strip. It draws, picks and counts as the faces of an
// SoIndexedFaceSet laid out from the strips, its primitives its own.
class VEXA_DLL_API SoIndexedTriangleStripSet : public SoIndexedShape {
  typedef SoIndexedShape inherited;
  SO_NODE_HEADER(SoIndexedTriangleStripSet);

public:
  static void initClass();
  SoIndexedTriangleStripSet();

  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void rayPick(SoRayPickAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoIndexedTriangleStripSet() override;
  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  // Where in coordIndex each corner of each triangle stands, the strip of
  // each triangle and the vertex number of each position.
  struct Layout {
    std::vector<int32_t> corners;
    std::vector<int32_t> strips;
    std::vector<int32_t> vertexNumbers;
  };
  template <class Action>
  void run(Action * action, void (SoShape::*method)(Action *));
  // Lays the faces out for the bindings in force (state pushed by the caller).
  void prepare(SoState * state);
  void layOutStrips();
  // The triangles' indices for a binding of values given by list.
  std::vector<int32_t> indicesFor(int binding, const SoMFInt32 & list) const;

  SoIndexedFaceSet * faces;
  Layout layout;
  uint32_t laidOutId = 0;
};

#endif
