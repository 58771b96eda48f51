/*
 * Checks the transformation nodes by mapping points through their matrices and comparing the
 * results with ones worked out by hand. The matrices come from the get-matrix action, applied to a
 * path or a node, and from MatrixProbe nodes that record the model matrix while other actions
 * traverse the scene. Small helpers build nodes, groups and paths, and two fixtures cover the
 * editing of a single SoTransform and a chain with an SoResetTransform. Points are row vectors, so
 * the left factor of a product acts first.
 */
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/nodes/SoMatrixTransform.h>
#include <Inventor/nodes/SoResetTransform.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoRotationXYZ.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTransform.h>
#include <Inventor/nodes/SoTranslation.h>

#include "XformsTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

const float HALF_PI = float(M_PI / 2.0);

// The node comes back without a reference; the group it is added to, or the caller, has to take
// one.
SoTranslation *
translation(float x, float y, float z)
{
  SoTranslation * node = new SoTranslation;
  node->translation.setValue(x, y, z);
  return node;
}

SoRotation *
rotation(const SbVec3f & axis, float angle)
{
  SoRotation * node = new SoRotation;
  node->rotation.setValue(SbRotation(axis, angle));
  return node;
}

// Children are added in the order given, which is the order in which their transformations
// accumulate. The group has no reference yet, so callers ref it before applying an action.
SoGroup *
groupOf(std::initializer_list<SoNode *> children)
{
  SoGroup * group = new SoGroup;
  for (SoNode * child : children) group->addChild(child);
  return group;
}

// The indices are child positions, one per level going down: {2, 1} is the second child of the
// root's third child. The path is returned without a reference.
SoPath *
pathTo(SoNode * root, std::initializer_list<int> indices)
{
  SoPath * path = new SoPath(root);
  for (int index : indices) path->append(index);
  return path;
}

SbMatrix
matrixOfPath(SoPath * path)
{
  // This ref and the unref below destroy a path that the caller holds no reference on, so such a
  // path cannot be used after the call.
  path->ref();
  SoGetMatrixAction action(SbViewportRegion(10, 10));
  action.apply(path);
  path->unref();
  // The matrix and the inverse are read from the action, which still has them after the path is
  // released.
  EXPECT_TRUE((action.getMatrix() * action.getInverse()).equals(SbMatrix::identity(), 1e-5f))
      << "the inverse does not undo the matrix";
  return action.getMatrix();
}

// Translate then rotate and rotate then translate differ: the node met first
// applies last to points below.
TEST(GetMatrixOnPaths, TheOrderOfTheChainDecides)
{
  SoGroup * root = groupOf({translation(1, 0, 0), rotation(SbVec3f(0, 0, 1), HALF_PI), translation(0, 0, 0)});
  root->ref();
  // Points below the rotation turn first, then move.
  EXPECT_TRUE(nearVec3(mapped(matrixOfPath(pathTo(root, {1})), SbVec3f(1, 0, 0)), SbVec3f(1, 1, 0)));
  // Up to the translation alone: only the move.
  EXPECT_TRUE(nearVec3(mapped(matrixOfPath(pathTo(root, {0})), SbVec3f(1, 0, 0)), SbVec3f(2, 0, 0)));

  SoGroup * swapped = groupOf({rotation(SbVec3f(0, 0, 1), HALF_PI), translation(1, 0, 0)});
  swapped->ref();
  // Here the point moves first, to (2,0,0), and then turns to (0,2,0).
  EXPECT_TRUE(nearVec3(mapped(matrixOfPath(pathTo(swapped, {1})), SbVec3f(1, 0, 0)), SbVec3f(0, 2, 0)));
  swapped->unref();
  root->unref();
}

TEST(GetMatrixOnPaths, NestedGroupsAccumulateAndSeparatorsBesideThePathDoNot)
{
  // root ─ move (0 0 5), sep ─ (100 0 0), inner ─ scale 2, turn 90° about y
  SoScale * twice = new SoScale;
  twice->scaleFactor.setValue(2, 2, 2);
  SoSeparator * beside = new SoSeparator;
  // The offset is large so that it would show at once if the separator beside the path were
  // entered.
  beside->addChild(translation(100, 0, 0));
  SoGroup * inner = groupOf({twice, rotation(SbVec3f(0, 1, 0), HALF_PI)});
  SoGroup * root = groupOf({translation(0, 0, 5), beside, inner});
  root->ref();
  // The path ends at the rotation; the scale before it in the same group still takes part.
  SoPath * path = pathTo(root, {2, 1});
  // Held here because matrixOfPath would otherwise destroy the path, which is applied once more
  // below.
  path->ref();
  const SbMatrix matrix = matrixOfPath(path);
  // (1,0,0) turns to (0,0,-1), doubles to (0,0,-2), moves to (0,0,3).
  EXPECT_TRUE(nearVec3(mapped(matrix, SbVec3f(1, 0, 0)), SbVec3f(0, 0, 3)));

  SoGetMatrixAction action(SbViewportRegion(10, 10));
  action.apply(path);
  EXPECT_TRUE(nearVec3(mapped(action.getInverse(), SbVec3f(0, 0, 3)), SbVec3f(1, 0, 0)));
  path->unref();
  root->unref();
}

// Each kind of transformation, applied below a translation, in every action
// that keeps a model matrix and in the get-matrix action: the model matrix becomes node · current.
struct KindCase {
  const char * name;
  std::function<SoNode *()> make;
  // A formula written out by hand, so that the node is not compared with its own arithmetic.
  std::function<SbVec3f(const SbVec3f &)> expected; // what the node alone does to a point
};

void
PrintTo(const KindCase & c, std::ostream * out)
{
  *out << c.name;
}

class EveryKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(EveryKind, PremultipliesTheModelMatrixAndAgreesWithGetMatrix)
{
  const KindCase & c = GetParam();
  const SbVec3f before(0, 0, 10);
  const SbVec3f points[] = {SbVec3f(0, 0, 0), SbVec3f(1, 2, 3), SbVec3f(-4, 0.5f, 2)};

  MatrixProbe probe;
  SoNode * node = c.make();
  // The translation in front tells the possible orders apart. The scale case takes (1,2,3) to
  // (2,6,-3) and then to (2,6,7); with the factors swapped it would end at (2,6,-13).
  SoGroup * root = groupOf({translation(before[0], before[1], before[2]), node, probe.node});
  root->ref();

  const SbViewportRegion viewport(10, 10);
  SoGLRenderAction render(viewport);
  SoCallbackAction callbackAction(viewport);
  SoGetBoundingBoxAction box(viewport);
  SoHandleEventAction event(viewport);
  SoRayPickAction pick(viewport);
  SoGetPrimitiveCountAction count(viewport);
  SoAudioRenderAction audio;
  SoAction * actions[] = {&render, &callbackAction, &box, &event, &pick, &count, &audio};
  for (SoAction * action : actions) {
    // The probe adds a matrix at each visit, so it is emptied to leave just the one from this
    // action.
    probe.seen.clear();
    action->apply(root);
    ASSERT_EQ(probe.seen.size(), 1u) << action->getTypeId().getName().getString();
    for (const SbVec3f & p : points)
      EXPECT_TRUE(nearVec3(mapped(probe.seen[0], p), c.expected(p) + before))
          << c.name << " in " << action->getTypeId().getName().getString();
  }

  SoGetMatrixAction matrixAction(SbViewportRegion(10, 10));
  // Applied to the node itself, the action gives the node's own matrix, without the translation in
  // front of it, so before is not added here.
  matrixAction.apply(node);
  for (const SbVec3f & p : points) {
    EXPECT_TRUE(nearVec3(mapped(matrixAction.getMatrix(), p), c.expected(p))) << c.name;
    // The inverse has to bring the mapped point back, which the matrix alone would not show.
    EXPECT_TRUE(nearVec3(mapped(matrixAction.getInverse(), c.expected(p)), p)) << c.name << " inverse";
  }
  root->unref();
}

// A quarter turn counterclockwise seen from +z: (1,0,0) goes to (0,1,0), and z stays.
SbVec3f
turnAboutZ(const SbVec3f & p)
{
  return SbVec3f(-p[1], p[0], p[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Transformations, EveryKind,
    ::testing::Values(
        KindCase{"translation", [] { return translation(1, -2, 3); },
                 [](const SbVec3f & p) { return p + SbVec3f(1, -2, 3); }},
        KindCase{"rotation", [] { return rotation(SbVec3f(0, 0, 1), HALF_PI); }, turnAboutZ},
        KindCase{"rotationXYZ",
                 [] {
                   SoRotationXYZ * node = new SoRotationXYZ;
                   node->axis = SoRotationXYZ::Z;
                   node->angle = HALF_PI;
                   return node;
                 },
                 turnAboutZ},
        KindCase{"scale",
                 [] {
                   SoScale * node = new SoScale;
                   // Three different factors show a swapped axis, and the negative one mirrors z.
                   node->scaleFactor.setValue(2, 3, -1);
                   return node;
                 },
                 [](const SbVec3f & p) { return SbVec3f(2 * p[0], 3 * p[1], -p[2]); }},
        KindCase{"matrix",
                 [] {
                   SoMatrixTransform * node = new SoMatrixTransform;
                   // With row vectors the first two rows swap x and y, the third doubles z and the
                   // last is the translation: (1,2,3) goes to (7,7,13).
                   node->matrix.setValue(SbMatrix(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 5, 6, 7, 1));
                   return node;
                 },
                 [](const SbVec3f & p) { return SbVec3f(p[1] + 5, p[0] + 6, 2 * p[2] + 7); }},
        KindCase{"transform",
                 [] {
                   SoTransform * node = new SoTransform;
                   node->translation.setValue(1, 1, 1);
                   node->rotation.setValue(SbRotation(SbVec3f(0, 0, 1), HALF_PI));
                   // The fields apply as scale, rotation, translation, whatever the order of these
                   // calls: (1,2,3) becomes (2,4,6), then (-4,2,6), then (-3,3,7).
                   node->scaleFactor.setValue(2, 2, 2);
                   return node;
                 },
                 [](const SbVec3f & p) { return turnAboutZ(p * 2) + SbVec3f(1, 1, 1); }}),
    [](const ::testing::TestParamInfo<KindCase> & info) { return std::string(info.param.name); });

// The full composition with a centre and a scale orientation, computed here
// step by step: -centre, into the scale frame, scale, back, rotate, +centre,
// translate.
TEST(Transform, CentreAndScaleOrientationComposeInTheDocumentedOrder)
{
  // The scale is uneven on purpose, since an even one would cancel the scale orientation. The
  // centre is off the origin and the axes differ, so a step left out or out of order changes the
  // result.
  const SbVec3f t(1, -2, 0.5f), s(2, 0.5f, 3), c(3, 1, -1);
  const SbRotation r(SbVec3f(1, 1, 0), 0.7f), so(SbVec3f(0, 1, 1), -1.1f);
  SoTransform * node = new SoTransform;
  node->ref();
  node->translation.setValue(t);
  node->rotation.setValue(r);
  node->scaleFactor.setValue(s);
  node->scaleOrientation.setValue(so);
  node->center.setValue(c);

  auto expected = [&](const SbVec3f & p) {
    SbVec3f q = p - c;
    // The inverse brings the point into the frame in which the factors lie along the axes;
    // multiplying by so afterwards leads back.
    so.inverse().multVec(q, q);
    q = SbVec3f(q[0] * s[0], q[1] * s[1], q[2] * s[2]);
    so.multVec(q, q);
    r.multVec(q, q);
    return q + c + t;
  };

  MatrixProbe probe;
  SoGroup * root = groupOf({node, probe.node});
  root->ref();
  SoCallbackAction action;
  action.apply(root);
  SoGetMatrixAction matrixAction(SbViewportRegion(10, 10));
  matrixAction.apply(node);
  ASSERT_EQ(probe.seen.size(), 1u);
  // The second point is the centre itself. The scale and the rotation leave it alone, so it is
  // merely translated, to (4,-1,-0.5).
  for (const SbVec3f & p : {SbVec3f(0, 0, 0), SbVec3f(3, 1, -1), SbVec3f(1, 2, 3), SbVec3f(-5, 4, 0.25f)}) {
    EXPECT_TRUE(nearVec3(mapped(probe.seen[0], p), expected(p)));
    EXPECT_TRUE(nearVec3(mapped(matrixAction.getMatrix(), p), expected(p)));
    EXPECT_TRUE(nearVec3(mapped(matrixAction.getInverse(), expected(p)), p));
  }

  // The stages: after the scale nothing has turned or moved yet (beyond the
  // centre's round trip), after the rotation nothing has moved.
  SbMatrix matrix, inverse;
  node->getScaleSpaceMatrix(matrix, inverse);
  // The centre has been moved to the origin at this stage and not yet back.
  EXPECT_TRUE(nearVec3(mapped(matrix, c), SbVec3f(0, 0, 0)));
  node->getTranslationSpaceMatrix(matrix, inverse);
  EXPECT_TRUE(nearVec3(mapped(matrix, SbVec3f(1, 2, 3)), expected(SbVec3f(1, 2, 3))));
  EXPECT_TRUE(nearVec3(mapped(inverse, expected(SbVec3f(1, 2, 3))), SbVec3f(1, 2, 3)));
  node->getRotationSpaceMatrix(matrix, inverse);
  // The rotation stage still lacks the way back from the centre and the translation, so both are
  // added by hand.
  EXPECT_TRUE(nearVec3(mapped(matrix, SbVec3f(1, 2, 3)) + c + t, expected(SbVec3f(1, 2, 3))));
  root->unref();
  node->unref();
}

class TransformEditing : public ::testing::Test {
protected:
  void SetUp() override
  {
    node = new SoTransform;
    node->ref();
  }
  void TearDown() override { node->unref(); }

  // The translation space matrix is the node's whole mapping. It is asked for anew at each call
  // and so follows the current fields.
  SbMatrix matrix() const
  {
    SbMatrix m, inverse;
    node->getTranslationSpaceMatrix(m, inverse);
    return m;
  }
  // Different field values can give the same mapping, so points are compared rather than fields.
  // The four points do not lie in one plane and therefore fix an affine mapping completely; the
  // wider tolerance leaves room for rounding when a matrix is taken apart.
  void expectSameMapping(const SbMatrix & expected) const
  {
    for (const SbVec3f & p : {SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(0, 1, 0), SbVec3f(2, -3, 4)})
      EXPECT_TRUE(nearVec3(mapped(matrix(), p), mapped(expected, p), 1e-3f));
  }

  SoTransform * node = nullptr;
};

TEST_F(TransformEditing, SetMatrixAndRecenterKeepWhatTheNodeDoes)
{
  node->translation.setValue(1, 2, 3);
  node->rotation.setValue(SbRotation(SbVec3f(1, 0, 1), 0.4f));
  node->scaleFactor.setValue(2, 3, 4);
  node->scaleOrientation.setValue(SbRotation(SbVec3f(0, 1, 0), 0.3f));
  node->center.setValue(-1, 0, 2);
  const SbMatrix original = matrix();

  SoTransform * rebuilt = new SoTransform;
  rebuilt->ref();
  // Set before the matrix, because setMatrix keeps the centre and fits the other fields around it.
  rebuilt->center.setValue(-1, 0, 2);
  rebuilt->setMatrix(original);
  SbMatrix m, inverse;
  rebuilt->getTranslationSpaceMatrix(m, inverse);
  for (const SbVec3f & p : {SbVec3f(1, 0, 0), SbVec3f(2, -3, 4)})
    EXPECT_TRUE(nearVec3(mapped(m, p), mapped(original, p), 1e-3f));
  EXPECT_TRUE(rebuilt->center.getValue().equals(SbVec3f(-1, 0, 2), 0.0f));
  rebuilt->unref();

  // Moving the centre alone would change the mapping, so the other fields have to make up for it.
  node->recenter(SbVec3f(5, 5, 5));
  EXPECT_TRUE(node->center.getValue().equals(SbVec3f(5, 5, 5), 0.0f));
  expectSameMapping(original);
}

TEST_F(TransformEditing, MultLeftAppliesFirstAndMultRightAppliesLast)
{
  SbMatrix move, doubling;
  move.setTranslate(SbVec3f(1, 0, 0));
  doubling.setScale(2.0f);

  node->multLeft(move);
  node->multRight(doubling);
  // (0,0,0) moves to (1,0,0) first, then doubles.
  EXPECT_TRUE(nearVec3(mapped(matrix(), SbVec3f(0, 0, 0)), SbVec3f(2, 0, 0)));

  SoTranslation * up = translation(0, 1, 0);
  // The node goes to two calls, so the test holds it until both are done.
  up->ref();
  node->combineLeft(up);
  // Now (0,0,0) goes up, right, then doubles.
  EXPECT_TRUE(nearVec3(mapped(matrix(), SbVec3f(0, 0, 0)), SbVec3f(2, 2, 0)));
  node->combineRight(up);
  // Combined on the right, the step up comes after the doubling and adds 1, from 2 to 3; doubled
  // as well it would give 4.
  EXPECT_TRUE(nearVec3(mapped(matrix(), SbVec3f(0, 0, 0)), SbVec3f(2, 3, 0)));
  up->unref();

  const SbMatrix before = matrix();
  DebugErrorCapture errors;
  node->combineLeft(nullptr);
  node->combineRight(nullptr);
  // Each null argument reports one error, and the matrix below has to be exactly as before.
  EXPECT_EQ(errors.count(), 2);
  EXPECT_TRUE(errors.contains("SoTransform::combineLeft"));
  EXPECT_EQ(matrix(), before);
}

TEST_F(TransformEditing, PointAtTurnsMinusZTowardsTheTargetWithYUp)
{
  struct Case {
    SbVec3f from, to;
  } cases[] = {{SbVec3f(0, 0, 0), SbVec3f(0, 0, -5)},
               {SbVec3f(1, 2, 3), SbVec3f(4, 2, 3)},
               {SbVec3f(0, 0, 0), SbVec3f(1, 1, 1)},
               {SbVec3f(0, 0, 0), SbVec3f(0, -3, 0)}}; // straight down: +y cannot stay up
  for (const Case & c : cases) {
    // Values that pointAt has to set back to a scale of 1 and a centre at the origin.
    node->scaleFactor.setValue(7, 7, 7);
    node->center.setValue(1, 1, 1);
    node->pointAt(c.from, c.to);
    EXPECT_TRUE(node->scaleFactor.getValue().equals(SbVec3f(1, 1, 1), 0.0f));
    EXPECT_TRUE(node->center.getValue().equals(SbVec3f(0, 0, 0), 0.0f));
    EXPECT_TRUE(nearVec3(mapped(matrix(), SbVec3f(0, 0, 0)), c.from));
    SbVec3f towards = c.to - c.from;
    towards.normalize();
    SbVec3f forward;
    // Directions are mapped without the translation, so the position in from does not enter here.
    matrix().multDirMatrix(SbVec3f(0, 0, -1), forward);
    EXPECT_TRUE(nearVec3(forward, towards));
    SbVec3f up, side;
    matrix().multDirMatrix(SbVec3f(0, 1, 0), up);
    matrix().multDirMatrix(SbVec3f(1, 0, 0), side);
    EXPECT_NEAR(up.dot(forward), 0.0f, 1e-5f);
    // Looking straight up or down there is no horizon to keep level. The downward case has a y of
    // -1 and skips these checks; the steepest of the others, towards (1,1,1), has about 0.58.
    if (std::fabs(towards[1]) < 0.99f) {
      // A side vector without a y part means that the view is not rolled; the check on up then
      // rules out an upside-down view.
      EXPECT_NEAR(side[1], 0.0f, 1e-5f) << "the horizon tilts";
      EXPECT_GT(up[1], 0.0f);
    }
  }

  DebugErrorCapture errors;
  // Equal points give no direction: the error is reported, the rotation becomes the identity and
  // the position is still taken.
  node->pointAt(SbVec3f(2, 2, 2), SbVec3f(2, 2, 2));
  EXPECT_TRUE(errors.onlyFrom("SoTransform::pointAt"));
  EXPECT_TRUE(node->rotation.getValue().equals(SbRotation::identity(), 0.0f));
  EXPECT_TRUE(nearVec3(node->translation.getValue(), SbVec3f(2, 2, 2)));
}

TEST(RotationXYZ, EachAxisTurnsCounterClockwiseAndABadAxisIsTheIdentity)
{
  struct Case {
    int axis;
    SbVec3f from, to;
  } cases[] = {{SoRotationXYZ::X, SbVec3f(0, 1, 0), SbVec3f(0, 0, 1)},
               {SoRotationXYZ::Y, SbVec3f(0, 0, 1), SbVec3f(1, 0, 0)},
               {SoRotationXYZ::Z, SbVec3f(1, 0, 0), SbVec3f(0, 1, 0)}};
  SoRotationXYZ * node = new SoRotationXYZ;
  node->ref();
  node->angle = HALF_PI;
  for (const Case & c : cases) {
    node->axis = c.axis;
    SbVec3f turned;
    node->getRotation().multVec(c.from, turned);
    EXPECT_TRUE(nearVec3(turned, c.to)) << "axis " << c.axis;
  }

  // 7 is none of the three axes. The capture starts after the loop, so it holds just the error
  // from this call.
  node->axis = 7;
  DebugErrorCapture errors;
  EXPECT_EQ(node->getRotation(), SbRotation::identity());
  EXPECT_TRUE(errors.onlyFrom("SoRotationXYZ::getRotation"));
  node->unref();
}

TEST(MatrixTransform, ASingularMatrixHasTheIdentityAsInverse)
{
  SoMatrixTransform * flat = new SoMatrixTransform;
  flat->ref();
  SbMatrix squash = SbMatrix::identity();
  // A zero in the z row flattens points onto z = 0, so (1,2,3) and (1,2,9) land together and no
  // inverse can exist.
  squash[2][2] = 0.0f;
  flat->matrix = squash;
  SoGetMatrixAction action(SbViewportRegion(10, 10));
  action.apply(flat);
  EXPECT_TRUE(nearVec3(mapped(action.getMatrix(), SbVec3f(1, 2, 3)), SbVec3f(1, 2, 0)));
  EXPECT_EQ(action.getInverse(), SbMatrix::identity());
  flat->unref();
}

// root ─ move (1 2 3), scale 2, reset, probe, move (0 0 1), probe
class ResetTransform : public ::testing::Test {
protected:
  void SetUp() override
  {
    reset = new SoResetTransform;
    SoScale * twice = new SoScale;
    twice->scaleFactor.setValue(2, 2, 2);
    // The probes stand before and after the last translation. reset is kept so that tests can
    // change its field, while the root owns it.
    root = groupOf({translation(1, 2, 3), twice, reset, first.node, translation(0, 0, 1), second.node});
    root->ref();
  }
  void TearDown() override { root->unref(); }

  SoResetTransform * reset = nullptr;
  SoGroup * root = nullptr;
  MatrixProbe first, second;
};

TEST_F(ResetTransform, TransformMakesTheModelMatrixTheIdentityInCallbackAndBoundingBoxActions)
{
  SoCallbackAction callbackAction;
  callbackAction.apply(root);
  SoGetBoundingBoxAction boxAction(SbViewportRegion(10, 10));
  boxAction.apply(root);
  ASSERT_EQ(first.seen.size(), 2u);
  ASSERT_EQ(second.seen.size(), 2u);
  // Entry 0 comes from the callback action and entry 1 from the bounding box action, in the order
  // they were applied.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(first.seen[i], SbMatrix::identity()) << "action " << i;
    // After the reset just the last translation counts; the move and the scale in front are gone.
    EXPECT_TRUE(nearVec3(mapped(second.seen[i], SbVec3f(0, 0, 0)), SbVec3f(0, 0, 1))) << "action " << i;
  }

  // BBOX alone leaves the matrix as it is.
  first.seen.clear();
  reset->whatToReset = SoResetTransform::BBOX;
  callbackAction.apply(root);
  boxAction.apply(root);
  ASSERT_EQ(first.seen.size(), 2u);
  // With the matrix kept, (1,1,1) doubles to (2,2,2) and moves to (3,4,5).
  for (const SbMatrix & m : first.seen) EXPECT_TRUE(nearVec3(mapped(m, SbVec3f(1, 1, 1)), SbVec3f(3, 4, 5)));
}

TEST_F(ResetTransform, OnAPathTheMatrixStartsOverAtTheReset)
{
  // Child 4 is the translation after the reset and the first probe, so the path takes in the
  // reset.
  SoPath * path = pathTo(root, {4});
  EXPECT_TRUE(nearVec3(mapped(matrixOfPath(path), SbVec3f(1, 1, 1)), SbVec3f(1, 1, 2)));

  reset->whatToReset = SoResetTransform::BBOX;
  // The first path was destroyed inside matrixOfPath, so a new one is needed.
  path = pathTo(root, {4});
  // Without the restart all three nodes apply: (1,1,1) moves to (1,1,2), doubles to (2,2,4) and
  // moves to (3,4,7).
  EXPECT_TRUE(nearVec3(mapped(matrixOfPath(path), SbVec3f(1, 1, 1)), SbVec3f(3, 4, 7)));
}

} // namespace
