/*
 * Builds small scenes around unit scaling, texture transforms and indexed triangle strips, and
 * checks that different actions agree on the outcome. A scene is measured in more than one way: by
 * bounding box and by the matrix along a path, or by callback action, path matrix and GL's own
 * state. Nodes and paths start without references, so a root is reffed before an action is applied
 * to it and unreffed at the end, which frees the graph.
 */
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoIndexedTriangleStripSet.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTexture2Transform.h>
#include <Inventor/nodes/SoUnits.h>

#include "support/GLSceneTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Measures the x extent of root's box after the transforms inside it, so a scale shows up directly
// as a changed width.
float
boxWidth(SoNode * root)
{
  SoGetBoundingBoxAction action(SbViewportRegion(64, 64));
  action.apply(root);
  float dx, dy, dz;
  action.getBoundingBox().getSize(dx, dy, dz);
  return dx;
}

// The node comes back unreferenced; adding it to a parent is what gives it an owner.
SoUnits *
unitsOf(SoUnits::Units units)
{
  SoUnits * node = new SoUnits;
  node->units = units;
  return node;
}

} // namespace

// Each Units scales by its units against those in force, so a second one
// undoes the first rather than compounding it.
TEST(Units, ScaleByTheRatioToTheUnitsInForce)
{
  struct Case {
    std::vector<SoUnits::Units> units;
    float width;  // of a cube 2 units wide
  };
  // Centimetres then millimetres: the first scales by 0.01, the second by 0.001 / 0.01 = 0.1,
  // together 0.001, so 2 becomes 0.002. Feet then metres gives 0.3048 * (1 / 0.3048) = 1 and the
  // width is back at 2.
  const Case cases[] = {
      {{}, 2.0f},
      {{SoUnits::CENTIMETERS}, 0.02f},
      {{SoUnits::KILOMETERS}, 2000.0f},
      {{SoUnits::CENTIMETERS, SoUnits::MILLIMETERS}, 0.002f},
      {{SoUnits::FEET, SoUnits::METERS}, 2.0f},
      {{SoUnits::INCHES}, 0.0508f},
  };
  for (const Case & c : cases) {
    SoSeparator * root = new SoSeparator;
    root->ref();
    for (SoUnits::Units units : c.units) root->addChild(unitsOf(units));
    SoCube * cube = new SoCube;
    root->addChild(cube);
    // The tolerance grows with the expected width, so 0.002 and 2000 are held to the same relative
    // precision.
    EXPECT_NEAR(boxWidth(root), c.width, c.width * 1e-5f);

    // The path runs from the root straight to the cube. The units nodes are not on it, but as
    // earlier siblings they still affect the matrix gathered for its tail.
    SoPath * path = new SoPath(root);
    path->ref();
    path->append(cube);
    SoGetMatrixAction matrix(SbViewportRegion(64, 64));
    matrix.apply(path);
    SbVec3f corner;
    // (1, 0, 0) is the middle of the cube's right face, so it must land at half the width: 1000
    // for kilometres.
    matrix.getMatrix().multVecMatrix(SbVec3f(1.0f, 0.0f, 0.0f), corner);
    EXPECT_NEAR(corner[0], c.width / 2.0f, c.width * 1e-5f);
    path->unref();
    root->unref();
  }
}

TEST(Units, EndWithTheirSeparator)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  // The units sit in a nested separator ahead of the cube. If their scale leaked out, the width
  // would be 0.02 instead of 2.
  SoSeparator * inner = new SoSeparator;
  inner->addChild(unitsOf(SoUnits::CENTIMETERS));
  root->addChild(inner);
  root->addChild(new SoCube);
  EXPECT_FLOAT_EQ(boxWidth(root), 2.0f);
  root->unref();
}

class Texture2TransformTest : public GLSceneTest {};

TEST_F(Texture2TransformTest, TheTextureMatrixReachesEveryAction)
{
  // The matrix maps p to (p - centre) * 2 + centre + translation.
  SoTexture2Transform * transform = new SoTexture2Transform;
  transform->translation.setValue(0.5f, 0.0f);
  transform->scaleFactor.setValue(2.0f, 2.0f);
  transform->center.setValue(0.5f, 0.5f);
  // About the centre: (0.5, 0.5) stays, then moves by the translation.
  const SbVec3f expected(1.0f, 0.5f, 0.0f);

  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(transform);
  SbMatrix glTexture;
  // The probe can be visited by several actions, so it records only during GL rendering. It stands
  // after the transform and before the cube, where the texture matrix is in force.
  Probe probe([&glTexture](SoAction * action) {
    if (action->isOfType(SoGLRenderAction::getClassTypeId())) glTexture = glMatrix(GL_TEXTURE_MATRIX);
  });
  root->addChild(probe.node);
  SoCube * cube = new SoCube;
  root->addChild(cube);

  SbMatrix callbackTexture;
  SoCallbackAction callback;
  // The callback is a plain function with a data pointer, so the lambda captures nothing and hands
  // its result out through that pointer.
  callback.addPreCallback(
      SoCube::getClassTypeId(),
      [](void * data, SoCallbackAction * a, const SoNode *) {
        *static_cast<SbMatrix *>(data) = a->getTextureMatrix();
        return SoCallbackAction::CONTINUE;
      },
      &callbackTexture);
  callback.apply(root);

  SoPath * path = new SoPath(root);
  path->ref();
  path->append(cube);
  SoGetMatrixAction matrix(SbViewportRegion(64, 64));
  matrix.apply(path);
  path->unref();

  render(root);
  // Without a render visit glTexture would never have been filled, and the comparison below would
  // mean nothing.
  ASSERT_EQ(probe.glVisits, 1);

  for (const SbMatrix * m : {&callbackTexture, &matrix.getTextureMatrix(), &glTexture}) {
    SbVec3f moved;
    m->multVecMatrix(SbVec3f(0.5f, 0.5f, 0.0f), moved);
    EXPECT_TRUE(moved.equals(expected, 1e-6f)) << moved[0] << " " << moved[1];
    // A point off the centre shows the scale: x = 1 lies 0.5 from the centre, goes to 1.5 when
    // doubled, and to 2 with the translation.
    m->multVecMatrix(SbVec3f(1.0f, 0.5f, 0.0f), moved);
    EXPECT_TRUE(moved.equals(SbVec3f(2.0f, 0.5f, 0.0f), 1e-6f)) << moved[0] << " " << moved[1];
  }
  // The matrix ends with its separator.
  glMatrixMode(GL_TEXTURE);
  EXPECT_TRUE(glMatrix(GL_TEXTURE_MATRIX).equals(SbMatrix::identity(), 0.0f));
  glMatrixMode(GL_MODELVIEW);
  root->unref();
}

// Strips of 4 and 3 vertices: every triangle faces +z, whichever way round
// the strip hands it over, and per part bindings go by strip.
TEST(IndexedTriangleStripSet, TrianglesKeepTheStripWindingAndBindPerStrip)
{
  struct Case {
    SoMaterialBinding::Binding binding;
    std::vector<int32_t> materialIndex;
    std::vector<int> expected;  // material index of each triangle's first vertex
  };
  // The strips give triangles from vertices 0 to 3 and from 4 to 6, hence two and one. With one
  // material per vertex, the second triangle starts at coordinate 2 (material 5), because its
  // first two vertices are swapped to keep it facing +z; unswapped it would start at coordinate 1
  // with material 6.
  const Case cases[] = {
      {SoMaterialBinding::PER_PART, {}, {0, 0, 1}},
      {SoMaterialBinding::PER_PART_INDEXED, {2, 5}, {2, 2, 5}},
      {SoMaterialBinding::PER_FACE, {}, {0, 1, 2}},
      {SoMaterialBinding::PER_VERTEX_INDEXED, {7, 6, 5, 4, -1, 3, 2, 1, -1}, {7, 5, 3}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(static_cast<int>(c.binding));
    SoSeparator * root = new SoSeparator;
    root->ref();
    SoCoordinate3 * coords = new SoCoordinate3;
    const SbVec3f points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 0, 0}, {3, 0, 0}, {2, 1, 0}};
    coords->point.setValues(0, 7, points);
    root->addChild(coords);
    SoMaterialBinding * binding = new SoMaterialBinding;
    binding->value = c.binding;
    root->addChild(binding);
    SoIndexedTriangleStripSet * strips = new SoIndexedTriangleStripSet;
    const int32_t index[] = {0, 1, 2, 3, -1, 4, 5, 6, -1};
    strips->coordIndex.setValues(0, 9, index);
    // The bindings that are not indexed leave materialIndex at its default.
    if (!c.materialIndex.empty())
      strips->materialIndex.setValues(0, static_cast<int>(c.materialIndex.size()), c.materialIndex.data());
    root->addChild(strips);

    struct Seen {
      std::vector<int> materials;
      std::vector<float> normalZ;
    } seen;
    SoCallbackAction action;
    action.addTriangleCallback(
        SoIndexedTriangleStripSet::getClassTypeId(),
        [](void * data, SoCallbackAction *, const SoPrimitiveVertex * a, const SoPrimitiveVertex * b,
           const SoPrimitiveVertex * v) {
          Seen * s = static_cast<Seen *>(data);
          s->materials.push_back(a->getMaterialIndex());
          // The z part of the cross product is positive when the vertices run counterclockwise
          // seen from +z.
          s->normalZ.push_back((b->getPoint() - a->getPoint()).cross(v->getPoint() - a->getPoint())[2]);
        },
        &seen);
    action.apply(root);
    EXPECT_EQ(seen.materials, c.expected);
    // This loop would pass on an empty list; the comparison above already requires three
    // triangles.
    for (float z : seen.normalZ) EXPECT_GT(z, 0.0f);

    // A second action has to reach the same total on its own: 4 - 2 plus 3 - 2 triangles.
    SoGetPrimitiveCountAction count;
    count.apply(root);
    EXPECT_EQ(count.getTriangleCount(), 3);
    root->unref();
  }
}
