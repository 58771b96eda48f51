/*
 * Checks behaviour of the dragger base class: its matrix helpers, its value-changed callbacks, and
 * its hold on events and coordinate spaces during a drag. A one-axis translation dragger serves as
 * the concrete class. The drag tests press at pixel (50, 50), where the dragger at the origin is
 * hit, and only then do the grabber, the pick path and the press-time matrices have a meaning.
 */
#include <Inventor/draggers/SoTranslate1Dragger.h>
#include <Inventor/nodes/SoEventCallback.h>

#include "DragTestSupport.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SbVec3f
mapped(const SbMatrix & m, const SbVec3f & p)
{
  SbVec3f out;
  m.multVecMatrix(p, out);
  return out;
}

TEST(Dragger, TheAppendHelpersApplyTheirPartBeforeTheMatrix)
{
  SbMatrix start;
  start.setTranslate(SbVec3f(10.0f, 0.0f, 0.0f));
  SbMatrix halve;
  halve.setScale(0.5f);
  const SbRotation quarter(SbVec3f(0.0f, 0.0f, 1.0f), float(M_PI / 2));
  const SbVec3f c(1.0f, 0.0f, 0.0f);
  struct Case {
    const char * what;
    SbMatrix m;
    SbVec3f p, expected;
  };
  // The start matrix adds 10 on x after each part has acted. The converted translation is halved
  // first: (1, 2, 3) becomes (0.5, 1, 1.5), then x is 10.5. Scaling (2, 1, 0) about c gives x = (2
  // - 1) * 2 + 1 = 3 and y = 3, then x = 13. Rotating (2, 0, 0) about c gives (1, 1, 0), then x =
  // 11.
  const Case cases[] = {
      {"translation", SoDragger::appendTranslation(start, SbVec3f(1, 2, 3)), SbVec3f(0, 0, 0), SbVec3f(11, 2, 3)},
      {"converted translation", SoDragger::appendTranslation(start, SbVec3f(1, 2, 3), &halve), SbVec3f(0, 0, 0),
       SbVec3f(10.5f, 1, 1.5f)},
      {"scale about c", SoDragger::appendScale(start, SbVec3f(2, 3, 1), c), SbVec3f(2, 1, 0), SbVec3f(13, 3, 0)},
      {"scale keeps c", SoDragger::appendScale(start, SbVec3f(2, 3, 1), c), c, SbVec3f(11, 0, 0)},
      {"rotation about c", SoDragger::appendRotation(start, quarter, c), SbVec3f(2, 0, 0), SbVec3f(11, 1, 0)},
      {"rotation about the origin", SoDragger::appendRotation(start, quarter, SbVec3f(0, 0, 0)),
       SbVec3f(1, 0, 0), SbVec3f(10, 1, 0)},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(nearVec3(mapped(c.m, c.p), c.expected));
  }
}

TEST(Dragger, OnlyADifferentMotionMatrixRunsTheValueChangedCallbacks)
{
  SoTranslate1Dragger * dragger = new SoTranslate1Dragger;
  dragger->ref();
  CallbackLog log;
  log.watch(dragger);
  // A new dragger already has the identity as its motion matrix, so this sets nothing new.
  dragger->setMotionMatrix(SbMatrix::identity());
  EXPECT_TRUE(log.calls.empty());
  SbMatrix moved;
  moved.setTranslate(SbVec3f(0.5f, 0.0f, 0.0f));
  dragger->setMotionMatrix(moved);
  // The minus sign says isActive was false: the matrix was set by code, not by a drag.
  EXPECT_EQ(log.calls, std::vector<std::string>{"value-"});
  EXPECT_TRUE(nearVec3(dragger->translation.getValue(), SbVec3f(0.5f, 0.0f, 0.0f)));

  // Disabled, the matrix is still stored but nobody hears of it.
  EXPECT_TRUE(dragger->enableValueChangedCallbacks(FALSE));
  // The call above returns the previous setting, hence TRUE there and FALSE when the callbacks are
  // enabled again below.
  moved.setTranslate(SbVec3f(0.7f, 0.0f, 0.0f));
  dragger->setMotionMatrix(moved);
  EXPECT_EQ(log.calls.size(), 1u);
  // Row 3 of the matrix holds the translation, so this element is its x.
  EXPECT_FLOAT_EQ(dragger->getMotionMatrix()[3][0], 0.7f);
  EXPECT_FALSE(dragger->enableValueChangedCallbacks(TRUE));

  // Callbacks are enabled again by now, so the silence that follows is due to the removal alone.
  // Function and data pointer are both given as they were when added.
  dragger->removeValueChangedCallback(&CallbackLog::value, &log);
  moved.setTranslate(SbVec3f(0.1f, 0.0f, 0.0f));
  dragger->setMotionMatrix(moved);
  EXPECT_EQ(log.calls.size(), 1u);
  dragger->unref();
}

TEST(Dragger, OtherEventsDuringADragGoOnToTheScene)
{
  SoTranslate1Dragger * dragger = new SoTranslate1Dragger;
  int keys = 0;
  SoEventCallback * listener = new SoEventCallback;
  listener->addEventCallback(
      SoKeyboardEvent::getClassTypeId(), [](void * data, SoEventCallback *) { ++*static_cast<int *>(data); },
      &keys);
  SoSeparator * root = orthographicScene({dragger, listener});
  Dragging drag(root);
  ASSERT_TRUE(drag.press(50, 50));
  // The listener counts the key but does not mark it handled, and neither does the dragger, so the
  // result is FALSE.
  EXPECT_FALSE(drag.send(keyEvent(SoKeyboardEvent::A, SoButtonEvent::DOWN)));
  EXPECT_EQ(keys, 1);
  // Letting a foreign event through must not cost the dragger its grab, or the release below would
  // miss it.
  EXPECT_EQ(drag.action.getGrabber(), dragger);
  EXPECT_TRUE(drag.release(50, 50));
  root->unref();
}

TEST(Dragger, AGrabTakenAwayEndsTheDrag)
{
  SoTranslate1Dragger * dragger = new SoTranslate1Dragger;
  SoSeparator * root = orthographicScene({dragger});
  CallbackLog log;
  log.watch(dragger);
  Dragging drag(root);
  drag.press(50, 50);
  EXPECT_NE(dragger->getPickPath(), nullptr);
  // Ends the drag without any button event, as when another node takes the grab.
  drag.action.releaseGrabber();
  EXPECT_FALSE(dragger->isActive.getValue());
  EXPECT_EQ(dragger->getPickPath(), nullptr);
  // The finish callback still runs with isActive true; the field is false only afterwards, as
  // checked above.
  EXPECT_EQ(log.calls.back(), "finish+");
  // Motion after it no longer drags.
  EXPECT_FALSE(drag.moveTo(80, 50));
  EXPECT_EQ(dragger->translation.getValue()[0], 0.0f);
  root->unref();
}

TEST(Dragger, KeepsThePressSpacesForTheWholeDrag)
{
  SoTranslate1Dragger * dragger = new SoTranslate1Dragger;
  SoSeparator * root = orthographicScene({dragger});
  // A value set by hand, which the copy at the end must carry over.
  dragger->setFrontOnProjector(SoDragger::FRONT);
  Dragging drag(root);
  drag.press(50, 50);
  EXPECT_EQ(dragger->getViewportRegion().getViewportSizePixels(), SbVec2s(100, 100));
  EXPECT_EQ(dragger->getViewVolume().getProjectionType(), SbViewVolume::ORTHOGRAPHIC);
  EXPECT_EQ(dragger->getStartLocaterPosition(), SbVec2s(50, 50));
  drag.moveTo(75, 50);
  // Local space stays at the press even though the motion matrix moved.
  EXPECT_TRUE(nearMatrix(dragger->getLocalToWorldMatrix(), SbMatrix::identity()));
  // The start matrix is a snapshot from the press, against which the whole drag is measured.
  EXPECT_TRUE(nearMatrix(dragger->getStartMotionMatrix(), SbMatrix::identity()));
  EXPECT_EQ(dragger->getLocaterPosition(), SbVec2s(75, 50));
  // Taken at the pixel's centre: (75 + 0.5) / 100 = 0.755.
  EXPECT_FLOAT_EQ(dragger->getNormalizedLocaterPosition()[0], 0.755f);
  drag.release(75, 50);
  // Once the drag is over, local space includes the motion again: 25 pixels / 50 = 0.5 on x.
  EXPECT_NEAR(dragger->getLocalToWorldMatrix()[3][0], 0.5f, 1e-4f);

  // The copy belongs to no scene, so it needs a reference of its own here. It takes over settings
  // but no drag state.
  SoTranslate1Dragger * copy = static_cast<SoTranslate1Dragger *>(dragger->copy());
  copy->ref();
  EXPECT_EQ(copy->getFrontOnProjector(), SoDragger::FRONT);
  EXPECT_FALSE(copy->isActive.getValue());
  copy->unref();
  root->unref();
}

} // namespace
