#ifndef VEXA_SOSHAPE_H
#define VEXA_SOSHAPE_H

#include <Inventor/SbBox3f.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/nodes/SoSubNode.h>

class SoDetail;
class SoPickedPoint;
class SoPrimitiveVertex;
class SoShapeP;

// The base of every shape. A shape describes itself twice: by its object-
// space bounding box (computeBBox) and by the primitives it is made of
// (generatePrimitives: triangles, line segments and points, handed over
// through beginShape/shapeVertex/endShape or the invoke methods). From
// those two, SoShape answers bounding boxes, ray picks, primitive
// callbacks and primitive counts; classes override what they can do better.
class VEXA_DLL_API SoShape : public SoNode {
  typedef SoNode inherited;
  SO_NODE_ABSTRACT_HEADER(SoShape);

public:
  // How the vertices between beginShape and endShape make primitives.
  enum TriangleShape {
    TRIANGLE_STRIP,
    TRIANGLE_FAN,
    TRIANGLES,
    POLYGON,
    QUADS,
    QUAD_STRIP,
    POINTS,
    LINES,
    LINE_STRIP,
    LINE_LOOP
  };

  static void initClass();

  SbBool affectsState() const override;

  // Without drawing code of its own a shape only decides whether it would
  // draw (and draws its box under BOUNDING_BOX complexity).
  void GLRender(SoGLRenderAction * action) override;
  // Extends the action's box by computeBBox's box through the model
  // matrix and sets the centre; an empty box adds nothing.
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  // Generates primitives when the action has primitive callbacks for the type.
  void callback(SoCallbackAction * action) override;
  // Intersects the generated primitives with the ray in object space.
  void rayPick(SoRayPickAction * action) override;
  // Counts the generated primitives.
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

  // Vexa extension: a shape that another node draws through (the VRML97
  // geometry nodes keep an Inventor shape for the work) hands its
  // primitives to the callback action as that node's; NULL: its own.
  void setPrimitiveOwner(const SoNode * owner);

protected:
  SoShape();
  ~SoShape() override;

  virtual void generatePrimitives(SoAction * action) = 0;
  virtual void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) = 0;

  // FALSE when the shape must not draw now: invisible, drawn as its box,
  // or held back by the render action's transparency handling.
  virtual SbBool shouldGLRender(SoGLRenderAction * action);
  // The same for a shape that knows itself transparent (its own alpha),
  // whatever the state says.
  SbBool shouldGLRender(SoGLRenderAction * action, SbBool isTransparent);
  // FALSE for unpickable shapes; under BOUNDING_BOX pick style the box is
  // picked here and the answer is FALSE too.
  SbBool shouldRayPick(SoRayPickAction * action);
  SbBool shouldPrimitiveCount(SoGetPrimitiveCountAction * action);
  void GLRenderBoundingBox(SoGLRenderAction * action);
  // The primitives and the box of another shape, for shapes made of one.
  static void generatePrimitivesOf(SoShape * shape, SoAction * action);
  static void computeBBoxOf(SoShape * shape, SoAction * action, SbBox3f & box, SbVec3f & center);
  // Draws the primitives generatePrimitives makes, with their normals,
  // texture coordinates and materials: the GL drawing of a shape whose
  // primitives are all there is to it. Call it once shouldGLRender agreed.
  void GLRenderGeneratedPrimitives(SoGLRenderAction * action);

  // The ray in this shape's object space (the model matrix, or the one given).
  void computeObjectSpaceRay(SoRayPickAction * action);
  void computeObjectSpaceRay(SoRayPickAction * action, const SbMatrix & matrix);

  // How finely to tessellate, 0..1 (0.5 by default), measured as the
  // complexity type says.
  float getComplexityValue(SoAction * action);

  // The primitive sequence. Strips, fans, quads and polygons (as fans:
  // convex polygons) become triangles, line strips and loops segments.
  // Each primitive is delivered inside the shapeVertex that completes it,
  // with a copy of the beginShape detail as it is then, so indices that
  // the shape increments after each vertex come out right.
  void beginShape(SoAction * action, const TriangleShape shapeType, SoDetail * detail = nullptr);
  void shapeVertex(const SoPrimitiveVertex * v);
  void endShape();

  // Hand one primitive to the action: callbacks, pick or count.
  void invokeTriangleCallbacks(SoAction * action, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
                               const SoPrimitiveVertex * v3);
  void invokeLineSegmentCallbacks(SoAction * action, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2);
  void invokePointCallbacks(SoAction * action, const SoPrimitiveVertex * v);

  // The detail of a picked primitive, owned by the caller: a copy of the
  // primitive's detail with its points filled from the vertices' point
  // details; NULL when the shape gave none.
  virtual SoDetail * createTriangleDetail(SoRayPickAction * action, const SoPrimitiveVertex * v1,
                                          const SoPrimitiveVertex * v2, const SoPrimitiveVertex * v3,
                                          SoPickedPoint * pp);
  virtual SoDetail * createLineSegmentDetail(SoRayPickAction * action, const SoPrimitiveVertex * v1,
                                             const SoPrimitiveVertex * v2, SoPickedPoint * pp);
  virtual SoDetail * createPointDetail(SoRayPickAction * action, const SoPrimitiveVertex * v, SoPickedPoint * pp);

private:
  void rayPickTriangle(SoRayPickAction * action, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
                       const SoPrimitiveVertex * v3);
  void rayPickLineSegment(SoRayPickAction * action, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2);
  void rayPickPoint(SoRayPickAction * action, const SoPrimitiveVertex * v);
  void rayPickBoundingBox(SoRayPickAction * action);
  SbBox3f getObjectBox(SoAction * action);
  const SoNode * primitiveOwner() const;
  // The detail of the primitive being delivered, or NULL.
  const SoDetail * primitiveDetail() const;
  // TRUE while GLRenderGeneratedPrimitives draws what action generates.
  SbBool drawsInGL(SoAction * action) const;

  SoShapeP * pimpl;
};

#endif
