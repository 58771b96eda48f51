/*
 * Tests a bundle that collects faces, turns them into a list of normals and hands these out by
 * index. The order is initGenerator, then the faces, then generate; a generation uses up its
 * generator, so the next one needs another. The tests feed it a cube and single triangles whose
 * normals are known, and capture the errors raised by bad indices or missing steps.
 */
#include <Inventor/misc/SoNormalBundle.h>

#include "Meshes.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

namespace {

// Six faces of four corners give 24 normals in the order the corners are sent, so normal 0 belongs
// to (1, -1, -1) on the +x face.
void
giveCube(SoNormalBundle & bundle)
{
  for (const Polygon & face : cubeFaces()) {
    bundle.beginPolygon();
    for (const SbVec3f & point : face) bundle.polygonVertex(point);
    bundle.endPolygon();
  }
}

TEST(SoNormalBundle, GeneratesWithItsCreaseAngleAndOrder)
{
  // Three faces meet at the first corner: +x, -y and -z. Above a right angle they blend to (1, -1,
  // -1) divided by the square root of 3, about 0.577 for each part.
  const struct {
    float creaseAngle;
    SbBool ccw;
    SbVec3f first;
  } cases[] = {
      {0.0f, TRUE, SbVec3f(1, 0, 0)},
      {0.0f, FALSE, SbVec3f(-1, 0, 0)},
      {halfPi + 0.01f, TRUE, SbVec3f(0.57735027f, -0.57735027f, -0.57735027f)},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.creaseAngle);
    SoNormalBundle bundle;
    EXPECT_EQ(bundle.getCreaseAngle(), 0.0f);
    EXPECT_TRUE(bundle.isCCW());
    bundle.setCreaseAngle(c.creaseAngle);
    bundle.setCCW(c.ccw);
    bundle.initGenerator(24);
    giveCube(bundle);
    bundle.generate();
    ASSERT_EQ(bundle.getNumGeneratedNormals(), 24);
    expectNear(bundle.getGeneratedNormals()[0], c.first);
    expectNear(bundle.get(0), c.first);
  }
}

TEST(SoNormalBundle, StartIndexPadsTheListWhenVerticesAreAdded)
{
  // With startIndex 3 and addVerts set, three default normals come first and the triangle's own
  // follow at 3 to 5; without addVerts the list begins with its own.
  const struct {
    int startIndex;
    SbBool addVerts;
    int padding;
  } cases[] = {{0, TRUE, 0}, {3, TRUE, 3}, {3, FALSE, 0}, {0, FALSE, 0}};
  for (const auto & c : cases) {
    SCOPED_TRACE(testing::Message() << c.startIndex << (c.addVerts ? " adding" : " alone"));
    SoNormalBundle bundle;
    bundle.initGenerator();
    bundle.triangle(SbVec3f(0, 0, 0), SbVec3f(0, 1, 0), SbVec3f(0, 0, 1));
    bundle.generate(c.startIndex, c.addVerts);
    ASSERT_EQ(bundle.getNumGeneratedNormals(), c.padding + 3);
    for (int i = 0; i < c.padding; ++i)
      expectNear(bundle.get(i), SoNormalGenerator::getDefaultNormal());
    for (int i = c.padding; i < c.padding + 3; ++i) expectNear(bundle.get(i), SbVec3f(1, 0, 0));
  }
}

TEST(SoNormalBundle, StartIndexOutOfRangeCountsAsZero)
{
  // One value lies below the range and one far above it; both give three normals, so neither adds
  // padding.
  for (int startIndex : {-1, 1 << 30}) {
    SCOPED_TRACE(startIndex);
    SoNormalBundle bundle;
    bundle.initGenerator();
    bundle.triangle(SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(0, 1, 0));
    DebugErrorCapture errors;
    bundle.generate(startIndex);
    EXPECT_TRUE(errors.onlyFrom("SoNormalBundle::generate")) << errors.describe();
    EXPECT_EQ(bundle.getNumGeneratedNormals(), 3);
  }
}

TEST(SoNormalBundle, EachGenerationNeedsItsOwnGenerator)
{
  SoNormalBundle bundle;
  bundle.initGenerator();
  bundle.triangle(SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(0, 1, 0));
  bundle.generate();
  ASSERT_EQ(bundle.getNumGeneratedNormals(), 3);

  {
    // Generating again without new faces leaves nothing to draw with.
    DebugErrorCapture errors;
    bundle.generate();
    EXPECT_TRUE(errors.onlyFrom("SoNormalBundle::generate")) << errors.describe();
    // The normals of the first generation are gone too.
    EXPECT_EQ(bundle.getNumGeneratedNormals(), 0);
    EXPECT_EQ(bundle.getGeneratedNormals(), nullptr);
  }

  // Faces without initGenerator start one, with a warning for the first.
  DebugErrorCapture errors;
  bundle.triangle(SbVec3f(0, 0, 0), SbVec3f(0, 1, 0), SbVec3f(1, 0, 0));
  bundle.triangle(SbVec3f(0, 0, 0), SbVec3f(0, 1, 0), SbVec3f(1, 0, 0));
  EXPECT_TRUE(errors.onlyFrom("SoNormalBundle::triangle")) << errors.describe();
  bundle.generate();
  // Both triangles count, so the one that set off the warning was kept as well.
  ASSERT_EQ(bundle.getNumGeneratedNormals(), 6);
  expectNear(bundle.get(5), SbVec3f(0, 0, -1));

  // A new generator forgets the faces given to the old one.
  bundle.initGenerator();
  bundle.triangle(SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(0, 1, 0));
  bundle.initGenerator();
  bundle.generate();
  EXPECT_EQ(bundle.getNumGeneratedNormals(), 0);
}

TEST(SoNormalBundle, SetReplacesTheList)
{
  SoNormalBundle bundle;
  const SbVec3f normals[2] = {SbVec3f(0, 1, 0), SbVec3f(0, -1, 0)};
  bundle.set(2, normals);
  ASSERT_EQ(bundle.getNumGeneratedNormals(), 2);
  expectNear(bundle.get(1), SbVec3f(0, -1, 0));

  DebugErrorCapture errors;
  expectNear(bundle.get(2), SoNormalGenerator::getDefaultNormal());
  expectNear(bundle.get(-1), SoNormalGenerator::getDefaultNormal());
  // Valid indices are 0 and 1, so both calls above report an error. The count runs on through the
  // bad set below, which makes it 3.
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 2);
  EXPECT_TRUE(errors.contains("SoNormalBundle::get")) << errors.describe();
  bundle.set(-2, normals);
  EXPECT_EQ(bundle.getNumGeneratedNormals(), 0);
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 3);
}

} // namespace
