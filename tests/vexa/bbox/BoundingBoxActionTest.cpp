/*
 * Checks what SoGetBoundingBoxAction reports for small graphs built from the nodes of
 * BoxTestNodes.h. A test hands a graph to the fixture with hold(), applies the shared action to
 * it, to a path or to a path list, and compares the box and centre with values worked out by hand
 * or with SbXfBox3f. Shapes pass the action a box and a centre, and transformation nodes change
 * the matrices those go through. Settings such as the reset path stay on the action between
 * applies, while its results start again.
 */
#include <Inventor/SbRotation.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPathList.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSwitch.h>

#include "BoxTestNodes.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

void
expectNear(const SbVec3f & actual, const SbVec3f & expected, const char * what)
{
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << ", component " << i;
}

void
expectBox(const SbBox3f & actual, const SbBox3f & expected)
{
  // Emptiness is compared first because an empty box has no corners worth comparing. A failed
  // ASSERT leaves this helper but not the test that called it.
  ASSERT_EQ(actual.isEmpty(), expected.isEmpty());
  if (expected.isEmpty()) return;
  expectNear(actual.getMin(), expected.getMin(), "min");
  expectNear(actual.getMax(), expected.getMax(), "max");
}

SbMatrix
rotationZ(float radians)
{
  SbMatrix m;
  m.setRotate(SbRotation(SbVec3f(0, 0, 1), radians));
  return m;
}

// Holds a root referenced for the length of a test and applies an action to it.
class BoxTest : public ::testing::Test {
protected:
  void SetUp() override { initBoxTestNodes(); }
  void TearDown() override
  {
    if (root) root->unref();
  }
  // Replaces the root held before.
  void hold(SoNode * node)
  {
    // The new root is referenced before the old one is released, so a node found in both graphs
    // survives the change, as small and large do in AGroupAveragesTheCentresItsChildrenSet.
    node->ref();
    if (root) root->unref();
    root = node;
  }
  SoPath * path(const std::vector<int> & indices)
  {
    // The path starts at the held root, so hold() must come first, and each index picks a child of
    // the node reached so far: {2, 1} is the root, its child 2 and that node's child 1, a length
    // of 3. The path is returned unreferenced.
    SoPath * p = new SoPath(root);
    for (int index : indices) p->append(index);
    return p;
  }

  SoNode * root = nullptr;
  SoGetBoundingBoxAction action{SbViewportRegion(100, 100)};
};

const SbBox3f unitBox(0, 0, 0, 1, 1, 1);
const SbBox3f farBox(5, 5, 5, 6, 6, 6);

TEST_F(BoxTest, ASwitchBoundsOnlyTheChildrenItChooses)
{
  struct Case {
    int which;
    SbBox3f expected;
  };
  const Case cases[] = {
      {SO_SWITCH_NONE, SbBox3f()},
      {0, unitBox},
      {1, farBox},
      {SO_SWITCH_ALL, SbBox3f(0, 0, 0, 6, 6, 6)},
  };
  SoSwitch * sw = groupOf<SoSwitch>({boxShape(unitBox.getMin(), unitBox.getMax()),
                                     boxShape(farBox.getMin(), farBox.getMax())});
  hold(sw);
  for (const Case & c : cases) {
    SCOPED_TRACE(c.which);
    sw->whichChild = c.which;
    action.apply(root);
    expectBox(action.getBoundingBox(), c.expected);
    EXPECT_EQ(action.isCenterSet(), !c.expected.isEmpty());
  }
}

TEST_F(BoxTest, ASeparatorKeepsItsTransformationFromWhatFollows)
{
  // root: sep { move +10 x, unit }, unit, group { move +20 y, unit }, unit
  const auto unit = [] { return boxShape(SbVec3f(0, 0, 0), SbVec3f(1, 1, 1)); };
  hold(groupOf<SoGroup>({groupOf<SoSeparator>({translation(SbVec3f(10, 0, 0)), unit()}), unit(),
                         groupOf<SoGroup>({translation(SbVec3f(0, 20, 0)), unit()}), unit()}));
  // The boxes stand at x 10..11, then 0..1, then y 20..21 twice. Had the +10 leaked out of the
  // separator, the later boxes would start at x 10 too, and the minimum would be 10 instead of 0.
  action.apply(root);
  // The last box stands 20 up: a plain group lets its translation through.
  expectBox(action.getBoundingBox(), SbBox3f(0, 0, 0, 11, 21, 1));
}

TEST_F(BoxTest, OnAPathOnlyTheNodesUpToThePathCount)
{
  // root: move +10 z, A, g { B, C, D }, E
  hold(groupOf<SoGroup>({translation(SbVec3f(0, 0, 10)), boxShape(SbVec3f(-9, 0, 0), SbVec3f(-8, 1, 1)),
                         groupOf<SoGroup>({boxShape(SbVec3f(1, 0, 0), SbVec3f(2, 1, 1)),
                                           boxShape(SbVec3f(3, 0, 0), SbVec3f(4, 1, 1)),
                                           boxShape(SbVec3f(5, 0, 0), SbVec3f(6, 1, 1))}),
                         boxShape(SbVec3f(50, 0, 0), SbVec3f(60, 1, 1))}));
  struct Case {
    std::vector<int> indices;
    SbBox3f expected;
  };
  // Shapes beside the path are skipped; the translation left of it is not.
  const Case cases[] = {
      {{2, 1}, SbBox3f(3, 0, 10, 4, 1, 11)},
      {{2}, SbBox3f(1, 0, 10, 6, 1, 11)},
      {{3}, SbBox3f(50, 0, 10, 60, 1, 11)},
  };
  for (const Case & c : cases) {
    SoPath * p = path(c.indices);
    p->ref();
    SCOPED_TRACE(p->getLength());
    action.apply(p);
    expectBox(action.getBoundingBox(), c.expected);
    // The group's centres 1.5, 3.5 and 5.5 average 3.5, which is also the middle of 1..6, so the
    // expected box can supply the expected centre in each case.
    expectNear(action.getCenter(), c.expected.getCenter(), "centre");
    p->unref();
  }
}

TEST_F(BoxTest, AGroupAveragesTheCentresItsChildrenSet)
{
  // The average of the centres, not the middle of the box: 0.5 and 6 give 3.25, the box's middle is 5.
  BoxShape * small = boxShape(SbVec3f(0, 0, 0), SbVec3f(1, 1, 1));
  BoxShape * large = boxShape(SbVec3f(2, 2, 2), SbVec3f(10, 10, 10));
  hold(groupOf<SoGroup>({small, large}));
  action.apply(root);
  EXPECT_TRUE(action.isCenterSet());
  expectNear(action.getCenter(), SbVec3f(3.25f, 3.25f, 3.25f), "two children");

  // Each level averages its own children: (0.5 + (6 + 20) / 2) / 2.
  hold(groupOf<SoGroup>({small, groupOf<SoSeparator>({large, boxShape(SbVec3f(20, 20, 20), SbVec3f(20, 20, 20))})}));
  // The shape at 20 has no extent, but a box whose corners coincide is not empty, so its centre
  // still counts: 6 and 20 give 13, then 0.5 and 13 give 6.75.
  action.apply(root);
  expectNear(action.getCenter(), SbVec3f(6.75f, 6.75f, 6.75f), "nested");
}

TEST_F(BoxTest, CentresAreTakenThroughTheModelMatrixOnlyWhenAsked)
{
  struct Case {
    SbBool transform;
    SbVec3f expected;
  };
  const Case cases[] = {{TRUE, SbVec3f(11, 2, 3)}, {FALSE, SbVec3f(1, 2, 3)}};
  BoxShape * shape = boxShape(SbVec3f(0, 0, 0), SbVec3f(1, 1, 1));
  // The centre lies outside the 0..1 box, so it cannot be mistaken for the box's middle. Moved by
  // +10 in x it is (11, 2, 3); with transformCentre off it arrives as (1, 2, 3).
  shape->hasOwnCentre = TRUE;
  shape->centre.setValue(1, 2, 3);
  hold(groupOf<SoSeparator>({translation(SbVec3f(10, 0, 0)), shape}));
  for (const Case & c : cases) {
    SCOPED_TRACE(c.transform);
    shape->transformCentre = c.transform;
    action.apply(root);
    expectNear(action.getCenter(), c.expected, "centre");
  }
}

TEST_F(BoxTest, InCameraSpaceBoxesAndCentresPassTheViewingMatrixToo)
{
  MatrixNode * camera = translation(SbVec3f(0, 0, -5));
  camera->viewing = TRUE;
  hold(groupOf<SoSeparator>({camera, translation(SbVec3f(1, 0, 0)), boxShape(SbVec3f(0, 0, 0), SbVec3f(1, 1, 1))}));
  // Without camera space the viewing matrix is ignored and the box stays at z 0..1. In camera
  // space the model matrix moves it to x 1..2 and the viewing matrix then to z -5..-4, its middle
  // going from 0.5 to -4.5.
  action.apply(root);
  expectBox(action.getBoundingBox(), SbBox3f(1, 0, 0, 2, 1, 1));
  action.setInCameraSpace(TRUE);
  EXPECT_TRUE(action.isInCameraSpace());
  action.apply(root);
  expectBox(action.getBoundingBox(), SbBox3f(1, 0, -5, 2, 1, -4));
  expectNear(action.getCenter(), SbVec3f(1.5f, 0.5f, -4.5f), "centre");
}

TEST_F(BoxTest, AnEmptyBoxAddsNothing)
{
  // Under a rotation and a translation an empty box must neither grow the
  // result nor hand its transformation to the box that follows.
  BoxShape * emptyPlain = new BoxShape;
  BoxShape * emptyXf = new BoxShape;
  emptyXf->useXfBox = TRUE;
  emptyXf->xfBox.setTransform(rotationZ(0.3f));
  hold(groupOf<SoGroup>({matrixNode(rotationZ(0.7f)), emptyPlain, emptyXf, translation(SbVec3f(100, 0, 0))}));
  action.apply(root);
  EXPECT_TRUE(action.getBoundingBox().isEmpty());
  EXPECT_TRUE(action.getXfBoundingBox().isEmpty());
  EXPECT_FALSE(action.isCenterSet());
  expectNear(action.getCenter(), SbVec3f(0, 0, 0), "no centre");

  static_cast<SoGroup *>(root)->addChild(boxShape(SbVec3f(0, 0, 0), SbVec3f(1, 1, 1)));
  action.apply(root);
  SbXfBox3f expected(SbVec3f(0, 0, 0), SbVec3f(1, 1, 1));
  SbMatrix model;
  model.setTranslate(SbVec3f(100, 0, 0));
  // The nodes premultiply, so the translation, which comes later in the graph, acts on the box
  // first and the rotation second. Neither changes its size, so the volume stays 1; reducing the
  // box to its axis-aligned bounds on the way would enlarge it.
  expected.transform(model * rotationZ(0.7f));
  expectBox(action.getBoundingBox(), expected.project());
  EXPECT_NEAR(action.getXfBoundingBox().getVolume(), 1.0f, 1e-4f);
}

TEST_F(BoxTest, TheModelMatrixMovesAndTurnsTheBox)
{
  SbMatrix turnAndMove;
  turnAndMove.setTransform(SbVec3f(5, -2, 1), SbRotation(SbVec3f(0, 0, 1), float(M_PI / 4)), SbVec3f(1, 1, 1));
  SbMatrix scaled;
  scaled.setTransform(SbVec3f(0, 0, 0), SbRotation(SbVec3f(1, 1, 0), 0.5f), SbVec3f(2, 3, 0.5f));
  SbMatrix move;
  move.setTranslate(SbVec3f(-3, 4, 7));
  // The object has volume 8. The first three matrices keep it, and scaled multiplies it by 2 * 3 *
  // 0.5 to give 24.
  const SbMatrix matrices[] = {move, rotationZ(float(M_PI / 4)), turnAndMove, scaled};
  const SbBox3f object(-1, -1, -1, 1, 1, 1);
  MatrixNode * transform = matrixNode(SbMatrix::identity());
  hold(groupOf<SoGroup>({transform, boxShape(object.getMin(), object.getMax())}));
  for (const SbMatrix & m : matrices) {
    transform->matrix = m;
    action.apply(root);
    SbXfBox3f expected(object);
    expected.setTransform(m);
    expectBox(action.getBoundingBox(), expected.project());
    // The transformed box stays tight: its volume is the object's, scaled.
    EXPECT_NEAR(action.getXfBoundingBox().getVolume(), expected.getVolume(), 1e-3f);
    expectNear(action.getCenter(), expected.getCenter(), "centre");
  }
  // A 45 degree turn about z widens the unit cube's bounds to the diagonal.
  transform->matrix = rotationZ(float(M_PI / 4));
  action.apply(root);
  EXPECT_NEAR(action.getBoundingBox().getMax()[0], std::sqrt(2.0f), 1e-4f);
}

TEST_F(BoxTest, ATransformedBoxGoesThroughTheModelMatrixAfterItsOwn)
{
  BoxShape * shape = new BoxShape;
  shape->useXfBox = TRUE;
  shape->xfBox = SbXfBox3f(SbVec3f(0, 0, 0), SbVec3f(2, 1, 1));
  shape->xfBox.setTransform(rotationZ(float(M_PI / 2)));
  hold(groupOf<SoGroup>({translation(SbVec3f(10, 0, 0)), shape}));
  // The 2 by 1 box turned by 90 degrees covers x -1..0 and y 0..2, and the move takes x to 9..10.
  // In the other order it would end at x -1..0 and y 10..12.
  action.apply(root);
  // The box turns first (x onto y), then moves.
  expectBox(action.getBoundingBox(), SbBox3f(9, 0, 0, 10, 2, 1));
  SbMatrix move;
  move.setTranslate(SbVec3f(10, 0, 0));
  SbXfBox3f expected(shape->xfBox);
  expected.transform(move);
  expectBox(action.getBoundingBox(), expected.project());
  expectNear(action.getCenter(), expected.getCenter(), "centre");
}

TEST_F(BoxTest, AResetPathDropsTheMatrixOrTheBoxAtItsTail)
{
  // root: move +10 x, A (0..1), B (2..3), C (4..5); the reset path ends at B.
  hold(groupOf<SoGroup>({translation(SbVec3f(10, 0, 0)), boxShape(SbVec3f(0, 0, 0), SbVec3f(1, 1, 1)),
                         boxShape(SbVec3f(2, 0, 0), SbVec3f(3, 1, 1)),
                         boxShape(SbVec3f(4, 0, 0), SbVec3f(5, 1, 1))}));
  struct Case {
    SbBool before;
    SoGetBoundingBoxAction::ResetType what;
    SbBox3f expected;
  };
  // Under the +10, A, B and C stand at x 10..11, 12..13 and 14..15. A TRANSFORM reset undoes the
  // +10 for what follows: before B this puts B at 2..3 and C at 4..5, giving 2..11 with A; after B
  // it moves C alone, giving 4..13. A BBOX reset forgets the boxes gathered so far, which leaves B
  // and C, or just C. ALL does both.
  const Case cases[] = {
      {TRUE, SoGetBoundingBoxAction::TRANSFORM, SbBox3f(2, 0, 0, 11, 1, 1)},
      {FALSE, SoGetBoundingBoxAction::TRANSFORM, SbBox3f(4, 0, 0, 13, 1, 1)},
      {TRUE, SoGetBoundingBoxAction::BBOX, SbBox3f(12, 0, 0, 15, 1, 1)},
      {FALSE, SoGetBoundingBoxAction::BBOX, SbBox3f(14, 0, 0, 15, 1, 1)},
      {TRUE, SoGetBoundingBoxAction::ALL, SbBox3f(2, 0, 0, 5, 1, 1)},
  };
  // The test takes no reference of its own; the action keeps the path alive while it is set, and
  // the pointer must not be used once it is replaced.
  SoPath * reset = path({2});
  for (const Case & c : cases) {
    SCOPED_TRACE(testing::Message() << "before " << c.before << ", what " << c.what);
    action.setResetPath(reset, c.before, c.what);
    EXPECT_TRUE(action.isResetPath());
    EXPECT_EQ(action.getResetPath(), reset);
    EXPECT_EQ(action.isResetBefore(), c.before);
    EXPECT_EQ(action.getWhatReset(), c.what);
    action.apply(root);
    expectBox(action.getBoundingBox(), c.expected);
  }
  // A dropped box takes the centres waiting in the group with it.
  action.setResetPath(reset, TRUE, SoGetBoundingBoxAction::BBOX);
  action.apply(root);
  // B and C average (12.5 + 14.5) / 2 = 13.5; with A's 10.5 still counted the result would be
  // 12.5.
  expectNear(action.getCenter(), SbVec3f(13.5f, 0.5f, 0.5f), "centre after the reset");

  // The action holds the path; without one nothing is reset.
  action.setResetPath(nullptr);
  EXPECT_FALSE(action.isResetPath());
  action.apply(root);
  expectBox(action.getBoundingBox(), SbBox3f(10, 0, 0, 15, 1, 1));
}

TEST_F(BoxTest, EachApplyStartsAfreshAndAPathListBoundsAllItsPaths)
{
  SoSeparator * other = groupOf<SoSeparator>({boxShape(SbVec3f(-5, -5, -5), SbVec3f(-4, -4, -4))});
  other->ref();
  hold(groupOf<SoGroup>(
      {boxShape(SbVec3f(0, 0, 0), SbVec3f(1, 1, 1)), boxShape(SbVec3f(2, 2, 2), SbVec3f(3, 3, 3))}));
  action.apply(root);
  action.apply(other);
  expectBox(action.getBoundingBox(), SbBox3f(-5, -5, -5, -4, -4, -4));
  expectNear(action.getCenter(), SbVec3f(-4.5f, -4.5f, -4.5f), "second apply");

  // Two heads: both traversals add to one box.
  SoPathList list;
  list.append(path({1}));
  SoPath * second = new SoPath(other);
  second->append(0);
  list.append(second);
  action.apply(list);
  expectBox(action.getBoundingBox(), SbBox3f(-5, -5, -5, 3, 3, 3));
  other->unref();
}

TEST_F(BoxTest, NothingToBoundGivesAnEmptyBoxAndAMessage)
{
  hold(groupOf<SoGroup>({boxShape(SbVec3f(0, 0, 0), SbVec3f(1, 1, 1))}));
  // This apply leaves a filled box behind, so the empty result below shows that the failed one
  // cleared it. The capture starts afterwards and sees messages from the null apply alone.
  action.apply(root);
  DebugErrorCapture errors;
  action.apply(static_cast<SoNode *>(nullptr));
  EXPECT_TRUE(errors.onlyFrom("SoAction::apply")) << errors.describe();
  EXPECT_TRUE(action.getBoundingBox().isEmpty());
  EXPECT_FALSE(action.isCenterSet());
}

} // namespace
