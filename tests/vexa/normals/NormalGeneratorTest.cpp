/*
 * Tests the generator that turns faces into one normal per corner. Faces arrive as triangles or as
 * polygons between beginPolygon and endPolygon; their own normals are known at once, and generate
 * then blends the faces that meet at a position within the crease angle. Corner normals come out
 * in the order the corners were given, which lets the tests work out face and corner from an
 * index. Cubes, a sphere and folded sheets have known answers, and further tests cover degenerate
 * faces, calls out of order, bad indices and large meshes.
 */
#include <Inventor/misc/SoNormalGenerator.h>

#include "Meshes.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace {

// Passes a face on whatever its size, so the tests can also send faces of one or two corners.
void
givePolygons(SoNormalGenerator & generator, const std::vector<Polygon> & faces)
{
  for (const Polygon & face : faces) {
    generator.beginPolygon();
    for (const SbVec3f & point : face) generator.polygonVertex(point);
    generator.endPolygon();
  }
}

// Each face as a fan of triangles from its first corner.
void
giveTriangles(SoNormalGenerator & generator, const std::vector<Polygon> & faces)
{
  // A quad becomes the corners 0, 1, 2 and 0, 2, 3; a face of fewer than three corners gives
  // nothing.
  for (const Polygon & face : faces)
    for (size_t i = 1; i + 1 < face.size(); ++i) generator.triangle(face[0], face[i], face[i + 1]);
}

// Gives set and map an order for vectors. Components are compared exactly, so two normals that
// differ in the last bit count as two.
std::tuple<float, float, float>
key(const SbVec3f & v)
{
  return std::make_tuple(v[0], v[1], v[2]);
}

// The cube's corner normal: the diagonal through the corner.
SbVec3f
diagonal(const SbVec3f & corner)
{
  SbVec3f d = corner;
  d.normalize();
  return d;
}

TEST(SoNormalGenerator, CubeIsFlatBelowARightAngleAndSmoothAbove)
{
  // Neighbouring faces of the cube meet at a right angle, so 0.01 to either side decides. A
  // negative angle acts like 0, and one far beyond pi blends as pi does.
  const struct {
    float creaseAngle;
    bool smooth;
  } cases[] = {
      {0.0f, false},          {-1.0f, false},      {halfPi - 0.01f, false},
      {halfPi + 0.01f, true}, {3.14159265f, true}, {100.0f, true},
  };
  const std::vector<Polygon> faces = cubeFaces();
  const std::vector<SbVec3f> axes = cubeFaceNormals();
  for (const auto & c : cases) {
    SCOPED_TRACE(c.creaseAngle);
    SoNormalGenerator generator(TRUE);
    givePolygons(generator, faces);
    generator.generate(c.creaseAngle);
    ASSERT_EQ(generator.getNumNormals(), 24);
    std::set<std::tuple<float, float, float>> distinct;
    for (int i = 0; i < 24; ++i) {
      const SbVec3f & normal = generator.getNormals()[i];
      // Four corners a face: normal 9 belongs to corner 1 of face 2.
      const SbVec3f & corner = faces[static_cast<size_t>(i / 4)][static_cast<size_t>(i % 4)];
      expectUnit(normal);
      expectNear(normal, c.smooth ? diagonal(corner) : axes[static_cast<size_t>(i / 4)]);
      // The three faces at a corner must give the very same normal; a rounding difference would
      // make more than eight.
      distinct.insert(key(normal));
    }
    // Flat: the six face directions; smooth: one per corner.
    EXPECT_EQ(distinct.size(), c.smooth ? 8u : 6u);
  }
}

TEST(SoNormalGenerator, FaceNormalsAreKnownBeforeGenerating)
{
  SoNormalGenerator generator(TRUE);
  givePolygons(generator, cubeFaces());
  ASSERT_EQ(generator.getNumFaces(), 6);
  EXPECT_EQ(generator.getNumVertices(), 24);
  // Face normals come with the faces, while corner normals wait for generate.
  EXPECT_EQ(generator.getNumNormals(), 0);
  EXPECT_EQ(generator.getNormals(), nullptr);
  for (int face = 0; face < 6; ++face)
    expectNear(generator.getFaceNormal(face), cubeFaceNormals()[face]);
}

// A face counts by its angle at the corner, so a cube given as triangles,
// whose faces meet a corner with one or two triangles, still has corner
// normals along the diagonals.
TEST(SoNormalGenerator, TrianglesOfOneFaceCountAsTheFace)
{
  const std::vector<Polygon> faces = cubeFaces();
  SoNormalGenerator generator(TRUE);
  giveTriangles(generator, faces);
  generator.generate(halfPi + 0.01f);
  ASSERT_EQ(generator.getNumNormals(), 36);
  // The corners of a face's two triangles, in the order they were given.
  const size_t inFan[6] = {0, 1, 2, 0, 2, 3};
  // Six corners a face: normal 10 is on face 1, and inFan[4] makes it corner 2.
  for (int i = 0; i < 36; ++i) {
    SCOPED_TRACE(i);
    const SbVec3f & corner = faces[static_cast<size_t>(i / 6)][inFan[i % 6]];
    expectNear(generator.getNormals()[i], diagonal(corner), 1e-6f);
  }
}

TEST(SoNormalGenerator, SphereIsSmoothWithinTheCreaseAngle)
{
  // Faces of a 24 x 12 sphere meet their neighbours at up to 0.27 radians
  // and the faces diagonally across a corner at up to 0.37; the faces
  // nearest the poles meet at less than 0.04.
  const std::vector<Polygon> faces = sphereFaces(24, 12);
  // 0.5 lies above the widest angle named, so neighbours blend everywhere, while 0.02 is small
  // enough to keep even the faces at the poles apart.
  SoNormalGenerator smooth(TRUE);
  givePolygons(smooth, faces);
  smooth.generate(0.5f);
  SoNormalGenerator faceted(TRUE);
  givePolygons(faceted, faces);
  faceted.generate(0.02f);

  ASSERT_EQ(smooth.getNumNormals(), smooth.getNumVertices());
  ASSERT_EQ(faceted.getNumNormals(), smooth.getNumVertices());
  std::map<std::tuple<float, float, float>, SbVec3f> atPosition;
  // Counts corners across the faces, as triangles at the poles and quads between them rule out a
  // fixed step for each face.
  int vertex = 0;
  for (int face = 0; face < smooth.getNumFaces(); ++face) {
    for (const SbVec3f & point : faces[static_cast<size_t>(face)]) {
      SCOPED_TRACE(vertex);
      const SbVec3f & normal = smooth.getNormal(vertex);
      expectUnit(normal);
      // Radial, far closer than any face normal is.
      EXPECT_GT(normal.dot(point), 0.999f);
      // emplace keeps an entry already there, so each later corner at a position is compared with
      // the first one's normal.
      const auto seen = atPosition.emplace(key(point), normal);
      if (!seen.second) expectNear(normal, seen.first->second, 1e-6f);
      expectNear(faceted.getNormal(vertex), faceted.getFaceNormal(face), 1e-6f);
      ++vertex;
    }
  }
  // Eleven rings of 24 points between the poles, and the two poles: 266 positions.
  EXPECT_EQ(atPosition.size(), 24u * 11u + 2u);
}

TEST(SoNormalGenerator, ClockwiseFacesFlipEveryNormal)
{
  for (float creaseAngle : {0.0f, halfPi + 0.01f}) {
    SCOPED_TRACE(creaseAngle);
    SoNormalGenerator ccw(TRUE);
    SoNormalGenerator cw(FALSE);
    givePolygons(ccw, cubeFaces());
    givePolygons(cw, cubeFaces());
    ccw.generate(creaseAngle);
    cw.generate(creaseAngle);
    EXPECT_FALSE(cw.isCCW());
    ASSERT_EQ(cw.getNumNormals(), ccw.getNumNormals());
    for (int i = 0; i < cw.getNumNormals(); ++i) expectNear(cw.getNormal(i), -ccw.getNormal(i));
    expectNear(cw.getFaceNormal(4), SbVec3f(0, 0, -1));
  }
}

TEST(SoNormalGenerator, ConcavePolygonsFaceTheWayTheirAreaDoes)
{
  // An arrow head in the xy plane, counterclockwise; its first three
  // corners turn the other way, so they alone would give -z.
  const Polygon arrow = {SbVec3f(0, 0, 0), SbVec3f(2, -1, 0), SbVec3f(1, 0, 0), SbVec3f(2, 1, 0)};
  const Polygon pentagon = {SbVec3f(0, 0, 5), SbVec3f(1, 0, 5), SbVec3f(1.5f, 1, 5),
                            SbVec3f(0.5f, 2, 5), SbVec3f(-0.5f, 1, 5)};
  SoNormalGenerator generator(TRUE);
  givePolygons(generator, {arrow, pentagon});
  generator.generate(0.0f);
  ASSERT_EQ(generator.getNumNormals(), 9);
  // The arrow's signed area over all four corners is +1, though its turn at (1, 0, 0) runs
  // clockwise. The pentagon lies at z = 5, so its distance from the origin must not matter.
  for (int i = 0; i < 9; ++i) expectNear(generator.getNormal(i), SbVec3f(0, 0, 1));
}

TEST(SoNormalGenerator, OddFacesGetAFiniteUnitNormal)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The last two rows are beyond plain float arithmetic: products of 1e-30 edges underflow to 0,
  // and 3e38 minus -3e38 overflows to infinity.
  const struct {
    const char * what;
    Polygon face;
  } cases[] = {
      {"one point three times", {SbVec3f(1, 2, 3), SbVec3f(1, 2, 3), SbVec3f(1, 2, 3)}},
      {"points on a line", {SbVec3f(0, 0, 0), SbVec3f(1, 1, 1), SbVec3f(3, 3, 3)}},
      {"two points", {SbVec3f(0, 0, 0), SbVec3f(1, 0, 0)}},
      {"one point", {SbVec3f(4, 4, 4)}},
      {"a NaN corner", {SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(nan, 1, 0)}},
      {"an infinite corner", {SbVec3f(0, 0, 0), SbVec3f(inf, 0, 0), SbVec3f(0, 1, 0)}},
      {"a tiny face", {SbVec3f(0, 0, 0), SbVec3f(1e-30f, 0, 0), SbVec3f(0, 1e-30f, 0)}},
      {"a face of floats' size",
       {SbVec3f(-3e38f, 0, 0), SbVec3f(3e38f, 0, 0), SbVec3f(0, 3e38f, 0)}},
  };
  for (const auto & c : cases) {
    for (float creaseAngle : {0.0f, 1.0f}) {
      SCOPED_TRACE(std::string(c.what) + (creaseAngle > 0 ? ", smooth" : ", flat"));
      SoNormalGenerator generator(TRUE);
      givePolygons(generator, {c.face});
      generator.generate(creaseAngle);
      // Even a face of one or two points takes a normal for each corner, which keeps the indices
      // in step with the input.
      ASSERT_EQ(generator.getNumNormals(), static_cast<int>(c.face.size()));
      for (int i = 0; i < generator.getNumNormals(); ++i) expectUnit(generator.getNormal(i));
      expectUnit(generator.getFaceNormal(0));
    }
  }
}

TEST(SoNormalGenerator, FaceWithoutAreaTakesItsNeighboursDirection)
{
  // A sliver on the cube's +y face, at one of its corners.
  SoNormalGenerator generator(TRUE);
  // The +y face holds normals 0 to 3 and the sliver 4 to 6. Two of the sliver's corners coincide,
  // so its area is zero.
  givePolygons(generator, {cubeFaces()[2]});
  generator.triangle(SbVec3f(1, 1, 1), SbVec3f(1, 1, 1), SbVec3f(0, 1, 1));
  generator.generate(0.5f);
  ASSERT_EQ(generator.getNumNormals(), 7);
  // At (1, 1, 1) the +y face is the only one with a direction, so the sliver's two corners there
  // take it.
  expectNear(generator.getNormal(4), SbVec3f(0, 1, 0));
  expectNear(generator.getNormal(5), SbVec3f(0, 1, 0));
  // Its third corner touches nothing else.
  expectNear(generator.getNormal(6), SoNormalGenerator::getDefaultNormal());
  expectNear(generator.getFaceNormal(1), SoNormalGenerator::getDefaultNormal());

  // Without smoothing the sliver has nothing to borrow from and falls back to the default.
  generator.generate(0.0f);
  expectNear(generator.getNormal(4), SoNormalGenerator::getDefaultNormal());
}

TEST(SoNormalGenerator, NegativeZeroIsTheSamePosition)
{
  // Two faces folded by 90 degrees along the y axis; the second gives the
  // shared corners with -0.0.
  const float nz = -0.0f;
  const Polygon floor = {SbVec3f(0, 0, 0), SbVec3f(0, 1, 0), SbVec3f(-1, 1, 0), SbVec3f(-1, 0, 0)};
  // Shares (0, 0, 0) and (0, 1, 0) with the floor. 0.0 and -0.0 are equal but differ in their
  // bits, so matching by raw bits would part the two faces here.
  const Polygon wall = {SbVec3f(nz, nz, nz), SbVec3f(nz, nz, 1), SbVec3f(nz, 1, 1),
                        SbVec3f(nz, 1, nz)};
  SoNormalGenerator generator(TRUE);
  givePolygons(generator, {floor, wall});
  generator.generate(halfPi + 0.01f);
  // Both faces have a right angle at the shared corners, so they count alike: (0, 0, 1) plus (-1,
  // 0, 0), scaled to length 1.
  const SbVec3f between = diagonal(SbVec3f(-1, 0, 1));
  expectNear(generator.getFaceNormal(0), SbVec3f(0, 0, 1));
  expectNear(generator.getFaceNormal(1), SbVec3f(-1, 0, 0));
  // 0 and 1 are the floor's shared corners, 4 and 7 the wall's; 2 and 5 below touch one face only.
  for (int v : {0, 1, 4, 7}) {
    SCOPED_TRACE(v);
    expectNear(generator.getNormal(v), between);
  }
  expectNear(generator.getNormal(2), SbVec3f(0, 0, 1));
  expectNear(generator.getNormal(5), SbVec3f(-1, 0, 0));
}

TEST(SoNormalGenerator, GenerateAgainWithAnotherAngle)
{
  // The second argument is an expected size, as the large grid below uses it, and a negative one
  // has to be accepted.
  SoNormalGenerator generator(TRUE, -5);
  givePolygons(generator, cubeFaces());
  generator.generate(halfPi + 0.01f);
  expectNear(generator.getNormal(0), diagonal(SbVec3f(1, -1, -1)));
  // Starts again from the faces, not from the blended normals of the last run.
  generator.generate(0.0f);
  expectNear(generator.getNormal(0), SbVec3f(1, 0, 0));
  // Faces given after generating join the next run.
  generator.triangle(SbVec3f(5, 5, 5), SbVec3f(6, 5, 5), SbVec3f(5, 6, 5));
  generator.generate(0.0f);
  ASSERT_EQ(generator.getNumNormals(), 27);
  expectNear(generator.getNormal(26), SbVec3f(0, 0, 1));
}

TEST(SoNormalGenerator, CallsOutOfOrderAreRepairedWithAWarning)
{
  const Polygon square = cubeFaces()[4];
  // The faces column is the count after the repair. A missing begin is made up by the first
  // vertex, a stray end adds nothing, and a second begin, a triangle or generate closes the open
  // polygon as a face of its own.
  const struct {
    const char * what;
    void (*give)(SoNormalGenerator &, const Polygon &);
    const char * source;
    int faces;
  } cases[] = {
      {"vertex without beginPolygon",
       [](SoNormalGenerator & g, const Polygon & p) {
         for (const SbVec3f & v : p) g.polygonVertex(v);
         g.endPolygon();
       },
       "SoNormalGenerator::polygonVertex", 1},
      {"endPolygon without beginPolygon",
       [](SoNormalGenerator & g, const Polygon &) { g.endPolygon(); },
       "SoNormalGenerator::endPolygon", 0},
      {"beginPolygon twice",
       [](SoNormalGenerator & g, const Polygon & p) {
         g.beginPolygon();
         for (const SbVec3f & v : p) g.polygonVertex(v);
         g.beginPolygon();
         for (const SbVec3f & v : p) g.polygonVertex(v);
         g.endPolygon();
       },
       "SoNormalGenerator::beginPolygon", 2},
      {"triangle in an open polygon",
       [](SoNormalGenerator & g, const Polygon & p) {
         g.beginPolygon();
         for (const SbVec3f & v : p) g.polygonVertex(v);
         g.triangle(p[0], p[1], p[2]);
       },
       "SoNormalGenerator::triangle", 2},
      {"generate in an open polygon",
       [](SoNormalGenerator & g, const Polygon & p) {
         g.beginPolygon();
         for (const SbVec3f & v : p) g.polygonVertex(v);
       },
       "SoNormalGenerator::generate", 1},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.what);
    SoNormalGenerator generator(TRUE);
    DebugErrorCapture errors;
    c.give(generator, square);
    generator.generate(0.0f);
    EXPECT_TRUE(errors.onlyFrom(c.source)) << errors.describe();
    // One warning a case: four vertices without a begin warn once, as the first opens the polygon
    // for the rest.
    EXPECT_EQ(errors.count(SoDebugError::WARNING), 1);
    ASSERT_EQ(generator.getNumFaces(), c.faces);
    ASSERT_EQ(generator.getNumNormals(), generator.getNumVertices());
    for (int i = 0; i < generator.getNumNormals(); ++i)
      expectNear(generator.getNormal(i), SbVec3f(0, 0, 1));
  }
}

TEST(SoNormalGenerator, NanCreaseAngleGivesFlatFaces)
{
  SoNormalGenerator generator(TRUE);
  givePolygons(generator, cubeFaces());
  DebugErrorCapture errors;
  // Gives the same result as angle 0: a blended normal at this corner would have y and z parts as
  // well.
  generator.generate(std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(errors.onlyFrom("SoNormalGenerator::generate")) << errors.describe();
  expectNear(generator.getNormal(0), SbVec3f(1, 0, 0));
}

TEST(SoNormalGenerator, NormalsOutOfRangeAreRefused)
{
  SoNormalGenerator generator(TRUE);
  generator.triangle(SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(0, 1, 0));
  generator.generate(0.0f);
  // With one triangle the valid normals are 0 to 2 and the valid face is 0. The rows share the
  // generator, so the count of 3 checked after each call shows that a refused call leaves the
  // list's length alone.
  const struct {
    const char * what;
    void (*call)(SoNormalGenerator &);
    const char * source;
  } cases[] = {
      {"get -1", [](SoNormalGenerator & g) { expectNear(g.getNormal(-1), SbVec3f(0, 0, 1)); },
       "SoNormalGenerator::getNormal"},
      {"get 3 of 3", [](SoNormalGenerator & g) { expectNear(g.getNormal(3), SbVec3f(0, 0, 1)); },
       "SoNormalGenerator::getNormal"},
      {"set 3 of 3", [](SoNormalGenerator & g) { g.setNormal(3, SbVec3f(1, 0, 0)); },
       "SoNormalGenerator::setNormal"},
      {"negative count", [](SoNormalGenerator & g) { g.setNumNormals(-1); },
       "SoNormalGenerator::setNumNormals"},
      {"face 1 of 1",
       [](SoNormalGenerator & g) { expectNear(g.getFaceNormal(1), SbVec3f(0, 0, 1)); },
       "SoNormalGenerator::getFaceNormal"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.what);
    DebugErrorCapture errors;
    c.call(generator);
    EXPECT_TRUE(errors.onlyFrom(c.source)) << errors.describe();
    EXPECT_EQ(generator.getNumNormals(), 3);
  }

  generator.setNormal(1, SbVec3f(1, 0, 0));
  // Growing from 3 to 5 keeps what was set and fills the new places with the default.
  generator.setNumNormals(5);
  ASSERT_EQ(generator.getNumNormals(), 5);
  expectNear(generator.getNormal(1), SbVec3f(1, 0, 0));
  expectNear(generator.getNormal(4), SoNormalGenerator::getDefaultNormal());
  generator.setNumNormals(0);
  EXPECT_EQ(generator.getNormals(), nullptr);
}

// Equal positions are hashed, so the work grows with the number of
// corners, not with its square: these meshes would not finish otherwise.
TEST(SoNormalGenerator, LargeAndCollapsedMeshesFinish)
{
  // A grid of 125,000 triangles, each position met by up to six of them.
  const int side = 250;
  // 250 x 250 squares of two triangles make 375,000 corners, given here as the expected size.
  SoNormalGenerator generator(TRUE, side * side * 6);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const float x = float(column), y = float(row);
      const SbVec3f p00(x, y, 0), p10(x + 1, y, 0), p01(x, y + 1, 0), p11(x + 1, y + 1, 0);
      // Both halves run counterclockwise and share the diagonal from p00 to p11, so inner
      // positions meet six triangles and the normals are all +z.
      generator.triangle(p00, p10, p11);
      generator.triangle(p00, p11, p01);
    }
  }
  generator.generate(0.5f);
  ASSERT_EQ(generator.getNumNormals(), side * side * 6);
  // Samples 377 corners. 997 leaves 1 when divided by 6, so the samples go through all six corner
  // places of a square.
  for (int i = 0; i < generator.getNumNormals(); i += 997)
    expectNear(generator.getNormal(i), SbVec3f(0, 0, 1));

  // A mesh collapsed into one point has no face with area anywhere.
  SoNormalGenerator collapsed(TRUE);
  for (int i = 0; i < 100000; ++i) collapsed.triangle(SbVec3f(), SbVec3f(), SbVec3f());
  collapsed.generate(0.5f);
  ASSERT_EQ(collapsed.getNumNormals(), 300000);
  expectNear(collapsed.getNormal(299999), SoNormalGenerator::getDefaultNormal());
}

} // namespace
