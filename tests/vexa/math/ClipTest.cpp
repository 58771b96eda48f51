/*
 * Checks SbClip, which cuts a polygon by one plane after another. A test adds vertices in order,
 * calls clip and reads back what is left; successive cuts work on the remaining polygon until
 * reset. The fixture supplies a unit square whose corners carry the addresses of its tags, which
 * tells original vertices from new ones. Vertices made where an edge crosses the plane get their
 * data from an optional callback, here interpolate, which counts its calls.
 */
#include <support/DebugErrorCapture.h>

#include <Inventor/SbClip.h>
#include <Inventor/SbPlane.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The unit square in z = 0, counter-clockwise from the origin.
class SquareClip : public ::testing::Test {
protected:
  void fill(SbClip & clip)
  {
    for (int i = 0; i < 4; ++i) clip.addVertex(corners[i], &tags[i]);
  }
  std::vector<SbVec3f> vertices(const SbClip & clip) const
  {
    std::vector<SbVec3f> out;
    for (int i = 0; i < clip.getNumVertices(); ++i) {
      SbVec3f v;
      clip.getVertex(i, v);
      out.push_back(v);
    }
    return out;
  }

  const SbVec3f corners[4] = {SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(1, 1, 0), SbVec3f(0, 1, 0)};
  int tags[4] = {0, 1, 2, 3};
};

struct Crossing {
  int calls = 0;
  int made = 100;
};

// Returns a running number disguised as a pointer, which is never dereferenced. It shows which
// call made a vertex.
void *
interpolate(const SbVec3f &, void * data0, const SbVec3f &, void * data1, const SbVec3f &, void * userdata)
{
  Crossing * crossing = static_cast<Crossing *>(userdata);
  ++crossing->calls;
  EXPECT_NE(data0, data1);
  return reinterpret_cast<void *>(static_cast<intptr_t>(crossing->made++));
}

} // namespace

TEST_F(SquareClip, KeepsTheSideTheNormalPointsTo)
{
  SbClip clip;
  fill(clip);
  // A point is kept when its dot product with the normal is at least the distance: -x >= -0.5
  // means x <= 0.5.
  clip.clip(SbPlane(SbVec3f(-1, 0, 0), -0.5f));  // keeps x <= 0.5
  const std::vector<SbVec3f> expected = {SbVec3f(0, 0, 0), SbVec3f(0.5f, 0, 0), SbVec3f(0.5f, 1, 0),
                                         SbVec3f(0, 1, 0)};
  EXPECT_EQ(vertices(clip).size(), expected.size());
  // The size check above does not stop the test, so the loop also guards against a shorter result.
  for (size_t i = 0; i < expected.size() && i < vertices(clip).size(); ++i)
    EXPECT_TRUE(vertices(clip)[i].equals(expected[i], 1e-12f)) << i;

  void * data = NULL;
  SbVec3f v;
  clip.getVertex(0, v, &data);
  EXPECT_EQ(data, &tags[0]);
  EXPECT_EQ(clip.getVertexData(3), &tags[3]);
  EXPECT_EQ(clip.getVertexData(1), nullptr);  // made on an edge, no callback
}

TEST_F(SquareClip, CornerCutAndWholeOrNothing)
{
  SbClip clip;
  fill(clip);
  // Cutting off the corner (1, 1) leaves a pentagon.
  clip.clip(SbPlane(SbVec3f(-1, -1, 0), SbVec3f(0.75f, 0.75f, 0)));
  // Corners with x + y <= 1.5 stay, and (1, 1) is replaced by the crossings (1, 0.5) and (0.5, 1):
  // 3 + 2 = 5.
  EXPECT_EQ(clip.getNumVertices(), 5);

  SbClip all;
  fill(all);
  all.clip(SbPlane(SbVec3f(0, 0, 1), -1.0f));
  EXPECT_EQ(all.getNumVertices(), 4);
  // A plane through an edge keeps that edge.
  all.clip(SbPlane(SbVec3f(0, 1, 0), 0.0f));
  // Vertices lying exactly on the plane count as inside, so no corner is lost or doubled.
  EXPECT_EQ(all.getNumVertices(), 4);
  all.clip(SbPlane(SbVec3f(0, 0, 1), 1.0f));
  EXPECT_EQ(all.getNumVertices(), 0);
  all.clip(SbPlane(SbVec3f(1, 0, 0), 0.0f));  // nothing left to clip
  EXPECT_EQ(all.getNumVertices(), 0);

  all.reset();
  fill(all);
  EXPECT_EQ(all.getNumVertices(), 4);
}

TEST_F(SquareClip, CallbackMakesTheDataOfNewVertices)
{
  Crossing crossing;
  SbClip clip(interpolate, &crossing);
  fill(clip);
  clip.clip(SbPlane(SbVec3f(0, 1, 0), 0.25f));  // keeps y >= 0.25
  EXPECT_EQ(crossing.calls, 2);
  ASSERT_EQ(clip.getNumVertices(), 4);
  // The first two corners are cut off, so the output starts with the crossing on the edge from
  // corner 1 to corner 2. Corners 2 and 3 follow, then the crossing on the closing edge, numbered
  // 101.
  EXPECT_EQ(clip.getVertexData(0), reinterpret_cast<void *>(intptr_t(100)));
  EXPECT_EQ(clip.getVertexData(1), &tags[2]);
  EXPECT_EQ(clip.getVertexData(3), reinterpret_cast<void *>(intptr_t(101)));
}

TEST_F(SquareClip, SharedEdgesGetTheSameNewVertex)
{
  // A slanted edge listed in both directions, by polygons on either side of
  // the plane, meets it at one point.
  const SbPlane plane(SbVec3f(1, 0, 0), 0.3f);
  SbClip forward, backward;
  forward.addVertex(SbVec3f(0.1f, 0.0f, 0.7f));
  forward.addVertex(SbVec3f(0.9f, 1.0f, 0.2f));
  forward.addVertex(SbVec3f(0.9f, 0.0f, 0.0f));
  backward.addVertex(SbVec3f(0.9f, 1.0f, 0.2f));
  backward.addVertex(SbVec3f(0.1f, 0.0f, 0.7f));
  backward.addVertex(SbVec3f(0.1f, 1.0f, 0.0f));
  forward.clip(plane);
  backward.clip(SbPlane(SbVec3f(-1, 0, 0), -0.3f));
  SbVec3f a, b;
  forward.getVertex(0, a);
  backward.getVertex(0, b);
  EXPECT_NEAR(a[0], 0.3f, 1e-6f);
  // The match must be exact, or neighbouring polygons would show cracks. Interpolating from
  // opposite ends can round differently, so the result must not depend on the edge's direction.
  EXPECT_TRUE(a == b) << a[0] << " " << a[1] << " " << a[2] << " / " << b[0] << " " << b[1] << " " << b[2];
}

TEST_F(SquareClip, IndicesOutOfRangeGiveAMessage)
{
  DebugErrorCapture errors;
  SbClip clip;
  fill(clip);
  // Starting from values other than zero and null shows that a bad index clears both outputs.
  SbVec3f v(5, 5, 5);
  void * data = &tags[0];
  clip.getVertex(4, v, &data);
  EXPECT_TRUE(v == SbVec3f(0, 0, 0));
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(clip.getVertexData(-1), nullptr);
  EXPECT_EQ(errors.count(), 2);
  EXPECT_NE(errors.lastMessage().find("-1"), std::string::npos);
}
