/*
 * Tests LxSphereEventHandler, an examiner handler that holds a perspective camera's focal distance
 * between minDistance and maxDistance. The fixture puts a camera on the z axis looking at the
 * origin and sends mouse events through the kit. Since the focal point is the origin, the camera's
 * z must equal its focal distance after a zoom, which shows that distance and position changed
 * together. The tests also cover which buttons select which mode, and that an orthographic zoom
 * ignores the limits.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/eventhandlers/LxSphereEventHandler.h>
#include <lorvex/nodekits/LxCameraControlKit.h>

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>

#include "support/TestEvents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// 101 pixels a side, so that a pixel is a hundredth of the normalised view.
const SbViewportRegion viewport(101, 101);

class SphereHandlerTest : public testing::Test {
protected:
  void SetUp() override
  {
    // Node types must be registered before the first node is created.
    Lorvex::init();
    kit = new LxCameraControlKit;
    kit->ref();
    handler = new LxSphereEventHandler;
    kit->eventHandler = handler;
    camera = new SoPerspectiveCamera;
    // The kit owns both camera and handler; the fixture's pointers hold no reference and are valid
    // only while the kit keeps those nodes.
    kit->setPart("camera", camera);
    placeCamera(10.0f);
  }
  void TearDown() override { kit->unref(); }

  // On +z looking down -z at the origin, which is the focal point.
  void placeCamera(float focalDistance)
  {
    camera->position.setValue(0.0f, 0.0f, focalDistance);
    camera->orientation = SbRotation::identity();
    camera->focalDistance = focalDistance;
  }
  void expectCameraAt(float focalDistance)
  {
    EXPECT_NEAR(camera->focalDistance.getValue(), focalDistance, 1e-4f);
    // The focal point stays at the origin.
    EXPECT_NEAR(camera->position.getValue()[2], focalDistance, 1e-4f);
    EXPECT_EQ(camera->position.getValue()[0], 0.0f);
    EXPECT_EQ(camera->position.getValue()[1], 0.0f);
  }

  // Every event goes through the kit; the handler must leave it unhandled.
  void send(const SoEvent & event)
  {
    SoHandleEventAction action(viewport);
    action.setEvent(&event);
    action.apply(kit);
    EXPECT_FALSE(action.isHandled());
  }
  void press(SoMouseButtonEvent::Button button, SbBool ctrl = FALSE)
  {
    SoMouseButtonEvent event = mouseEvent(button, SoButtonEvent::DOWN, 50, 50);
    // Modifier keys are part of each event, so control has to be set on every event that should
    // carry it.
    event.setCtrlDown(ctrl);
    send(event);
  }
  void release(SoMouseButtonEvent::Button button) { send(mouseEvent(button, SoButtonEvent::UP, 50, 50)); }
  // Press and release together make one step: the expected factor 1.10517 is e^0.1 once, so the
  // two events must not both zoom.
  void wheelStep(SoMouseButtonEvent::Button button)
  {
    press(button);
    release(button);
  }
  void moveTo(short x, short y) { send(locationEvent(x, y)); }

  LxCameraControlKit * kit = nullptr;
  LxSphereEventHandler * handler = nullptr;
  SoPerspectiveCamera * camera = nullptr;
};

TEST_F(SphereHandlerTest, IsAnExaminerThatFilesCanSelect)
{
  const SoType type = LxSphereEventHandler::getClassTypeId();
  EXPECT_EQ(type.getName(), SbName("LxSphereEventHandler"));
  EXPECT_EQ(type.getParent(), LxExaminerEventHandler::getClassTypeId());
  EXPECT_FLOAT_EQ(handler->minDistance.getValue(), 1.0f);
  EXPECT_FLOAT_EQ(handler->maxDistance.getValue(), 10.0f);
  EXPECT_TRUE(handler->enableSpin.getValue());

  const std::string text = "#Inventor V2.1 ascii\n"
                           "LxCameraControlKit { eventHandler LxSphereEventHandler { minDistance 2 maxDistance 5 } }\n";
  SoInput in;
  in.setBuffer(text.data(), text.size());
  SoNode * node = nullptr;
  ASSERT_TRUE(SoDB::read(&in, node));
  ASSERT_NE(node, nullptr);
  node->ref();
  ASSERT_TRUE(node->isOfType(LxCameraControlKit::getClassTypeId()));
  SoNode * read = static_cast<LxCameraControlKit *>(node)->eventHandler.getValue();
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->getTypeId(), type);
  // Reading the handler from a file must link it to the kit that was read with it.
  EXPECT_EQ(static_cast<LxEventHandler *>(read)->getCameraControlKit(), node);
  EXPECT_FLOAT_EQ(static_cast<LxSphereEventHandler *>(read)->minDistance.getValue(), 2.0f);
  EXPECT_FLOAT_EQ(static_cast<LxSphereEventHandler *>(read)->maxDistance.getValue(), 5.0f);
  node->unref();
}

// A wheel step scales the focal distance by e^±0.1 and the result is held to
// the limits; the camera moves only as far as the limited distance asks, so
// the focal point stays. Limits the wrong way round (min > max) give
// "minDistance" below it and "maxDistance" for everything else.
TEST_F(SphereHandlerTest, WheelStepsKeepTheFocalDistanceWithinTheLimits)
{
  const SoMouseButtonEvent::Button out = SoMouseButtonEvent::BUTTON4, in = SoMouseButtonEvent::BUTTON5;
  struct Row {
    const char * name;
    float minDistance, maxDistance, start;
    SoMouseButtonEvent::Button button;
    float expected;
  };
  // The limit applies to the scaled distance: 9.5 * 1.105 = 10.5 is cut to 10, and 20 * 0.905 =
  // 18.1 also lands on 10. With crossed limits 5 and 2, 3 * 1.105 = 3.3 is below 5 and becomes 5,
  // while 8 * 0.905 = 7.2 is not below 5 and becomes 2.
  const Row rows[] = {
      {"inside the limits", 1.0f, 10.0f, 5.0f, out, 5.0f * 1.10517f},
      {"out past the maximum", 1.0f, 10.0f, 9.5f, out, 10.0f},
      {"in at the minimum", 1.0f, 10.0f, 1.0f, in, 1.0f},
      {"in from beyond the maximum", 1.0f, 10.0f, 20.0f, in, 10.0f},
      {"out from below the minimum", 1.0f, 10.0f, 0.5f, out, 1.0f},
      {"crossed, in below the minimum", 5.0f, 2.0f, 3.0f, in, 5.0f},
      {"crossed, out below the minimum", 5.0f, 2.0f, 3.0f, out, 5.0f},
      {"crossed, in above the minimum", 5.0f, 2.0f, 8.0f, in, 2.0f},
      {"crossed, out above the minimum", 5.0f, 2.0f, 6.0f, out, 2.0f},
  };
  for (const Row & row : rows) {
    SCOPED_TRACE(row.name);
    handler->minDistance = row.minDistance;
    handler->maxDistance = row.maxDistance;
    placeCamera(row.start);
    wheelStep(row.button);
    expectCameraAt(row.expected);
    // A wheel step must not leave the handler in a zooming mode, or the next pointer move would go
    // on zooming.
    EXPECT_EQ(handler->getMode(), LxExaminerEventHandler::IDLE);
  }
}

TEST_F(SphereHandlerTest, ZoomDragsStopAtTheLimits)
{
  placeCamera(5.0f);
  press(SoMouseButtonEvent::BUTTON1);
  press(SoMouseButtonEvent::BUTTON3);
  ASSERT_EQ(handler->getMode(), LxExaminerEventHandler::ZOOMING);
  // Up by a tenth of the view: e^2 unbounded.
  moveTo(50, 60);
  expectCameraAt(10.0f);
  // Back down by two tenths: e^-4 of 10 is below the minimum.
  moveTo(50, 40);
  expectCameraAt(1.0f);
}

// Button 3 alone selects no mode, with or without control, so a drag
// neither pans nor zooms; with button 1 it still zooms, and button 1 with
// control still pans.
TEST_F(SphereHandlerTest, Button3AloneDoesNothing)
{
  typedef LxExaminerEventHandler E;
  struct Row {
    const char * name;
    SbBool button1, ctrl;
    E::ViewerMode mode;
  };
  const Row rows[] = {
      {"button 3", FALSE, FALSE, E::IDLE},
      {"button 3 and control", FALSE, TRUE, E::IDLE},
      {"buttons 1 and 3", TRUE, FALSE, E::ZOOMING},
  };
  for (const Row & row : rows) {
    SCOPED_TRACE(row.name);
    // Starting at 2 leaves room for the zoom by e, to about 5.4, below the default maximum of 10.
    placeCamera(2.0f);
    if (row.button1) press(SoMouseButtonEvent::BUTTON1, row.ctrl);
    press(SoMouseButtonEvent::BUTTON3, row.ctrl);
    EXPECT_EQ(handler->getMode(), row.mode);
    // The handler counts as animating exactly while a mode is selected.
    EXPECT_EQ(handler->isAnimating(), row.mode != E::IDLE);
    SoLocation2Event drag = locationEvent(70, 55);
    drag.setCtrlDown(row.ctrl);
    send(drag);
    if (row.mode == E::IDLE) {
      expectCameraAt(2.0f);
      EXPECT_EQ(camera->orientation.getValue(), SbRotation::identity());
    } else {
      // Only the vertical 5 pixels count, 20 * 0.05 = 1; the 20 pixels sideways add nothing to the
      // zoom.
      EXPECT_NEAR(camera->focalDistance.getValue(), 2.0f * std::exp(1.0f), 1e-3f);
    }
    // Both buttons are released whether or not the row pressed them, and a further move follows,
    // so that no row starts with a mode left over from the one before.
    release(SoMouseButtonEvent::BUTTON1);
    release(SoMouseButtonEvent::BUTTON3);
    moveTo(50, 50);
    EXPECT_EQ(handler->getMode(), E::IDLE);
  }

  placeCamera(5.0f);
  press(SoMouseButtonEvent::BUTTON1, TRUE);
  EXPECT_EQ(handler->getMode(), E::PANNING);
  moveTo(70, 50);
  // Panning to the right moves the camera to the left, so the scene follows the pointer.
  EXPECT_LT(camera->position.getValue()[0], 0.0f);
  EXPECT_FLOAT_EQ(camera->focalDistance.getValue(), 5.0f);
}

TEST_F(SphereHandlerTest, OrthographicZoomIsNotLimited)
{
  SoOrthographicCamera * ortho = new SoOrthographicCamera;
  ortho->position.setValue(0.0f, 0.0f, 10.0f);
  ortho->focalDistance = 10.0f;
  ortho->height = 30.0f;
  // This drops the kit's reference to the fixture's perspective camera, so camera must not be used
  // after this line.
  kit->setPart("camera", ortho);
  wheelStep(SoMouseButtonEvent::BUTTON4);
  // An orthographic camera zooms through its height. The result, about 33.2, is far above
  // maxDistance, and neither focal distance nor position may change.
  EXPECT_NEAR(ortho->height.getValue(), 30.0f * 1.10517f, 1e-4f);
  EXPECT_FLOAT_EQ(ortho->focalDistance.getValue(), 10.0f);
  EXPECT_EQ(ortho->position.getValue(), SbVec3f(0.0f, 0.0f, 10.0f));
}

TEST_F(SphereHandlerTest, TurningKeepsTheFocalDistanceAndPoint)
{
  placeCamera(5.0f);
  press(SoMouseButtonEvent::BUTTON1);
  // Five motions of 4 pixels each, so an error in keeping the focal point would add up over
  // several turns.
  for (short x = 54; x <= 70; x += 4) moveTo(x, 50);
  release(SoMouseButtonEvent::BUTTON1);
  EXPECT_NE(camera->orientation.getValue(), SbRotation::identity());
  SbVec3f direction;
  camera->orientation.getValue().multVec(SbVec3f(0.0f, 0.0f, -1.0f), direction);
  // Follows the line of sight from the camera for one focal distance, which must still end at the
  // origin.
  const SbVec3f focalPoint = camera->position.getValue() + direction * camera->focalDistance.getValue();
  EXPECT_FLOAT_EQ(camera->focalDistance.getValue(), 5.0f);
  EXPECT_NEAR(focalPoint.length(), 0.0f, 1e-5f);
}

} // namespace
