/*
 * Sends numbered vertices through a test shape as every kind in the sequence table and checks
 * which points, segments or triangles come out, in what order, with which details and which
 * winding. A table row supplies the kind and the expected result, sequenceShape builds the node,
 * generate applies a callback action to it, and the returned recorder holds the deliveries for
 * comparison. The primitive count action is held to the same table, so both ways of producing
 * primitives have to agree.
 */
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>

#include "PrimitiveRecorder.h"
#include "support/TestShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::vector<int>> Primitives;

// The kind is used twice: to build the shape and, in deliveredOf, to pick the recorder list that
// should hold the result.
struct SequenceCase {
  const char * name;
  SoShape::TriangleShape kind;
  Primitives expected;  // coordinate indices, in delivery order
};

// Point i is (i, i * i, 0), for example (3, 9, 0). All points differ, so a swapped vertex shows in
// its position, and no three lie on a line, so no triangle among them is degenerate.
std::vector<SbVec3f>
numberedPoints(int n)
{
  std::vector<SbVec3f> points;
  for (int i = 0; i < n; ++i) points.emplace_back(static_cast<float>(i), static_cast<float>(i * i), 0.0f);
  return points;
}

// Returns a reference into the recorder, which therefore has to outlive it. The filled kinds all
// fall to the default, since they are delivered as triangles.
const std::vector<std::vector<RecordedVertex>> &
deliveredOf(const PrimitiveRecorder & recorder, SoShape::TriangleShape kind)
{
  switch (kind) {
  case SoShape::POINTS:
    return recorder.points;
  case SoShape::LINES:
  case SoShape::LINE_STRIP:
  case SoShape::LINE_LOOP:
    return recorder.segments;
  default:
    return recorder.triangles;
  }
}

// Gives -1 for a missing detail or one of another type. No expected index is negative, so such a
// vertex fails the comparison instead of matching by accident.
int
coordinateIndex(const RecordedVertex & v)
{
  const SoDetail * detail = v.vertex.getDetail();
  if (!detail || !detail->isOfType(SoPointDetail::getClassTypeId())) return -1;
  return static_cast<const SoPointDetail *>(detail)->getCoordinateIndex();
}

// The face or line index a primitive's detail carries.
int
primitiveIndex(const SoDetail * detail)
{
  if (!detail) return -1;
  if (detail->isOfType(SoFaceDetail::getClassTypeId()))
    return static_cast<const SoFaceDetail *>(detail)->getFaceIndex();
  if (detail->isOfType(SoLineDetail::getClassTypeId()))
    return static_cast<const SoLineDetail *>(detail)->getLineIndex();
  return -1;
}

// Takes over a shape that may have no reference yet: ref keeps it alive during apply, and unref
// can then delete it. The result stays usable afterwards because the recorder owns copies of the
// details.
PrimitiveRecorder
generate(SequenceShape * shape)
{
  shape->ref();
  PrimitiveRecorder recorder;
  SoCallbackAction action;
  recorder.listenTo(action, SequenceShape::getClassTypeId());
  action.apply(shape);
  shape->unref();
  return recorder;
}

class Sequences : public ::testing::TestWithParam<SequenceCase> {
protected:
  void SetUp() override { initTestShapes(); }
};

// Eight vertices 0..7 of each kind: which primitives, in which order, and
// with the corners turned so that each keeps the sequence's winding.
const SequenceCase SEQUENCE_CASES[] = {
    {"points", SoShape::POINTS, {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}}},
    {"lines", SoShape::LINES, {{0, 1}, {2, 3}, {4, 5}, {6, 7}}},
    {"line_strip", SoShape::LINE_STRIP, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}},
    {"line_loop", SoShape::LINE_LOOP, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 0}}},
    {"triangles", SoShape::TRIANGLES, {{0, 1, 2}, {3, 4, 5}}},
    {"triangle_strip", SoShape::TRIANGLE_STRIP, {{0, 1, 2}, {2, 1, 3}, {2, 3, 4}, {4, 3, 5}, {4, 5, 6}, {6, 5, 7}}},
    {"triangle_fan", SoShape::TRIANGLE_FAN, {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 6}, {0, 6, 7}}},
    {"polygon", SoShape::POLYGON, {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 6}, {0, 6, 7}}},
    {"quads", SoShape::QUADS, {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}}},
    {"quad_strip", SoShape::QUAD_STRIP, {{0, 1, 3}, {0, 3, 2}, {2, 3, 5}, {2, 5, 4}, {4, 5, 7}, {4, 7, 6}}},
};

// Vertex numbers are compared through three separate channels: the point detail, the position and
// the material index. This tells a wrong vertex apart from a right vertex with stale data.
TEST_P(Sequences, BecomeThePrimitivesInOrderWithCopiedVertexDetails)
{
  const SequenceCase & c = GetParam();
  const PrimitiveRecorder recorder = generate(sequenceShape(c.kind, numberedPoints(8)));
  const auto & delivered = deliveredOf(recorder, c.kind);
  ASSERT_EQ(delivered.size(), c.expected.size());
  // The total over all three lists equals the expected count, so nothing was delivered as another
  // kind of primitive as well.
  EXPECT_EQ(recorder.triangles.size() + recorder.segments.size() + recorder.points.size(), c.expected.size());
  for (size_t p = 0; p < delivered.size(); ++p) {
    ASSERT_EQ(delivered[p].size(), c.expected[p].size());
    for (size_t v = 0; v < delivered[p].size(); ++v) {
      const int expected = c.expected[p][v];
      // The shape changes one point detail for every vertex: each vertex
      // still has the index it was given with, and its own point.
      EXPECT_EQ(coordinateIndex(delivered[p][v]), expected) << "primitive " << p << " vertex " << v;
      EXPECT_EQ(delivered[p][v].vertex.getPoint(), numberedPoints(8)[static_cast<size_t>(expected)]);
      EXPECT_EQ(delivered[p][v].vertex.getMaterialIndex(), expected);
    }
  }
}

// The number of corners in the first expected primitive says which counter should hold the total:
// 3 for triangles, 2 for lines, 1 for points. The other two must stay at zero. For quads that is 4
// triangles, as two quads are split into two each.
TEST_P(Sequences, AreCountedAsTheyAreDelivered)
{
  const SequenceCase & c = GetParam();
  SequenceShape * shape = sequenceShape(c.kind, numberedPoints(8));
  // The shape is referenced here because this test applies its own action and does not go through
  // generate.
  shape->ref();
  SoGetPrimitiveCountAction count;
  count.apply(shape);
  const int expected = static_cast<int>(c.expected.size());
  const size_t corners = c.expected[0].size();
  EXPECT_EQ(count.getTriangleCount(), corners == 3 ? expected : 0);
  EXPECT_EQ(count.getLineCount(), corners == 2 ? expected : 0);
  EXPECT_EQ(count.getPointCount(), corners == 1 ? expected : 0);
  shape->unref();
}

TEST_P(Sequences, PrimitivesCarryTheBeginShapeDetailAsItWasWhenTheyWereCompleted)
{
  const SequenceCase & c = GetParam();
  SequenceShape * shape = sequenceShape(c.kind, numberedPoints(8));
  // Without point details the vertices carry the detail given to beginShape, whose index tells how
  // far the shape had counted when the primitive was made.
  shape->withPointDetails = FALSE;
  const PrimitiveRecorder recorder = generate(shape);
  const auto & delivered = deliveredOf(recorder, c.kind);
  ASSERT_EQ(delivered.size(), c.expected.size());
  for (size_t p = 0; p < delivered.size(); ++p) {
    // The vertex completing a primitive is its highest, except that both
    // triangles of a quad come with its fourth vertex, and that a loop
    // closes at endShape, after the shape counted all eight vertices.
    int completedBy = 0;
    // In a triangle strip, for example, {2, 1, 3} was completed by vertex 3, although 3 need not
    // stand last in every kind: the quad strip's {0, 3, 2} also gives 3.
    for (int index : c.expected[p]) completedBy = std::max(completedBy, index);
    // Triangles 0 and 1 give 3, triangles 2 and 3 give 7. The highest index would be wrong for {0,
    // 1, 2}, which has to wait for vertex 3.
    if (c.kind == SoShape::QUADS) completedBy = static_cast<int>(p / 2) * 4 + 3;
    // The closing segment {7, 0} has 7 as its highest index, but it is made when the count already
    // stands at 8.
    if (c.kind == SoShape::LINE_LOOP && p + 1 == delivered.size()) completedBy = 8;
    for (const RecordedVertex & v : delivered[p])
      EXPECT_EQ(primitiveIndex(v.vertex.getDetail()), completedBy) << "primitive " << p;
  }
}

// The row's name becomes part of the test name, so it must be unique in the table and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, Sequences, ::testing::ValuesIn(SEQUENCE_CASES),
                         [](const ::testing::TestParamInfo<SequenceCase> & info) { return info.param.name; });

struct WindingCase {
  const char * name;
  SoShape::TriangleShape kind;
  std::vector<SbVec3f> points;
  // The expected number of triangles is kept as well, because a loop over too few triangles could
  // pass without having checked the missing ones.
  size_t triangles;
};

// Sequences laid out counterclockwise in the xy plane, as OpenGL would
// take them: every triangle made of them faces +z.
const WindingCase WINDING_CASES[] = {
    {"triangles", SoShape::TRIANGLES, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 1},
    {"triangle_strip", SoShape::TRIANGLE_STRIP,
     {{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {2, 1, 0}, {2, 0, 0}}, 4},
    {"triangle_fan", SoShape::TRIANGLE_FAN, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}}, 3},
    {"polygon", SoShape::POLYGON, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}}, 3},
    {"quads", SoShape::QUADS, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 2},
    {"quad_strip", SoShape::QUAD_STRIP, {{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {2, 1, 0}, {2, 0, 0}}, 4},
};

class Winding : public ::testing::TestWithParam<WindingCase> {
protected:
  void SetUp() override { initTestShapes(); }
};

TEST_P(Winding, EveryTriangleKeepsTheSequencesCounterclockwiseWinding)
{
  const WindingCase & c = GetParam();
  const PrimitiveRecorder recorder = generate(sequenceShape(c.kind, c.points));
  ASSERT_EQ(recorder.triangles.size(), c.triangles);
  for (const auto & t : recorder.triangles) {
    // The cross product of the two edges leaving the first corner points to +z when the corners
    // run counterclockwise. For (0,0,0), (1,0,0), (0,1,0) it is (0,0,1). A triangle without area
    // gives 0 and fails too.
    const SbVec3f normal = (t[1].vertex.getPoint() - t[0].vertex.getPoint())
                               .cross(t[2].vertex.getPoint() - t[0].vertex.getPoint());
    EXPECT_GT(normal[2], 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(TriangleKinds, Winding, ::testing::ValuesIn(WINDING_CASES),
                         [](const ::testing::TestParamInfo<WindingCase> & info) { return info.param.name; });

TEST(ShortSequences, MakeOnlyCompletePrimitives)
{
  initTestShapes();
  // Two vertices: a segment for lines and loops alike (a loop of two does
  // not go back), nothing for any triangle kind.
  const PrimitiveRecorder loop = generate(sequenceShape(SoShape::LINE_LOOP, numberedPoints(2)));
  // A loop of eight has eight segments, but with two vertices the closing segment would only
  // retrace the first one.
  EXPECT_EQ(loop.segments.size(), 1u);
  for (SoShape::TriangleShape kind : {SoShape::TRIANGLES, SoShape::TRIANGLE_STRIP, SoShape::TRIANGLE_FAN,
                                      SoShape::POLYGON, SoShape::QUADS, SoShape::QUAD_STRIP}) {
    const PrimitiveRecorder recorder = generate(sequenceShape(kind, numberedPoints(2)));
    EXPECT_TRUE(recorder.triangles.empty()) << kind;
  }
  // Three vertices are no quad.
  EXPECT_TRUE(generate(sequenceShape(SoShape::QUADS, numberedPoints(3))).triangles.empty());
}

} // namespace
