/*
 * Tests a cache that builds normals from coordinates and an index list, or copies them from an
 * array. The fixture holds a cube and one cache, and its two helpers pass an index list on with
 * sizes taken from the vectors and counterclockwise order. In the list -1 ends a face; per-vertex
 * mode gives a normal for each other entry, per-face mode one for each face. A new call replaces
 * what the cache held, and bad arguments leave it empty.
 */
#include <Inventor/misc/SoNormalCache.h>
#include <Inventor/misc/SoNormalGenerator.h>

#include "Meshes.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The cube from -1 to 1 as eight shared corners and six indexed faces, in
// the order +x, -x, +y, -y, +z, -z.
class SoNormalCacheOnCube : public ::testing::Test {
protected:
  const std::vector<SbVec3f> coords = {
      SbVec3f(-1, -1, -1), SbVec3f(1, -1, -1), SbVec3f(1, 1, -1), SbVec3f(-1, 1, -1),
      SbVec3f(-1, -1, 1),  SbVec3f(1, -1, 1),  SbVec3f(1, 1, 1),  SbVec3f(-1, 1, 1),
  };
  // Five entries a face, four corners and the end mark: 1, 2, 6, 5 are the corners with x = 1.
  const std::vector<int32_t> index = {1, 2, 6, 5, -1, 0, 4, 7, 3, -1, 3, 7, 6, 2, -1,
                                      0, 1, 5, 4, -1, 4, 5, 6, 7, -1, 0, 3, 2, 1, -1};

  SoNormalCache cache;

  void perVertex(const std::vector<int32_t> & indices, float creaseAngle)
  {
    cache.generatePerVertex(coords.data(), static_cast<int>(coords.size()), indices.data(),
                            static_cast<int>(indices.size()), creaseAngle, TRUE);
  }
  void perFace(const std::vector<int32_t> & indices)
  {
    cache.generatePerFace(coords.data(), static_cast<int>(coords.size()), indices.data(),
                          static_cast<int>(indices.size()), TRUE);
  }
};

TEST(SoNormalCache, SetCopiesTheNormals)
{
  SoNormalCache cache;
  EXPECT_EQ(cache.getNum(), 0);
  EXPECT_EQ(cache.getNormals(), nullptr);
  SbVec3f normals[2] = {SbVec3f(1, 0, 0), SbVec3f(0, 1, 0)};
  cache.set(2, normals);
  // Changes the source after the copy; the cache must still give (1, 0, 0).
  normals[0].setValue(0, 0, 1);
  ASSERT_EQ(cache.getNum(), 2);
  EXPECT_NE(cache.getNormals(), normals);
  EXPECT_EQ(cache.getNormals()[0], SbVec3f(1, 0, 0));
  cache.set(0, nullptr);
  EXPECT_EQ(cache.getNum(), 0);
}

TEST(SoNormalCache, BadSetEmptiesTheCache)
{
  const SbVec3f normal(1, 0, 0);
  // -1 is a bad count, and 3 is a good count without an array behind it.
  for (int num : {-1, 3}) {
    SCOPED_TRACE(num);
    SoNormalCache cache;
    cache.set(1, &normal);
    DebugErrorCapture errors;
    cache.set(num, nullptr);
    EXPECT_TRUE(errors.onlyFrom("SoNormalCache::set")) << errors.describe();
    EXPECT_EQ(cache.getNum(), 0);
  }
}

TEST_F(SoNormalCacheOnCube, PerVertexNormalsFollowTheIndices)
{
  const std::vector<SbVec3f> axes = cubeFaceNormals();
  perVertex(index, 0.0f);
  ASSERT_EQ(cache.getNum(), 24);
  // End marks take no place, so four normals belong to each face: normal 9 is on face 2, +y.
  for (int i = 0; i < 24; ++i) expectNear(cache.getNormals()[i], axes[static_cast<size_t>(i / 4)]);

  perVertex(index, halfPi + 0.01f);
  ASSERT_EQ(cache.getNum(), 24);
  int vertex = 0;
  for (int32_t i : index) {
    if (i < 0) continue;
    SbVec3f diagonal = coords[static_cast<size_t>(i)];
    diagonal.normalize();
    expectNear(cache.getNormals()[vertex++], diagonal);
  }
}

TEST_F(SoNormalCacheOnCube, PerFaceNormalsOneForEachFace)
{
  perFace(index);
  ASSERT_EQ(cache.getNum(), 6);
  for (int face = 0; face < 6; ++face)
    expectNear(cache.getNormals()[face], cubeFaceNormals()[face]);
}

TEST_F(SoNormalCacheOnCube, FacesEndAtMinusOneOrTheEndOfTheList)
{
  // No final -1, and runs of -1 that end no face.
  const std::vector<int32_t> indices = {-1, 1, 2, 6, 5, -1, -1, -1, 4, 5, 6, 7};
  perFace(indices);
  ASSERT_EQ(cache.getNum(), 2);
  expectNear(cache.getNormals()[0], SbVec3f(1, 0, 0));
  expectNear(cache.getNormals()[1], SbVec3f(0, 0, 1));
  perVertex(indices, 0.0f);
  ASSERT_EQ(cache.getNum(), 8);
  // Normal 3 is the last corner of the first face and 4 the first of the second, so the run of -1
  // between them left no trace.
  expectNear(cache.getNormals()[3], SbVec3f(1, 0, 0));
  expectNear(cache.getNormals()[4], SbVec3f(0, 0, 1));
}

TEST_F(SoNormalCacheOnCube, IndicesOutsideTheCoordinatesAreSkippedInStep)
{
  // The +x face with a stray index, then a face of bad indices only, then +z.
  const std::vector<int32_t> indices = {1, 2, 99, 6, 5, -1, 8, -7, -1, 4, 5, 6, 7};
  {
    DebugErrorCapture errors;
    // Coordinates run from 0 to 7, so 99, 8 and -7 are the three counted; -7 ends no face, unlike
    // -1.
    perVertex(indices, 0.0f);
    EXPECT_TRUE(errors.onlyFrom("SoNormalCache::generatePerVertex")) << errors.describe();
    EXPECT_TRUE(errors.contains("3 coordinate indices"));
  }
  // Every index that is not -1 keeps its place.
  ASSERT_EQ(cache.getNum(), 11);
  // Place 2 belongs to the stray 99 and gets its face's normal as well. Places 5 and 6 are the
  // face without a usable corner.
  for (int i = 0; i < 5; ++i) expectNear(cache.getNormals()[i], SbVec3f(1, 0, 0));
  for (int i = 5; i < 7; ++i)
    expectNear(cache.getNormals()[i], SoNormalGenerator::getDefaultNormal());
  for (int i = 7; i < 11; ++i) expectNear(cache.getNormals()[i], SbVec3f(0, 0, 1));

  DebugErrorCapture errors;
  perFace(indices);
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 1) << errors.describe();
  // The face of bad indices keeps its place, which leaves +z at 2.
  ASSERT_EQ(cache.getNum(), 3);
  expectNear(cache.getNormals()[0], SbVec3f(1, 0, 0));
  expectNear(cache.getNormals()[1], SoNormalGenerator::getDefaultNormal());
  expectNear(cache.getNormals()[2], SbVec3f(0, 0, 1));
}

TEST_F(SoNormalCacheOnCube, BadArgumentsEmptyTheCache)
{
  // Each row spoils one argument; 5 entries are the first face with its end mark.
  const struct {
    const char * what;
    const SbVec3f * coords;
    int numCoords;
    const int32_t * indices;
    int numIndices;
  } cases[] = {
      {"no coordinates", nullptr, 8, index.data(), 5},
      {"no indices", coords.data(), 8, nullptr, 5},
      {"negative coordinate count", coords.data(), -1, index.data(), 5},
      {"negative index count", coords.data(), 8, index.data(), -5},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.what);
    // Fills the cache first, so that an empty one afterwards is the doing of the bad call.
    perFace(index);
    DebugErrorCapture errors;
    cache.generatePerVertex(c.coords, c.numCoords, c.indices, c.numIndices, 0.5f, TRUE);
    EXPECT_TRUE(errors.onlyFrom("SoNormalCache::generatePerVertex")) << errors.describe();
    EXPECT_EQ(cache.getNum(), 0);
    perFace(index);
    cache.generatePerFace(c.coords, c.numCoords, c.indices, c.numIndices, TRUE);
    EXPECT_EQ(cache.getNum(), 0);
    // One error from each of the two calls, as the capture covers both; this is why the source is
    // checked before the second.
    EXPECT_EQ(errors.count(), 2);
  }
  // Nothing to do is no error.
  DebugErrorCapture errors;
  // Null pointers are accepted when the counts are zero.
  cache.generatePerVertex(nullptr, 0, nullptr, 0, 0.5f, TRUE);
  EXPECT_EQ(errors.count(), 0);
  EXPECT_EQ(cache.getNum(), 0);
}

TEST_F(SoNormalCacheOnCube, ClockwiseFacesPointInward)
{
  cache.generatePerFace(coords.data(), 8, index.data(), static_cast<int>(index.size()), FALSE);
  ASSERT_EQ(cache.getNum(), 6);
  for (int face = 0; face < 6; ++face)
    expectNear(cache.getNormals()[face], -cubeFaceNormals()[face]);
}

} // namespace
