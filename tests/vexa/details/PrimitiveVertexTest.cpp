/*
 * Tests the vertex record that carries a point, normal, texture coordinates, material index and
 * detail pointer. The tests check its starting values, the widening of 2D texture coordinates, and
 * copying, where values are duplicated but the detail is shared by address.
 */
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/details/SoPointDetail.h>

#include <gtest/gtest.h>

namespace {

TEST(SoPrimitiveVertex, StartsAtTheOriginFacingPlusZ)
{
  const SoPrimitiveVertex vertex;
  EXPECT_EQ(vertex.getPoint(), SbVec3f(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(vertex.getNormal(), SbVec3f(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(vertex.getTextureCoords(), SbVec4f(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(vertex.getMaterialIndex(), 0);
  EXPECT_EQ(vertex.getDetail(), nullptr);
}

TEST(SoPrimitiveVertex, TwoDimensionalTextureCoordsBecomeHomogeneous)
{
  SoPrimitiveVertex vertex;
  vertex.setTextureCoords(SbVec4f(1.0f, 2.0f, 3.0f, 4.0f));
  EXPECT_EQ(vertex.getTextureCoords(), SbVec4f(1.0f, 2.0f, 3.0f, 4.0f));
  // The old r and q must not survive a 2D assignment.
  vertex.setTextureCoords(SbVec2f(0.25f, 0.75f));
  // The two given numbers fill the first places, and the others go back to 0 and 1, so (1, 2, 3,
  // 4) becomes (0.25, 0.75, 0, 1).
  EXPECT_EQ(vertex.getTextureCoords(), SbVec4f(0.25f, 0.75f, 0.0f, 1.0f));
}

TEST(SoPrimitiveVertex, CopiesShareTheDetailButNotTheValues)
{
  SoPointDetail detail;
  detail.setCoordinateIndex(3);
  SoPrimitiveVertex vertex;
  vertex.setPoint(SbVec3f(1.0f, 2.0f, 3.0f));
  vertex.setNormal(SbVec3f(0.0f, 1.0f, 0.0f));
  vertex.setMaterialIndex(5);
  // Only the address is kept, so the detail must outlive both vertices. Here it is declared before
  // them and destroyed after them.
  vertex.setDetail(&detail);

  SoPrimitiveVertex copy(vertex);
  vertex.setPoint(SbVec3f(9.0f, 9.0f, 9.0f));
  vertex.setMaterialIndex(6);
  EXPECT_EQ(copy.getPoint(), SbVec3f(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(copy.getNormal(), SbVec3f(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(copy.getMaterialIndex(), 5);
  EXPECT_EQ(copy.getDetail(), &detail);

  // The detail is pointed at, so a shape may update it between vertices.
  detail.setCoordinateIndex(4);
  EXPECT_EQ(static_cast<const SoPointDetail *>(copy.getDetail())->getCoordinateIndex(), 4);
  copy = SoPrimitiveVertex();
  EXPECT_EQ(copy.getDetail(), nullptr);
}

} // namespace
