/*
 * Checks a curve through timed control points on two levels. The TCBEvaluation tests call the
 * static SoTCBCurve::TCB with plain points and stamps and compare it with values worked out by
 * hand. The TCBCurveTest scenes put complexity and coordinates ahead of a curve node and look at
 * its lines, picks, box and effect on later shapes, using the static evaluation as the measure for
 * drawn vertices. Rendering settles how many pieces a segment has, and later traversals of the
 * same node use that number, so the order of render and query matters.
 */
#include <lorvex/nodes/SoTCBCurve.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLightModel.h>

#include "ShapeScene.h"
#include "support/DebugErrorCapture.h"
#include "support/MathAssertions.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

SoMFTime &
stamped(SoMFTime & field, const std::vector<double> & times)
{
  field.setNum(static_cast<int>(times.size()));
  for (size_t i = 0; i < times.size(); ++i) field.set1Value(static_cast<int>(i), SbTime(times[i]));
  return field;
}

// Like curve() and complexity() below, this returns a node without a reference: the scene that
// takes it as a child owns it and deletes it with its root.
SoCoordinate3 *
coordinates(const std::vector<SbVec3f> & points)
{
  SoCoordinate3 * node = new SoCoordinate3;
  setValues(node->point, points);
  return node;
}

SoTCBCurve *
curve(int numControlpoints, const std::vector<double> & times)
{
  SoTCBCurve * node = new SoTCBCurve;
  node->numControlpoints = numControlpoints;
  stamped(node->timestamp, times);
  return node;
}

SoComplexity *
complexity(float value)
{
  SoComplexity * node = new SoComplexity;
  node->value = value;
  return node;
}

bool
isFinite(const SbVec3f & v)
{
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

// One line segment of a callback traversal.
struct Segment {
  SbVec3f from, to;
};

// Only segments of the curve's own type are collected, and their points are copied out during the
// callback. The tests draw the scene first, as that settles the number of pieces.
std::vector<Segment>
generatedSegments(SoNode * root)
{
  std::vector<Segment> segments;
  SoCallbackAction action;
  action.addLineSegmentCallback(
      SoTCBCurve::getClassTypeId(),
      [](void * data, SoCallbackAction *, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2) {
        static_cast<std::vector<Segment> *>(data)->push_back({v1->getPoint(), v2->getPoint()});
      },
      &segments);
  action.apply(root);
  return segments;
}

TEST(TCBEvaluation, MatchesHandComputedHermiteValuesInsideAndBeyondTheStamps)
{
  // Halfway through a segment the Hermite weights are 0.5 for each end point, 0.125 for the
  // leaving tangent and -0.125 for the arriving one. In the first segment y is 0.5 * 1 + 0.125 * 1
  // - 0.125 * 0 = 0.625.
  const SbVec3f points[] = {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}};
  // Outside the stamps the end segment's polynomial is carried on, not clamped. At time 4, t is (4
  // - 1) / 2 = 1.5 and the weights are 1 for P1, 0.375 for its tangent (2, 0, 0), 0 for P2 and
  // 1.125 for the chord (2, -1, 0), which gives (4, -0.125, 0).
  struct Case {
    const char * name;
    std::vector<double> stamps;
    int n;
    double time;
    SbVec3f expected;
  };
  // Uneven stamps 0, 1, 3: the tangent leaving P1 for the first segment
  // is (P2 - P0) / 3 = (1, 0, 0), the one arriving for the second
  // (P2 - P0) * 2 / 3 = (2, 0, 0); the end tangents are the chords.
  const Case cases[] = {
      {"one point, any time", {5}, 1, 100.0, {0, 0, 0}},
      {"two points, middle", {0, 1}, 2, 0.5, {0.5f, 0.5f, 0}},
      {"at the first stamp", {0, 1, 3}, 3, 0.0, {0, 0, 0}},
      {"at an inner stamp", {0, 1, 3}, 3, 1.0, {1, 1, 0}},
      {"at the last stamp", {0, 1, 3}, 3, 3.0, {3, 0, 0}},
      {"first segment, t 0.5", {0, 1, 3}, 3, 0.5, {0.5f, 0.625f, 0}},
      {"second segment, t 0.5", {0, 1, 3}, 3, 2.0, {2.0f, 0.625f, 0}},
      {"after the last stamp, t 1.5", {0, 1, 3}, 3, 4.0, {4.0f, -0.125f, 0}},
      {"before the first stamp, t -1", {0, 1, 3}, 3, -1.0, {-1.0f, 1.0f, 0}},
      // Equal stamps: a zero interval stands still at its start.
      {"zero interval, at it", {0, 1, 1}, 3, 1.0, {1, 1, 0}},
      {"zero interval, after it", {0, 1, 1}, 3, 2.0, {1, 1, 0}},
      {"zero interval, before it", {0, 1, 1}, 3, 0.5, {0.25f, 0.625f, 0}},
      {"all stamps equal", {2, 2, 2}, 3, 2.0, {1, 1, 0}},
  };
  // An empty second interval still bends the first segment: with stamps 0, 1, 1 the tangent at P1
  // is (P2 - P0) * 1 / 1 = (3, 0, 0), so at t 0.5 x is 0.5 + 0.125 - 0.375 = 0.25.
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    SoMFTime stamps;
    stamped(stamps, c.stamps);
    // NaN is near nothing, so a call that leaves the result untouched fails, even in the cases
    // whose answer is the origin.
    SbVec3f result(NAN, NAN, NAN);
    SoTCBCurve::TCB(points, stamps, c.n, SbTime(c.time), result);
    EXPECT_TRUE(nearVec3(result, c.expected, 1e-5f));
  }
}

TEST(TCBEvaluation, StampsShortOfThePointsLimitTheCurveWithAWarning)
{
  const SbVec3f points[] = {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}};
  SoMFTime stamps;
  stamped(stamps, {0, 1});
  DebugErrorCapture errors;
  SbVec3f result;
  // The straight segment between the two stamped points.
  SoTCBCurve::TCB(points, stamps, 3, SbTime(0.5), result);
  // With P2 left out both tangents are the chord, so y is 0.5 here and not the 0.625 of the three
  // point curve.
  EXPECT_TRUE(nearVec3(result, SbVec3f(0.5f, 0.5f, 0)));
  EXPECT_TRUE(errors.onlyFrom("SoTCBCurve::TCB")) << errors.describe();
  stamped(stamps, {});
  SoTCBCurve::TCB(points, stamps, 3, SbTime(0.5), result);
  // The result held (0.5, 0.5, 0) from the call before, so finding the first point here shows that
  // it was written anew.
  EXPECT_TRUE(nearVec3(result, points[0]));
}

TEST(TCBEvaluationDeathTest, NeedsAControlPoint)
{
  // This style runs the test binary again for the dying child instead of going on from a bare
  // fork, which is unreliable once the process has several threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const SbVec3f point(0, 0, 0);
  SoMFTime stamps;
  SbVec3f result;
  EXPECT_DEATH(SoTCBCurve::TCB(&point, stamps, 0, SbTime(0.0), result), "numControlpoints > 0");
}

class TCBCurveTest : public ShapeScene {};

// Four points along x at even times: the curve is the straight line and
// its samples lie evenly spaced.
const std::vector<SbVec3f> STRAIGHT = {{-6, 0, 0}, {-2, 0, 0}, {2, 0, 0}, {6, 0, 0}};

TEST_F(TCBCurveTest, DrawsAsManyPiecesPerSegmentAsTheComplexityAsksFor)
{
  struct Case {
    float complexity;
    int pieces;
  };
  // A hundred pieces per unit of complexity: 0.2 gives 20 and 0.01 gives 1, while 0.005 comes to
  // half a piece and is cut to none, so nothing is drawn.
  const Case cases[] = {{0.5f, 50}, {1.0f, 100}, {0.2f, 20}, {0.01f, 1}, {0.005f, 0}};
  for (const Case & c : cases) {
    SCOPED_TRACE(c.complexity);
    SoTCBCurve * node = curve(4, {0, 1, 2, 3});
    // The count is 0 until the node is first rendered, which is why each case makes its own curve.
    EXPECT_EQ(node->getLinesPerSegment(), 0);
    SoSeparator * root = scene({complexity(c.complexity), coordinates(STRAIGHT), node});
    const std::vector<FeedbackPrimitive> primitives = feedback(root);
    EXPECT_EQ(node->getLinesPerSegment(), c.pieces);
    EXPECT_EQ(countOf(primitives, FeedbackPrimitive::LINE), 3 * c.pieces);
    for (const FeedbackPrimitive & line : primitives) {
      const float length = (line.vertices[1].position - line.vertices[0].position).length();
      // Control points lie 4 apart, so 50 pieces are 0.08 long each. With 0 pieces there is no
      // line to loop over and the division is not reached.
      EXPECT_NEAR(length, 4.0f / c.pieces, 1e-3f);
    }
    root->unref();
  }
}

// The samples are the evaluation at the sample times: on a curved path,
// each drawn vertex is TCB at ts[i] + j (ts[i+1] - ts[i]) / L.
TEST_F(TCBCurveTest, SamplesTheTimedEvaluationBetweenTheControlPoints)
{
  const std::vector<SbVec3f> points = {{-6, 0, 0}, {-2, 4, 0}, {3, -2, 0}};
  const std::vector<double> times = {0, 1, 3};
  SoTCBCurve * node = curve(3, times);
  SoSeparator * root = scene({complexity(0.04f), coordinates(points), node});
  const std::vector<FeedbackPrimitive> primitives = feedback(root);
  ASSERT_EQ(node->getLinesPerSegment(), 4);
  ASSERT_EQ(primitives.size(), 8u);
  for (int segment = 0; segment < 2; ++segment) {
    for (int j = 0; j < 4; ++j) {
      SbVec3f expected;
      // The step follows the segment's own duration: 0.25 in the first, 0.5 in the second, where
      // sample 2 falls at 1 + 2 * 2 / 4 = 2.
      const double time = times[segment] + j * (times[segment + 1] - times[segment]) / 4.0;
      SoTCBCurve::TCB(points.data(), node->timestamp, 3, SbTime(time), expected);
      // Lines come in curve order, four to a segment. Only their starts are compared here; the end
      // of the last line is left for the check after the loop.
      const FeedbackVertex & start = primitives[segment * 4 + j].vertices[0];
      EXPECT_TRUE(nearVec3(start.position, expected, 1e-3f)) << "segment " << segment << " sample " << j;
      // White, whatever the material.
      EXPECT_EQ(start.color, SbVec4f(1, 1, 1, 1));
    }
  }
  EXPECT_TRUE(nearVec3(primitives.back().vertices[1].position, points[2], 1e-3f));
  root->unref();
}

TEST_F(TCBCurveTest, PickedPieceCarriesItsSegmentAndPieceNumbers)
{
  // The line index is the segment and the part index the piece within it. At x = 4.1 the segment
  // is the third, starting at 2, and (4.1 - 2) / 0.2 = 10.5 gives part 10. The other rendered
  // picks also aim at the middle of a piece, so rounding cannot tip them into a neighbour.
  struct Case {
    bool rendered;
    float x;
    int line, part;
  };
  // 20 pieces of 0.2 per segment once rendered; before, the pieces are the
  // whole segments.
  const Case cases[] = {
      {true, 4.1f, 2, 10}, {true, -5.9f, 0, 0}, {true, 1.9f, 1, 19}, {true, -1.5f, 1, 2}, {false, 4.1f, 2, 0},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(std::string(c.rendered ? "rendered, x " : "not rendered, x ") + std::to_string(c.x));
    SoTCBCurve * node = curve(4, {0, 1, 2, 3});
    SoSeparator * root = scene({complexity(0.2f), coordinates(STRAIGHT), node});
    if (c.rendered) render(root);
    // A piece is 1.3 pixels long: a narrow pick meets one.
    std::unique_ptr<SoPickedPoint> picked = pickAt(root, c.x, 0.0f, 0.5f);
    ASSERT_TRUE(picked);
    const SoDetail * detail = picked->getDetail();
    ASSERT_TRUE(detail && detail->isOfType(SoLineDetail::getClassTypeId()));
    const SoLineDetail * line = static_cast<const SoLineDetail *>(detail);
    EXPECT_EQ(line->getLineIndex(), c.line);
    EXPECT_EQ(line->getPartIndex(), c.part);
    root->unref();
  }
}

// The data may promise more control points than it holds: the curve uses
// only those with both a stamp and a coordinate.
TEST_F(TCBCurveTest, UsesOnlyTheControlPointsTheDataHolds)
{
  struct Case {
    const char * name;
    int numControlpoints;
    std::vector<double> stamps;
    // Null leaves the coordinate node out of the scene. The curve then meets the default
    // coordinate of the traversal state, a single point at the origin, so the box is not empty
    // though no line is drawn.
    SoNode * coordinates;
    int lines;
    bool emptyBox;
    SbVec3f boxMax;
  };
  // The smallest of the three numbers rules: 5 promised, 3 coordinates and 2 stamps leave two
  // control points, so one segment of 20 lines and a box that ends at x = -2, not 2.
  const Case cases[] = {
      {"5 promised, 3 coordinates, 2 stamps", 5, {0, 1}, coordinates({{-6, 0, 0}, {-2, 0, 0}, {2, 0, 0}}), 20,
       false, {-2, 0, 0}},
      {"1 promised, no coordinate node", 1, {0}, nullptr, 0, false, {0, 0, 0}},
      {"1 promised, no coordinates", 1, {0}, coordinates({}), 0, true, {}},
      {"2 promised, no stamps", 2, {}, coordinates({{-6, 0, 0}, {-2, 0, 0}}), 0, true, {}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    SoTCBCurve * node = curve(c.numControlpoints, c.stamps);
    SoSeparator * root = c.coordinates ? scene({complexity(0.2f), c.coordinates, node})
                                       : scene({complexity(0.2f), node});
    const std::vector<FeedbackPrimitive> drawn = feedback(root);
    EXPECT_EQ(countOf(drawn, FeedbackPrimitive::LINE), c.lines);
    EXPECT_EQ(generatedSegments(root).size(), static_cast<size_t>(c.lines));
    const SbBox3f box = boxOf(root);
    EXPECT_EQ(box.isEmpty(), c.emptyBox);
    if (!c.emptyBox) {
      EXPECT_TRUE(nearVec3(box.getMax(), c.boxMax, 1e-4f));
    }
    root->unref();
  }
}

TEST_F(TCBCurveTest, EqualSuccessiveStampsGiveFiniteVertices)
{
  SoTCBCurve * node = curve(3, {0, 1, 1});
  // There is no complexity node, so the default of 0.5 gives 50 pieces per segment. The second
  // segment lasts no time but still yields its 50; dividing by its length would put NaN or
  // infinity into them.
  SoSeparator * root = scene({coordinates({{0, 0, 0}, {1, 1, 0}, {3, 0, 0}}), node});
  const std::vector<FeedbackPrimitive> drawn = feedback(root);
  EXPECT_EQ(countOf(drawn, FeedbackPrimitive::LINE), 50 + 50);
  for (const FeedbackPrimitive & line : drawn)
    for (const FeedbackVertex & v : line.vertices) EXPECT_TRUE(isFinite(v.position));
  const std::vector<Segment> generated = generatedSegments(root);
  EXPECT_EQ(generated.size(), 100u);
  for (const Segment & segment : generated) EXPECT_TRUE(isFinite(segment.from) && isFinite(segment.to));
  root->unref();
}

// The curve sets GL's colour to white itself; the shapes after it must
// still get the material's colour, and lighting comes back as it was.
TEST_F(TCBCurveTest, LeavesColourAndLightingToTheShapesAfterIt)
{
  for (int model : {SoLightModel::BASE_COLOR, SoLightModel::PHONG}) {
    SCOPED_TRACE(model);
    SoLightModel * lightModel = new SoLightModel;
    lightModel->model = model;
    SoBaseColor * red = new SoBaseColor;
    red->rgb.setValue(1.0f, 0.0f, 0.0f);
    // The starting values differ, so the comparison below fails if neither probe runs.
    GLboolean before = GL_FALSE, after = GL_TRUE;
    SoCallback * probeBefore = new SoCallback;
    probeBefore->setCallback([](void * data, SoAction *) { *static_cast<GLboolean *>(data) = glIsEnabled(GL_LIGHTING); },
                             &before);
    SoCallback * probeAfter = new SoCallback;
    probeAfter->setCallback([](void * data, SoAction *) { *static_cast<GLboolean *>(data) = glIsEnabled(GL_LIGHTING); },
                            &after);
    SoLightModel * flat = new SoLightModel;
    flat->model = SoLightModel::BASE_COLOR;
    // The first probe leaves red in GL as the lazy element knows it.
    SbVec4f first, sent;
    // The order is the test: the probes stand directly around the curve, and flat comes after them
    // so that the cube shows plain red under either model. The curve runs along y = 8, clear of
    // the centre pixel read from the cube.
    SoSeparator * root =
        scene({lightModel, red, coordinates({{-8, 8, 0}, {-4, 8, 0}}), lazyColorProbe(&first), probeBefore,
               curve(2, {0, 1}), probeAfter, lazyColorProbe(&sent), flat, new SoCube});
    render(root);
    EXPECT_EQ(before, after);
    EXPECT_EQ(sent, SbVec4f(1, 0, 0, 1));
    EXPECT_EQ(pixelAt(0.0f, 0.0f), (GLTestPixel{255, 0, 0, 255}));
    root->unref();
  }
}

} // namespace
