#ifndef VEXA_SOVERTEXSHAPE_H
#define VEXA_SOVERTEXSHAPE_H

#include <Inventor/fields/SoSFNode.h>
#include <Inventor/nodes/SoShape.h>

#include <cstdint>
#include <vector>

class SoCoordinateElement;
class SoNormalBundle;
class SoNormalCache;
class SoState;
class SoVertexRuns;

// The base of shapes made of vertices taken from the state: coordinates,
// normals, materials and texture coordinates. A node in vertexProperty
// sets its values for this shape alone. Shapes without normals make their
// own (generateDefaultNormals), kept until the shape or its coordinates
// change.
class VEXA_DLL_API SoVertexShape : public SoShape {
  typedef SoShape inherited;
  SO_NODE_ABSTRACT_HEADER(SoVertexShape);

public:
  SoSFNode vertexProperty;

  static void initClass();

  // Drops the generated normals: the shape's geometry may have changed.
  void notify(SoNotList * list) override;

  // Fill the cache (the bundle) with normals for the vertices and answer
  // TRUE, or answer FALSE when the shape makes none. The cache version
  // falls back on the bundle version.
  virtual SbBool generateDefaultNormals(SoState * state, SoNormalBundle * bundle);
  virtual SbBool generateDefaultNormals(SoState * state, SoNormalCache * cache);

  // The actions below run inside vertexProperty's values.
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void callback(SoCallbackAction * action) override;
  void rayPick(SoRayPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  SoVertexShape();
  ~SoVertexShape() override;

  // Applies vertexProperty, inside a state push, while it lives.
  class VertexPropertyScope {
  public:
    VertexPropertyScope(SoVertexShape * shape, SoAction * action);
    ~VertexPropertyScope();
    VertexPropertyScope(const VertexPropertyScope &) = delete;
    VertexPropertyScope & operator=(const VertexPropertyScope &) = delete;

  private:
    SoState * pushed = nullptr;
  };

  // The coordinates and normals to use. Without normals in the state and
  // with needNormals, the generated ones are answered and the result is
  // TRUE; normals is NULL when there are none.
  SbBool getVertexData(SoState * state, const SoCoordinateElement *& coords, const SbVec3f *& normals,
                       const SbBool needNormals = FALSE);
  // The same, with the number of normals.
  SbBool getVertexData(SoState * state, const SoCoordinateElement *& coords, const SbVec3f *& normals,
                       int32_t & numNormals, const SbBool needNormals);
  // Generated normals, one per coordinate, for faces given as coordinate
  // indices ended by -1: a coordinate used by several faces takes the
  // normal it has in the first of them. Smooth within the state's crease
  // angle, wound as the shape hints say.
  static void generateCoordinateNormals(SoState * state, const std::vector<int32_t> & faces, SoNormalCache * cache);
  // Gives the layout the state's texture coordinates of unit 0 and, when
  // there are none, the box of all coordinates to lay default ones over.
  static void setUpTextureCoordinates(SoState * state, SoVertexRuns & runs);
  // TRUE unless the light model is BASE_COLOR: drawing needs normals.
  static SbBool isLit(SoState * state);
  // TRUE when the shape hints say faces are clockwise.
  static SbBool isClockwise(SoState * state);

  // What every vertex shape does with its layout.
  void generateRuns(SoAction * action, const SoVertexRuns & runs);
  void renderRuns(SoGLRenderAction * action, const SoVertexRuns & runs);
  void countRuns(SoGetPrimitiveCountAction * action, const SoVertexRuns & runs);
  // The box of the coordinates the indices name (without indices: num
  // coordinates from first on) and the mean of the points as its centre;
  // an index outside the coordinates or -1 is left out.
  static void boundCoordinates(const SoCoordinateElement * coords, const int32_t * indices, int num, int first,
                               SbBox3f & box, SbVec3f & center);

private:
  struct NormalKey;
  SbBool normalsMatch(SoState * state) const;

  SoNormalCache * normalCache;
  NormalKey * normalKey;
};

#endif
