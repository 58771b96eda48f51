#include <Inventor/SbVec3f.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/nodes/SoSwitch.h>
#include <Inventor/nodes/SoTransformSeparator.h>

#include "TraversalTestSupport.h"

#include <gtest/gtest.h>

namespace {

void
expectNear(const SbVec3f & actual, const SbVec3f & expected)
{
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
}

TEST(GetMatrix, OnAPathTheMatrixReachesDownToTheTailIncluded)
{
  initTraversalTestNodes();
  // root
  //  ├ move (translate 1 0 0)
  //  ├ sep ─ hidden (translate 100 0 0)
  //  ├ off (switch, NONE) ─ unchosen (translate 0 0 100)
  //  ├ g ─ twice (scale 2), tail (translate 0 5 0), below (translate 7 7 7)
  //  └ after (translate 0 0 9)
  SoGroup * root = named<SoGroup>(
      "root", {translation("move", 1, 0, 0), named<SoSeparator>("sep", {translation("hidden", 100, 0, 0)}),
               named<SoSwitch>("off", {translation("unchosen", 0, 0, 100)}),
               named<SoGroup>("g", {scale("twice", 2), translation("tail", 0, 5, 0), translation("below", 7, 7, 7)}),
               translation("after", 0, 0, 9)});
  root->ref();
  SoGetMatrixAction action(SbViewportRegion(10, 10));

  SoPath * path = pathOf(root, {3, 1});
  path->ref();
  action.apply(path);
  // The tail first, then the scale, then the translation at the top.
  SbVec3f point;
  action.getMatrix().multVecMatrix(SbVec3f(1, 1, 1), point);
  expectNear(point, SbVec3f(3, 12, 2));
  SbVec3f back;
  action.getInverse().multVecMatrix(point, back);
  expectNear(back, SbVec3f(1, 1, 1));
  EXPECT_EQ(action.getTextureMatrix(), SbMatrix::identity());

  // A group applied to alone contributes nothing; a transformation its own
  // matrix; every apply starts again at the identity.
  action.apply(root->getChild(3));
  EXPECT_EQ(action.getMatrix(), SbMatrix::identity());
  action.apply(root->getChild(0));
  action.getMatrix().multVecMatrix(SbVec3f(0, 0, 0), point);
  expectNear(point, SbVec3f(1, 0, 0));

  // The matrices are the action's to change.
  action.getMatrix().makeIdentity();
  EXPECT_EQ(action.getMatrix(), SbMatrix::identity());
  path->unref();
  root->unref();
}

TEST(GetMatrix, NothingInsideASeparatorBesideThePathCounts)
{
  initTraversalTestNodes();
  // A separator that claims to affect the state is traversed beside the
  // path, but what its children do stays inside it; the same holds for a
  // transform separator.
  TraceSeparator * sep = named<TraceSeparator>("sep", {translation("inSep", 100, 0, 0)});
  sep->affects = TRUE;
  SoGroup * root =
      named<SoGroup>("root", {sep, named<SoTransformSeparator>("tsep", {translation("inTsep", 0, 100, 0)}),
                              named<SoSeparator>("onPath", {translation("first", 0, 0, 3), translation("tail", 1, 0, 0)})});
  root->ref();
  SoPath * path = pathOf(root, {2, 1});
  path->ref();
  SoGetMatrixAction action(SbViewportRegion(10, 10));
  action.apply(path);
  SbVec3f point;
  action.getMatrix().multVecMatrix(SbVec3f(0, 0, 0), point);
  expectNear(point, SbVec3f(1, 0, 3));
  path->unref();
  root->unref();
}

} // namespace
