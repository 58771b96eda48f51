/*
 * Checks the totals SoGetPrimitiveCountAction gathers from CountShape nodes, which add fixed
 * numbers to its five counters and note the decimation found in the state. The first test follows
 * the totals through groups, switches, paths and path lists, the second calls the counter methods
 * directly, and the third sets decimation values and reads them back from the action and from the
 * shape.
 */
#include <Inventor/SoPath.h>
#include <Inventor/SoPathList.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSwitch.h>

#include "BoxTestNodes.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

namespace {

// The brace lists below fill these in order, so {3, 0, 4, 0, 0} is 3 triangles and 4 points;
// reordering the fields would change the meaning of the cases.
struct Counts {
  int triangles, lines, points, text, images;
};

Counts
countsOf(const SoGetPrimitiveCountAction & action)
{
  return {action.getTriangleCount(), action.getLineCount(), action.getPointCount(), action.getTextCount(),
          action.getImageCount()};
}

void
expectCounts(const SoGetPrimitiveCountAction & action, const Counts & expected)
{
  const Counts actual = countsOf(action);
  EXPECT_EQ(actual.triangles, expected.triangles);
  EXPECT_EQ(actual.lines, expected.lines);
  EXPECT_EQ(actual.points, expected.points);
  EXPECT_EQ(actual.text, expected.text);
  EXPECT_EQ(actual.images, expected.images);
}

CountShape *
countShape(const Counts & counts)
{
  CountShape * shape = new CountShape;
  shape->triangles = counts.triangles;
  shape->lines = counts.lines;
  shape->points = counts.points;
  shape->text = counts.text;
  shape->images = counts.images;
  return shape;
}

TEST(PrimitiveCount, CountsSumOverTheShapesTraversedAndStartAgainAtEachApply)
{
  initBoxTestNodes();
  // root: a, sep { b }, switch (none) { hidden }, switch (1) { hidden, c }
  SoSwitch * none = groupOf<SoSwitch>({countShape({1000, 1000, 1000, 1000, 1000})});
  // The switch none keeps its default whichChild, which picks no child, and second picks its child
  // 1, so the 1000s and the 500 must not show up: 2 + 3 triangles, 1 line, 4 points, 1 text and 2
  // images remain.
  SoSwitch * second = groupOf<SoSwitch>({countShape({500, 0, 0, 0, 0}), countShape({0, 0, 0, 1, 2})});
  second->whichChild = 1;
  SoGroup * root = groupOf<SoGroup>(
      {countShape({2, 1, 0, 0, 0}), groupOf<SoSeparator>({countShape({3, 0, 4, 0, 0})}), none, second});
  root->ref();
  SoGetPrimitiveCountAction action;
  EXPECT_TRUE(action.containsNoPrimitives());
  action.apply(root);
  expectCounts(action, {5, 1, 4, 1, 2});
  EXPECT_FALSE(action.containsNoPrimitives());
  EXPECT_TRUE(action.containsNonTriangleShapes());

  // A second apply counts only what it traverses.
  action.apply(root->getChild(1));
  expectCounts(action, {3, 0, 4, 0, 0});

  // A path counts up to its tail; a list of paths adds its paths up.
  SoPath * toSeparator = new SoPath(root);
  toSeparator->append(1);
  // Shape a lies left of the path and affects no state, so its 2 triangles and 1 line are left
  // out, while the separator at the tail is counted whole.
  action.apply(toSeparator);
  expectCounts(action, {3, 0, 4, 0, 0});
  // This group gets no reference of its own; the path headed by it, kept by list, holds it for the
  // last apply.
  SoGroup * other = groupOf<SoGroup>({countShape({7, 0, 0, 0, 0})});
  SoPath * toOther = new SoPath(other);
  toOther->append(0);
  SoPathList list;
  list.append(toSeparator);
  list.append(toOther);
  action.apply(list);
  // 3 triangles come from the first path and 7 from the second, though the two have different
  // heads.
  expectCounts(action, {10, 0, 4, 0, 0});
  action.apply(other);
  expectCounts(action, {7, 0, 0, 0, 0});
  EXPECT_FALSE(action.containsNonTriangleShapes());
  root->unref();
}

TEST(PrimitiveCount, EachCounterTakesItsOwnAdditionsAndRefusesNegativeOnes)
{
  typedef void (SoGetPrimitiveCountAction::*Add)(int);
  typedef void (SoGetPrimitiveCountAction::*Inc)();
  typedef int (SoGetPrimitiveCountAction::*Get)() const;
  struct Case {
    const char * name;
    Add add;
    Inc inc;
    Get get;
  };
  const Case cases[] = {
      {"addNumTriangles", &SoGetPrimitiveCountAction::addNumTriangles, &SoGetPrimitiveCountAction::incNumTriangles,
       &SoGetPrimitiveCountAction::getTriangleCount},
      {"addNumLines", &SoGetPrimitiveCountAction::addNumLines, &SoGetPrimitiveCountAction::incNumLines,
       &SoGetPrimitiveCountAction::getLineCount},
      {"addNumPoints", &SoGetPrimitiveCountAction::addNumPoints, &SoGetPrimitiveCountAction::incNumPoints,
       &SoGetPrimitiveCountAction::getPointCount},
      {"addNumText", &SoGetPrimitiveCountAction::addNumText, &SoGetPrimitiveCountAction::incNumText,
       &SoGetPrimitiveCountAction::getTextCount},
      {"addNumImage", &SoGetPrimitiveCountAction::addNumImage, &SoGetPrimitiveCountAction::incNumImage,
       &SoGetPrimitiveCountAction::getImageCount},
  };
  // Each row gets a new action, so its counter goes from 0 to 5 and then 6, and a sum of 6 over
  // the five getters means the other four are 0.
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    SoGetPrimitiveCountAction action;
    (action.*c.add)(5);
    (action.*c.inc)();
    EXPECT_EQ((action.*c.get)(), 6);
    // The other counters stay at zero.
    int total = 0;
    for (const Case & other : cases) total += (action.*other.get)();
    EXPECT_EQ(total, 6);

    // c.name also ends the error source expected here. The refused -4 must leave the count at 6,
    // not lower it to 2.
    DebugErrorCapture errors;
    (action.*c.add)(-4);
    EXPECT_EQ((action.*c.get)(), 6);
    EXPECT_TRUE(errors.onlyFrom(std::string("SoGetPrimitiveCountAction::") + c.name)) << errors.describe();

    // Past the largest int a count stays there rather than wrapping round.
    (action.*c.add)(INT_MAX);
    EXPECT_EQ((action.*c.get)(), INT_MAX);
  }
}

TEST(PrimitiveCount, ShapesCountUnderTheDecimationTheActionSets)
{
  initBoxTestNodes();
  CountShape * shape = countShape({1, 0, 0, 0, 0});
  shape->ref();
  SoGetPrimitiveCountAction action(SbViewportRegion(64, 64));
  EXPECT_EQ(action.getDecimationType(), SoDecimationTypeElement::AUTOMATIC);
  EXPECT_FLOAT_EQ(action.getDecimationPercentage(), 1.0f);
  EXPECT_FALSE(action.is3DTextCountedAsTriangles());
  EXPECT_TRUE(action.canApproximateCount());
  action.apply(shape);
  // seenPercentage starts at -1, so the 1.0 below can only come from the traversal; seenType
  // already starts as AUTOMATIC and proves nothing here.
  EXPECT_EQ(shape->seenType, SoDecimationTypeElement::AUTOMATIC);
  EXPECT_FLOAT_EQ(shape->seenPercentage, 1.0f);

  action.setDecimationValue(SoDecimationTypeElement::PERCENTAGE, 0.25f);
  action.apply(shape);
  EXPECT_EQ(shape->seenType, SoDecimationTypeElement::PERCENTAGE);
  EXPECT_FLOAT_EQ(shape->seenPercentage, 0.25f);

  struct Case {
    float given;
    float used;
  };
  // 1.5 and -0.5 go to the nearer end of 0..1. NaN is neither below 0 nor above 1, so a plain
  // range comparison would miss it; it has to become 0. The type is taken over even when the
  // percentage is refused.
  const Case outside[] = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const Case & c : outside) {
    SCOPED_TRACE(c.given);
    DebugErrorCapture errors;
    action.setDecimationValue(SoDecimationTypeElement::LOWEST, c.given);
    EXPECT_TRUE(errors.onlyFrom("SoGetPrimitiveCountAction::setDecimationValue")) << errors.describe();
    EXPECT_EQ(action.getDecimationType(), SoDecimationTypeElement::LOWEST);
    EXPECT_FLOAT_EQ(action.getDecimationPercentage(), c.used);
  }

  action.setCount3DTextAsTriangles(TRUE);
  action.setCanApproximate(FALSE);
  EXPECT_TRUE(action.is3DTextCountedAsTriangles());
  EXPECT_FALSE(action.canApproximateCount());
  shape->unref();
}

} // namespace
