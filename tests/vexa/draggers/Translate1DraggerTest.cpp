/*
 * Drives a one-axis dragger with simulated mouse events and checks its translation, motion matrix,
 * callbacks and grabbing. A Dragging object sends press, move and release in that order through
 * one action, whose grabber tells which dragger owns the drag. Expected distances follow from the
 * scene's scale of 0.02 units per pixel, with pixel 50 at the origin. Further tests write the
 * translation directly, swap the geometry, nest the dragger in another one and pass it through
 * text and copy. The fixture's root owns the dragger, so the raw pointer is valid only while the
 * dragger stays in that scene.
 */
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/draggers/SoTranslate1Dragger.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoMatrixTransform.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSwitch.h>
#include <Inventor/nodes/SoTranslation.h>

#include "DragTestSupport.h"
#include "support/MathAssertions.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

namespace {

// A dragger kit holding a translate dragger as a part, without motion
// handling of its own.
class HolderDragger : public SoDragger {
  typedef SoDragger inherited;
  SO_DRAGGER_HEADER(HolderDragger);
  SO_DRAGGER_CATALOG_ENTRY_HEADER(inner);

public:
  // The last argument is the parent's registered type name, which lacks the "So" prefix. This must
  // run before the first HolderDragger is constructed.
  static void initClass() { SO_DRAGGER_INIT_CLASS(HolderDragger, SoDragger, "Dragger"); }
  HolderDragger()
  {
    SO_DRAGGER_CONSTRUCTOR(HolderDragger);
    // Catalog entries have to be added between the constructor macro and the instance macro, which
    // builds the parts from the catalog. FALSE means the part is not null by default, so inner
    // exists from the start; the final TRUE makes it public, so that getPart() can reach it.
    SO_KIT_ADD_CATALOG_ENTRY(inner, SoTranslate1Dragger, FALSE, geomSeparator, "", TRUE);
    SO_DRAGGER_INIT_INSTANCE();
  }

protected:
  // Protected because nodes are destroyed through unref(), not by delete or by leaving a scope.
  ~HolderDragger() override = default;
};
SO_DRAGGER_SOURCE(HolderDragger)

class Translate1Dragger : public ::testing::Test {
protected:
  void SetUp() override
  {
    dragger = new SoTranslate1Dragger;
    root = orthographicScene({dragger});
  }
  void TearDown() override { root->unref(); }

  float translationX() const { return dragger->translation.getValue()[0]; }

  SoTranslate1Dragger * dragger = nullptr;
  SoSeparator * root = nullptr;
};

TEST_F(Translate1Dragger, IsRegisteredWithoutThePrefixAsADragger)
{
  const SoType type = SoType::fromName("Translate1Dragger");
  EXPECT_EQ(type, SoTranslate1Dragger::getClassTypeId());
  EXPECT_EQ(type.getParent(), SoDragger::getClassTypeId());
  EXPECT_EQ(SoDragger::getClassTypeId().getName(), SbName("Dragger"));
  EXPECT_EQ(SoDragger::getClassTypeId().getParent(), SoInteractionKit::getClassTypeId());
  // fromName() also accepts the name with its prefix, although the type is registered without it.
  EXPECT_TRUE(SoType::fromName("SoDragPointDragger").isDerivedFrom(SoDragger::getClassTypeId()));
}

TEST_F(Translate1Dragger, APressOnTheBarDragsAlongXByTheProjectedDistance)
{
  Dragging drag(root);
  EXPECT_TRUE(drag.press(50, 50));
  EXPECT_EQ(drag.action.getGrabber(), dragger);
  EXPECT_TRUE(dragger->isActive.getValue());
  // Both switches report 1 during the drag; after the release the first is back at 0.
  EXPECT_EQ(switchShowing(dragger, 0), 1);
  EXPECT_EQ(switchShowing(dragger, 1), 1);
  // The starting point is the spot that was hit on the surface of the bar, hence z 0.1 and not 0.
  EXPECT_TRUE(nearVec3(dragger->getWorldStartingPoint(),
                       SbVec3f(sceneCoordinate(50), sceneCoordinate(50), 0.1f)));

  // Sideways motion is ignored: only x follows the pointer.
  EXPECT_TRUE(drag.moveTo(75, 80));
  EXPECT_TRUE(nearVec3(dragger->translation.getValue(), SbVec3f(0.5f, 0.0f, 0.0f)));
  // 20 pixels left of the press give -0.4, whatever position the pointer passed through before.
  EXPECT_TRUE(drag.moveTo(30, 20));
  EXPECT_TRUE(nearVec3(dragger->translation.getValue(), SbVec3f(-0.4f, 0.0f, 0.0f)));
  EXPECT_FLOAT_EQ(dragger->getMotionMatrix()[3][0], translationX());

  EXPECT_TRUE(drag.release(30, 20));
  EXPECT_EQ(drag.action.getGrabber(), nullptr);
  EXPECT_FALSE(dragger->isActive.getValue());
  EXPECT_EQ(switchShowing(dragger, 0), 0);
  EXPECT_NEAR(translationX(), -0.4f, 1e-4f);

  // The next drag starts where this one ended.
  EXPECT_TRUE(drag.press(35, 50));
  EXPECT_TRUE(drag.moveTo(45, 50));
  EXPECT_NEAR(translationX(), -0.2f, 1e-4f);
  drag.release(45, 50);
}

TEST_F(Translate1Dragger, CallbacksRunInOrderWithTheDraggerActive)
{
  CallbackLog log;
  log.watch(dragger);
  float seenByMotion = 0.0f;
  // Each motion overwrites the stored value, so the final check sees the last move: 10 pixels, or
  // 0.2.
  dragger->addMotionCallback(
      [](void * data, SoDragger * d) {
        *static_cast<float *>(data) = static_cast<SoTranslate1Dragger *>(d)->translation.getValue()[0];
      },
      &seenByMotion);
  Dragging drag(root);
  drag.press(50, 50);
  drag.moveTo(75, 50);
  drag.moveTo(60, 50);
  drag.release(60, 50);
  // Each move changes the value before its motion callback runs. The "+" marks an active dragger,
  // which includes the finish callback, and releasing where the last move ended adds no further
  // motion.
  const std::vector<std::string> expected = {"start+", "value+", "motion+", "value+", "motion+", "finish+"};
  EXPECT_EQ(log.calls, expected);
  // The dragger's own motion handling ran first.
  EXPECT_NEAR(seenByMotion, 0.2f, 1e-4f);
}

TEST_F(Translate1Dragger, APressElsewhereOrWithAnotherButtonDoesNothing)
{
  CallbackLog log;
  log.watch(dragger);
  Dragging drag(root);
  // Pixel 90 lies at y 0.8, far above the bar, which reaches only 0.1 from its axis.
  EXPECT_FALSE(drag.press(50, 90));
  EXPECT_FALSE(drag.send(mouseEvent(SoMouseButtonEvent::BUTTON2, SoButtonEvent::DOWN, 50, 50)));
  // No press was accepted, so the move is not handled either.
  EXPECT_FALSE(drag.moveTo(80, 50));
  EXPECT_EQ(drag.action.getGrabber(), nullptr);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(translationX(), 0.0f);
}

TEST_F(Translate1Dragger, MotionWaitsForTheMinimumGesture)
{
  struct Case {
    int minGesture;
    short firstX;
    float afterFirst;
  };
  const Case cases[] = {
      {8, 54, 0.0f},  // 4 pixels: not yet
      {8, 58, 0.16f}, // 8 pixels: moves
      {2, 54, 0.08f},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.minGesture);
    // Each case builds its own dragger and scene, so a gesture met in one case cannot carry over
    // to the next.
    SoTranslate1Dragger * d = new SoTranslate1Dragger;
    SoSeparator * scene = orthographicScene({d});
    EXPECT_EQ(d->getMinGesture(), 8);
    d->setMinGesture(c.minGesture);
    Dragging drag(scene);
    drag.press(50, 50);
    drag.moveTo(c.firstX, 50);
    // Once the gesture is met, the whole distance from the press counts and the threshold is not
    // subtracted: 8 pixels give 0.16.
    EXPECT_NEAR(d->translation.getValue()[0], c.afterFirst, 1e-4f);
    EXPECT_EQ(d->isAdequateConstraintMotion(), c.afterFirst != 0.0f);
    // Back within the gesture after it was met still drags.
    drag.moveTo(75, 50);
    // One pixel from the press is below both thresholds, yet gives 0.02, because the move to 75
    // has already met the gesture.
    drag.moveTo(51, 50);
    EXPECT_NEAR(d->translation.getValue()[0], 0.02f, 1e-4f);
    drag.release(51, 50);
    scene->unref();
  }
}

TEST_F(Translate1Dragger, WorksInTheLocalSpaceUnderTransforms)
{
  // Twice the size, moved up by 0.5: world motion halves in local space.
  SoTranslation * up = new SoTranslation;
  up->translation = SbVec3f(0.0f, 0.5f, 0.0f);
  SoScale * scale = new SoScale;
  scale->scaleFactor = SbVec3f(0.5f, 0.5f, 0.5f);
  // The translation must come before the scale. In the other order the 0.5 would itself be scaled,
  // leaving the bar at y 0.25.
  root->insertChild(up, 1);
  root->insertChild(scale, 2);
  dragger->translation = SbVec3f(0.4f, 0.0f, 0.0f);

  Dragging drag(root);
  // The bar now spans x 0.2 ± 0.5 at y 0.5 ± 0.05.
  EXPECT_FALSE(drag.press(50, 50));
  EXPECT_TRUE(drag.press(60, 75));
  // Local space also takes out the dragger's own translation: 0.2 * 2 - 0.4 gives x 0, and y comes
  // out as 0 as well.
  EXPECT_TRUE(nearVec3(dragger->getLocalStartingPoint(),
                       SbVec3f(sceneCoordinate(60) * 2.0f - 0.4f, (sceneCoordinate(75) - 0.5f) * 2.0f, 0.1f)));
  drag.moveTo(85, 75);
  // 25 pixels are 0.5 in the world; dividing by the scale of 0.5 gives 1.0 locally, so the result
  // is 1.4.
  EXPECT_NEAR(translationX(), 0.4f + 0.5f * 2.0f, 1e-4f);
  drag.release(85, 75);
}

TEST_F(Translate1Dragger, WritingTheTranslationMovesTheDraggerAtOnce)
{
  CallbackLog log;
  log.watch(dragger);
  dragger->translation = SbVec3f(0.6f, 0.25f, 0.0f);
  EXPECT_FLOAT_EQ(dragger->getMotionMatrix()[3][0], 0.6f);
  EXPECT_FLOAT_EQ(dragger->getMotionMatrix()[3][1], 0.25f);
  // One value callback with "-", as no drag is active. A second entry would mean that the motion
  // matrix had written the field again.
  EXPECT_EQ(log.calls, std::vector<std::string>{"value-"});
  // A tolerance of 0 demands exactly the values written, without rounding from a trip through the
  // matrix.
  EXPECT_TRUE(nearVec3(dragger->translation.getValue(), SbVec3f(0.6f, 0.25f, 0.0f), 0.0f));

  // The geometry moved with it: the old place is empty, the new one grabs.
  Dragging drag(root);
  EXPECT_FALSE(drag.press(10, 50));
  // Pixel (90, 62) is at about (0.8, 0.24), inside the bar now centred on (0.6, 0.25).
  EXPECT_TRUE(drag.press(90, 62));
  drag.release(90, 62);
}

TEST_F(Translate1Dragger, ATranslationSetInAMotionCallbackHolds)
{
  dragger->addMotionCallback([](void *, SoDragger * d) {
    SoTranslate1Dragger * t = static_cast<SoTranslate1Dragger *>(d);
    // The drag alone would reach 0.8. The value written inside the callback has to survive in both
    // the field and the matrix, otherwise a callback could not limit the motion.
    if (t->translation.getValue()[0] > 0.2f) t->translation = SbVec3f(0.2f, 0.0f, 0.0f);
  });
  Dragging drag(root);
  drag.press(50, 50);
  drag.moveTo(90, 50);
  EXPECT_NEAR(translationX(), 0.2f, 1e-6f);
  EXPECT_NEAR(dragger->getMotionMatrix()[3][0], 0.2f, 1e-6f);
  drag.release(90, 50);
}

TEST_F(Translate1Dragger, SetPartReplacesTheGeometryThatGrabs)
{
  SoSeparator * knob = new SoSeparator;
  SoTranslation * offset = new SoTranslation;
  offset->translation = SbVec3f(0.0f, 0.6f, 0.0f);
  SoCube * cube = new SoCube;
  cube->width = cube->height = cube->depth = 0.2f;
  knob->addChild(offset);
  knob->addChild(cube);
  ASSERT_TRUE(dragger->setPart("translator", knob));

  Dragging drag(root);
  EXPECT_FALSE(drag.press(20, 50)); // the old bar's place
  // The knob's cube spans y 0.5 to 0.7, and pixel 80 lies at 0.6. The new shape changes only where
  // a press grabs: the drag still follows x alone.
  EXPECT_TRUE(drag.press(50, 80));
  drag.moveTo(60, 90);
  EXPECT_TRUE(nearVec3(dragger->translation.getValue(), SbVec3f(0.2f, 0.0f, 0.0f)));
  drag.release(60, 90);
}

TEST_F(Translate1Dragger, ADraggerAmongAnotherDraggersPartsGetsTheDrag)
{
  HolderDragger::initClass();
  HolderDragger * holder = new HolderDragger;
  // Removing the fixture's dragger may delete it, so the test works only with holder and inner
  // from here on.
  root->replaceChild(dragger, holder);
  // FALSE asks for the part without creating it, so a null result would show that the holder was
  // built without it.
  SoTranslate1Dragger * inner = static_cast<SoTranslate1Dragger *>(holder->getPart("inner", FALSE));
  ASSERT_NE(inner, nullptr);
  CallbackLog outerLog, innerLog;
  outerLog.watch(holder);
  innerLog.watch(inner);

  Dragging drag(root);
  EXPECT_TRUE(drag.press(50, 50));
  EXPECT_EQ(drag.action.getGrabber(), inner);
  drag.moveTo(75, 50);
  drag.release(75, 50);
  EXPECT_NEAR(inner->translation.getValue()[0], 0.5f, 1e-4f);
  // The holder is on the picked path too but must hear nothing; the innermost dragger takes the
  // whole drag.
  EXPECT_TRUE(outerLog.calls.empty());
  EXPECT_EQ(innerLog.calls.front(), "start+");
  EXPECT_EQ(innerLog.calls.back(), "finish+");
}

TEST_F(Translate1Dragger, WritesItsTranslationAndNoPartsAndReadsBack)
{
  dragger->translation = SbVec3f(0.75f, 0.0f, 0.0f);
  const std::string text = writeScene(static_cast<SoNode *>(dragger));
  EXPECT_NE(text.find("Translate1Dragger {"), std::string::npos) << text;
  EXPECT_NE(text.find("translation 0.75 0 0"), std::string::npos) << text;
  EXPECT_EQ(text.find("translator"), std::string::npos) << text;
  // The translation field alone carries the state, and the matrix is rebuilt from it when the text
  // is read.
  EXPECT_EQ(text.find("motionMatrix"), std::string::npos) << text;

  SoNode * read = readOneNode(text);
  ASSERT_NE(read, nullptr);
  read->ref();
  ASSERT_TRUE(read->isOfType(SoTranslate1Dragger::getClassTypeId()));
  SoTranslate1Dragger * back = static_cast<SoTranslate1Dragger *>(read);
  EXPECT_FLOAT_EQ(back->getMotionMatrix()[3][0], 0.75f);

  SoTranslate1Dragger * copy = static_cast<SoTranslate1Dragger *>(dragger->copy());
  copy->ref();
  EXPECT_FLOAT_EQ(copy->getMotionMatrix()[3][0], 0.75f);
  // Moving the copy must leave the original at 0.75, which shows that they share neither field nor
  // matrix.
  copy->translation = SbVec3f(0.1f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(dragger->getMotionMatrix()[3][0], 0.75f);
  copy->unref();
  read->unref();
}

} // namespace
