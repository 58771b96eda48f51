/*
 * Checks what SoVertexShape offers to a derived shape, by way of a small BundleShape defined here.
 * Collecting the primitives runs its generatePrimitives, which asks getVertexData for coordinates
 * and normals; where the scene gives no normals, they come from generateDefaultNormals. The tests
 * look at the direction of those normals, at their reuse between traversals and at how far a
 * vertexProperty reaches.
 */
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/misc/SoNormalBundle.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoVertexShape.h>

#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A shape of its own, as an extension would write one: the triangle of the
// first three coordinates, with normals made only through the bundle.
class BundleShape : public SoVertexShape {
  typedef SoVertexShape inherited;
  SO_NODE_HEADER(BundleShape);

public:
  static void initClass() { SO_NODE_INIT_CLASS(BundleShape, SoVertexShape, "VertexShape"); }
  BundleShape() { SO_NODE_CONSTRUCTOR(BundleShape); }

  SbBool generateDefaultNormals(SoState * state, SoNormalBundle * bundle) override
  {
    // Lets the test tell normals made anew from normals that were kept.
    ++generated;
    const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
    bundle->initGenerator(3);
    // The polygon has to be complete, from beginPolygon to endPolygon, before generate works out
    // its normals.
    bundle->beginPolygon();
    for (int i = 0; i < 3; ++i) bundle->polygonVertex(coords->get3(i));
    bundle->endPolygon();
    bundle->generate(0);
    return TRUE;
  }

  int generated = 0;

protected:
  void generatePrimitives(SoAction * action) override
  {
    const SoCoordinateElement * coords = nullptr;
    const SbVec3f * normals = nullptr;
    // The loop below reads three coordinates and three normals, so nothing is delivered without
    // them.
    if (!getVertexData(action->getState(), coords, normals, TRUE) || !normals) return;
    SoPrimitiveVertex vertex;
    beginShape(action, TRIANGLES);
    for (int i = 0; i < 3; ++i) {
      vertex.setPoint(coords->get3(i));
      vertex.setNormal(normals[i]);
      shapeVertex(&vertex);
    }
    endShape();
  }
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override
  {
    boundCoordinates(SoCoordinateElement::getInstance(action->getState()), nullptr, 3, 0, box, center);
  }
};
SO_NODE_SOURCE(BundleShape)

// The bundle takes the state's vertex order, and the generated normals are
// kept until the shape changes.
TEST(VertexShapeBase, GeneratesThroughTheBundleOfADerivedShape)
{
  // The type has to be registered before the reader can make a BundleShape from its name in the
  // text.
  BundleShape::initClass();
  for (const char * ordering : {"COUNTERCLOCKWISE", "CLOCKWISE"}) {
    SCOPED_TRACE(ordering);
    SceneHolder scene(std::string("ShapeHints { vertexOrdering ") + ordering +
                      " } Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] } BundleShape { }");
    ASSERT_NE(scene.get(), nullptr);
    // Child 2 follows the ShapeHints and the Coordinate3. The scene owns it, so the pointer is
    // good while the holder lives.
    BundleShape * shape = static_cast<BundleShape *>(scene.get()->getChild(2));
    // The corners (0,0), (1,0), (0,1) run counterclockwise seen from +z, which gives +z; the
    // clockwise hint turns the normal over.
    const float z = std::string(ordering) == "CLOCKWISE" ? -1.0f : 1.0f;
    for (int pass = 0; pass < 2; ++pass) {
      const CollectedPrimitives primitives = collectPrimitives(scene.get());
      ASSERT_EQ(primitives.triangles(), 1);
      EXPECT_TRUE(nearVec(primitives.all[0].normals[1], SbVec3f(0, 0, z)));
    }
    // Two passes, one generation: the second pass took the kept normals.
    EXPECT_EQ(shape->generated, 1);
    // touch marks the shape as changed, so the next traversal has to generate again.
    shape->touch();
    collectPrimitives(scene.get());
    EXPECT_EQ(shape->generated, 2);
  }
}

// vertexProperty's values hold for its shape in every action.
TEST(VertexShapeBase, VertexPropertyHoldsForItsShape)
{
  BundleShape::initClass();
  SceneHolder scene("Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }"
                    "BundleShape { vertexProperty VertexProperty { vertex [ 0 0 5, 2 0 5, 0 2 5 ] } }"
                    "BundleShape { }");
  ASSERT_NE(scene.get(), nullptr);
  const CollectedPrimitives primitives = collectPrimitives(scene.get());
  ASSERT_EQ(primitives.triangles(), 2);
  EXPECT_TRUE(nearVec(primitives.all[0].points[1], SbVec3f(2, 0, 5)));
  // The second shape has no property and takes the scene's Coordinate3 again.
  EXPECT_TRUE(nearVec(primitives.all[1].points[1], SbVec3f(1, 0, 0)));
}

} // namespace
