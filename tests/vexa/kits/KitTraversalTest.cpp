/*
 * Applies actions to scenes that contain kits and checks that the parts take part like the
 * children of a group while staying hidden from the outside. Bounding boxes, callbacks, picks,
 * matrices, drawing and events go through the parts in catalog order, so a transform acts on the
 * shape to its right. Paths that end inside a kit show the kit as their tail, and the cast to
 * SoFullPath reveals the part behind it. Searches enter kits only when told to. The traversal
 * tests share one root and kit, while the drawing and event tests build their own scenes.
 */
#include <Inventor/SbBox3f.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoFullPath.h>
#include <Inventor/SoNodeKitPath.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/details/SoNodeKitDetail.h>
#include <Inventor/nodekits/SoAppearanceKit.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoEventCallback.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoInfo.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSwitch.h>
#include <Inventor/nodes/SoTransform.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/GLSceneTest.h"
#include "support/TestEvents.h"
#include "support/TestKits.h"
#include "support/TestScenes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// root ─ kit (transform: translation 10 0 0; shape: cube 2 x 2 x 2)
class KitTraversal : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTestKits();
    root = new SoSeparator;
    root->ref();
    kit = new BadgeKit;
    kit->set("transform { translation 10 0 0 }");
    root->addChild(kit);
  }
  void TearDown() override
  {
    // The flag is static and shared by all kits. Resetting it here covers a test that leaves early
    // through a failed ASSERT, which would otherwise change the searches of later tests.
    SoBaseKit::setSearchingChildren(FALSE);
    // The root holds the reference to the kit, so releasing the root releases both.
    root->unref();
  }

  SoSeparator * root = nullptr;
  BadgeKit * kit = nullptr;
};

TEST_F(KitTraversal, ActionsTraverseThePartsAsAGroup)
{
  SoGetBoundingBoxAction box(SbViewportRegion(100, 100));
  box.apply(root);
  // The cube reaches from -1 to 1 on each axis. The translation by 10 stands before it in the kit,
  // which gives 9 to 11 in x.
  EXPECT_EQ(box.getBoundingBox().getMin(), SbVec3f(9, -1, -1));
  EXPECT_EQ(box.getBoundingBox().getMax(), SbVec3f(11, 1, 1));

  SoGetPrimitiveCountAction count(SbViewportRegion(100, 100));
  count.apply(root);
  // Six faces of two triangles each.
  EXPECT_EQ(count.getTriangleCount(), 12);

  std::vector<SoType> met;
  SoCallbackAction callback;
  // The callback has to be a plain function, so the lambda captures nothing and gets the vector
  // through the data pointer.
  callback.addPreCallback(
      SoNode::getClassTypeId(),
      [](void * data, SoCallbackAction *, const SoNode * node) {
        static_cast<std::vector<SoType> *>(data)->push_back(node->getTypeId());
        return SoCallbackAction::CONTINUE;
      },
      &met);
  callback.apply(root);
  // The first separator is the root and the second is the kit's topSeparator; Info is the note and
  // Group is shapeGroup. No appearance kit shows up because that part was never made.
  const std::vector<SoType> expected = {SoSeparator::getClassTypeId(), BadgeKit::getClassTypeId(),
                                        SoSeparator::getClassTypeId(), SoInfo::getClassTypeId(),
                                        SoTransform::getClassTypeId(), SoGroup::getClassTypeId(),
                                        SoCube::getClassTypeId()};
  EXPECT_EQ(met, expected);
}

TEST_F(KitTraversal, ACallbackActionForAllNodesSeesTheChildrenNoSwitchChose)
{
  KnobKit * knob = new KnobKit;
  root->addChild(knob);
  SoSwitch * state = static_cast<SoSwitch *>(knob->getPart("state", TRUE));
  state->addChild(new SoCube);
  state->addChild(new SoCube);
  // A switch chooses no child unless told to, so an ordinary traversal meets neither cube, and one
  // for all nodes meets both.
  for (const bool all : {false, true}) {
    int cubes = 0;
    SoCallbackAction callback;
    callback.setCallbackAll(all);
    EXPECT_EQ(callback.isCallbackAll(), all);
    callback.addPreCallback(
        SoCube::getClassTypeId(),
        [](void * data, SoCallbackAction *, const SoNode *) {
          ++*static_cast<int *>(data);
          return SoCallbackAction::CONTINUE;
        },
        &cubes);
    // Applied to the knob kit alone, since the root would add the cube of the fixture's own kit to
    // the count.
    callback.apply(knob);
    EXPECT_EQ(cubes, all ? 2 : 0);
  }
}

TEST_F(KitTraversal, AnAppearanceKitActsOnTheNodesAfterIt)
{
  // This kit does not enclose its parts in a separator, so its settings stay in force for the
  // siblings that follow. A BadgeKit, with its topSeparator, keeps them inside.
  SoAppearanceKit * appearance = new SoAppearanceKit;
  appearance->set("drawStyle { pointSize 3 }");
  SoSeparator * scene = new SoSeparator;
  scene->ref();
  scene->addChild(appearance);
  scene->addChild(new SoCube);
  float pointSize = 0.0f;
  SoCallbackAction callback;
  callback.addPreCallback(
      SoCube::getClassTypeId(),
      [](void * data, SoCallbackAction * action, const SoNode *) {
        *static_cast<float *>(data) = action->getPointSize();
        return SoCallbackAction::CONTINUE;
      },
      &pointSize);
  callback.apply(scene);
  EXPECT_EQ(pointSize, 3.0f);
  scene->unref();
}

TEST_F(KitTraversal, SearchesEnterPartsOnlyWhenAsked)
{
  SoSearchAction search;
  search.setType(SoTransform::getClassTypeId());
  search.apply(root);
  EXPECT_EQ(search.getPath(), nullptr);

  // Each pass turns on one of the two ways into a kit and turns the other off: first the setting
  // of this one action, then the flag shared by all kits. Either must be enough alone.
  for (const bool all : {true, false}) {
    // Resetting drops the path found before and also the search criteria, so the type has to be
    // set again.
    search.reset();
    search.setType(SoTransform::getClassTypeId());
    search.setSearchingAll(all);
    SoBaseKit::setSearchingChildren(!all);
    search.apply(root);
    SoPath * path = search.getPath();
    ASSERT_NE(path, nullptr) << all;
    // The path found hides the parts: its public tail is the kit.
    EXPECT_EQ(path->getTail(), kit);
    EXPECT_EQ(((SoFullPath *) path)->getTail(), kit->getPart("transform", FALSE));
  }
  // The kit itself is found without entering it.
  SoBaseKit::setSearchingChildren(FALSE);
  search.reset();
  search.setType(BadgeKit::getClassTypeId());
  search.apply(root);
  ASSERT_NE(search.getPath(), nullptr);
  EXPECT_EQ(search.getPath()->getTail(), kit);
}

TEST_F(KitTraversal, APathIntoAPartCarriesTheStateLeftOfIt)
{
  SoNodeKitPath * path = kit->createPathToPart("shape", FALSE);
  ASSERT_NE(path, nullptr);
  path->ref();
  EXPECT_EQ(((SoFullPath *) path)->getTail(), kit->getPart("shape", FALSE));
  EXPECT_EQ(path->getTail(), kit) << "the kit view";
  SoGetMatrixAction matrix(SbViewportRegion(100, 100));
  matrix.apply(path);
  SbVec3f origin;
  matrix.getMatrix().multVecMatrix(SbVec3f(0, 0, 0), origin);
  // The transform is not on the path but stands to the left of the shape group that is. Applying
  // to a path still gathers such nodes, so the origin moves to x 10.
  EXPECT_EQ(origin, SbVec3f(10, 0, 0));
  path->unref();
}

TEST_F(KitTraversal, APickWithinAKitTellsWhichPartItHit)
{
  SoRayPickAction pick(SbViewportRegion(100, 100));
  pick.setRay(SbVec3f(10, 0, 10), SbVec3f(0, 0, -1));
  pick.apply(root);
  const SoPickedPoint * point = pick.getPickedPoint();
  ASSERT_NE(point, nullptr);
  // The ray starts at z 10 and runs towards negative z, so it first meets the cube's front face at
  // z 1.
  EXPECT_EQ(point->getPoint(), SbVec3f(10, 0, 1));
  EXPECT_EQ(point->getPath()->getTail(), kit);
  EXPECT_EQ(((SoFullPath *) point->getPath())->getTail(), kit->getPart("shape", FALSE));
  // Details are kept per node of the path. Asking for the kit's gives the part that was hit, where
  // the tail's would describe the cube.
  const SoDetail * detail = point->getDetail(kit);
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(detail->getTypeId(), SoNodeKitDetail::getClassTypeId());
  const SoNodeKitDetail * kitDetail = static_cast<const SoNodeKitDetail *>(detail);
  EXPECT_EQ(kitDetail->getNodeKit(), kit);
  EXPECT_EQ(kitDetail->getPart(), kit->getPart("shape", FALSE));
  EXPECT_STREQ(kitDetail->getPartName().getString(), "shape");
  SoDetail * copy = kitDetail->copy();
  EXPECT_EQ(static_cast<SoNodeKitDetail *>(copy)->getPart(), kitDetail->getPart());
  // The copy belongs to the caller, who has to delete it.
  delete copy;
}

} // namespace

namespace {

class KitRendering : public GLSceneTest {};

// An orthographic view of x -1..1: the kit's red cube on the left, a plain
// cube after the kit on the right, which the kit's state does not reach.
TEST_F(KitRendering, AKitDrawsItsPartsAndKeepsItsStateInside)
{
  initTestKits();
  BadgeKit * kit = new BadgeKit;
  ASSERT_TRUE(kit->set("transform { translation -0.5 0 0 scaleFactor 0.4 0.4 0.4 }"
                       "appearance.material { diffuseColor 1 0 0 }"));
  SoLightModel * baseColor = new SoLightModel;
  // Without lighting the diffuse colours reach the pixels unchanged, which allows exact
  // comparison.
  baseColor->model = SoLightModel::BASE_COLOR;
  SoTranslation * right = new SoTranslation;
  right->translation.setValue(0.5f, 0.0f, 0.0f);
  SoCube * plain = new SoCube;
  plain->width = plain->height = plain->depth = 0.8f;
  SoSeparator * root = orthographicScene({baseColor, kit, right, plain});
  render(root);
  // Column 32 is the middle, x 0, so column 16 is at x -0.5. The red cube is scaled to a half
  // width of 0.4 and covers -0.9 to -0.1.
  EXPECT_EQ(gl.pixel(16, 32), (GLTestPixel{255, 0, 0, 255}));
  // The default diffuse grey of 0.8 gives 0.8 * 255 = 204. Red here would mean that the kit's
  // material had leaked out, and a cube out of place that its transform had.
  EXPECT_EQ(gl.pixel(48, 32), (GLTestPixel{204, 204, 204, 255}));
  // The cubes end at -0.1 and 0.1, so the middle column shows the background.
  EXPECT_EQ(gl.pixel(32, 32), (GLTestPixel{0, 0, 0, 255}));
  root->unref();
}

} // namespace

namespace {

// Collects what an event callback was told. The tail is a bare pointer without a reference, valid
// only while the scene lives.
struct HeardEvent {
  int count = 0;
  SbVec3f point;
  SoNode * tail = nullptr;

  static void record(void * data, SoEventCallback * node)
  {
    HeardEvent * heard = static_cast<HeardEvent *>(data);
    ++heard->count;
    // The picked point is null when nothing lies under the pointer. The call is still counted
    // then, and point and tail keep their initial values.
    if (const SoPickedPoint * pp = node->getPickedPoint()) {
      heard->point = pp->getPoint();
      heard->tail = ((SoFullPath *) pp->getPath())->getTail();
    }
    // Marking the event as handled ends its traversal and is what the test later reads from the
    // action.
    node->setHandled();
  }
};

// An event reaches an event callback inside a kit's part, with the pick
// through the kit's parts.
TEST(KitEvents, EventsReachCallbacksInsideParts)
{
  initTestKits();
  KnobKit * kit = new KnobKit;
  HeardEvent heard;
  SoEventCallback * listener = new SoEventCallback;
  listener->addEventCallback(SoMouseButtonEvent::getClassTypeId(), &HeardEvent::record, &heard);
  SoSeparator * knob = new SoSeparator;
  knob->addChild(listener);
  SoCube * cube = new SoCube;
  knob->addChild(cube);
  ASSERT_TRUE(kit->setPart("knob", knob));
  SoSeparator * root = orthographicScene({kit});

  SoHandleEventAction action(SbViewportRegion(64, 64));
  // The action keeps only a pointer to the event, so the event has to outlive the call to apply.
  // Position 32, 32 is the centre of the 64 by 64 viewport, where the cube lies.
  const SoMouseButtonEvent press = mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 32, 32);
  action.setEvent(&press);
  action.apply(root);
  EXPECT_TRUE(action.isHandled());
  ASSERT_EQ(heard.count, 1);
  EXPECT_EQ(heard.tail, cube);
  // The front face of a default cube is at z 1. A small tolerance allows for rounding when the
  // pointer position is turned into a ray.
  EXPECT_NEAR(heard.point[2], 1.0f, 1e-5f);
  root->unref();
}

} // namespace
