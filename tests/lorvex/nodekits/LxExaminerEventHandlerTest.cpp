/*
 * Drives the examiner with synthetic mouse, keyboard and motion events sent through a camera
 * control kit, then checks its mode, the camera and captured messages. The fixture takes the
 * handler the kit already has and gives the kit a camera aimed at the origin. Time moves only when
 * a test advances the fake clock, so the clock has to be stepped before the event or render that
 * should see the new time. Drags fill a log of positions and times, a release decides from it
 * whether to spin, and later renders carry the spin on. The last tests call the kit directly to
 * reset the focal distance.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/eventhandlers/LxExaminerEventHandler.h>
#include <lorvex/nodekits/LxCameraControlKit.h>
#include <lorvex/nodes/UTMCamera.h>

#include <Inventor/SbLine.h>
#include <Inventor/SbVec4f.h>
#include <Inventor/SbSphere.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/events/SoMotion3Event.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTransform.h>
#include <Inventor/projectors/SbSphereSheetProjector.h>

#include "support/CameraGeometry.h"
#include "support/DebugErrorCapture.h"
#include "support/TestClock.h"
#include "support/TestEvents.h"
#include "CameraKitTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// 101 pixels a side, so that a pixel is a hundredth of the normalised view.
const SbViewportRegion viewport(101, 101);

// Unsigned angle of the rotation that leads from a to b. An angle above pi is the long way round
// and is folded back, so 6.0 becomes about 0.283.
float
angleBetween(const SbRotation & a, const SbRotation & b)
{
  SbVec3f axis;
  float angle = 0.0f;
  (b * a.inverse()).getValue(axis, angle);
  return angle > float(M_PI) ? float(2.0 * M_PI) - angle : angle;
}

// An examiner as a subclass may shape it: button 3 alone does nothing and
// zooms stop at a focal distance of 12.
class BoundedExaminer : public LxExaminerEventHandler {
  typedef LxExaminerEventHandler inherited;
  SO_NODE_HEADER(BoundedExaminer);

public:
  // The parent type has to be registered before this runs, and this has to run before the first
  // instance is made.
  static void initClass() { SO_NODE_INIT_CLASS(BoundedExaminer, LxExaminerEventHandler, "LxExaminerEventHandler"); }
  BoundedExaminer()
  {
    SO_NODE_CONSTRUCTOR(BoundedExaminer);
    enableButton3Movement(FALSE);
  }

protected:
  ~BoundedExaminer() override = default;
  // Bounds only the far side; smaller distances pass through unchanged.
  float clampZoom(float focalDistance) override { return std::min(focalDistance, 12.0f); }
};

SO_NODE_SOURCE(BoundedExaminer)

class ExaminerTest : public CameraKitTest {
protected:
  void SetUp() override
  {
    CameraKitTest::SetUp();
    // The cast is unchecked. It relies on the kit's default handler being an examiner, which the
    // first test verifies.
    examiner = static_cast<LxExaminerEventHandler *>(kit->eventHandler.getValue());
    camera = new SoPerspectiveCamera;
    useCamera(camera);
  }

  // At (0, 0, 10) looking down -z at the origin.
  void useCamera(SoCamera * cam)
  {
    cam->position.setValue(0.0f, 0.0f, 10.0f);
    cam->focalDistance = 10.0f;
    // The kit drops its reference to the camera it held before, so a test that installs its own
    // camera should use its own pointer from then on, not the fixture's.
    kit->setPart("camera", cam);
  }

  // Every event goes through the kit; the examiner must leave it unhandled.
  void send(const SoEvent & event) { EXPECT_FALSE(deliverEvent(kit, viewport, event)); }
  // The default pixel (50, 50) is the exact centre, 50/100 in each direction.
  void press(SoMouseButtonEvent::Button button, short x = 50, short y = 50, SbBool ctrl = FALSE,
             SbBool shift = FALSE)
  {
    SoMouseButtonEvent event = mouseEvent(button, SoButtonEvent::DOWN, x, y);
    event.setCtrlDown(ctrl);
    event.setShiftDown(shift);
    send(event);
  }
  void release(SoMouseButtonEvent::Button button, short x = 50, short y = 50)
  {
    send(mouseEvent(button, SoButtonEvent::UP, x, y));
  }
  void moveTo(short x, short y) { send(locationEvent(x, y)); }
  // A button-1 drag to the right, a motion every interval seconds, then
  // the release after releaseDelay seconds.
  void dragAndRelease(double interval, double releaseDelay)
  {
    press(SoMouseButtonEvent::BUTTON1, 40, 50);
    // Three motions, at 44, 48 and 52, each dated after its own clock step; the first and last are
    // two intervals apart. The release repeats pixel 52 and so adds no movement.
    for (short x = 44; x <= 52; x += 4) {
      clock.advance(interval);
      moveTo(x, 50);
    }
    clock.advance(releaseDelay);
    release(SoMouseButtonEvent::BUTTON1, 52, 50);
  }
  // A GL render of the kit, which hands the examiner its turn.
  void render(double after)
  {
    // The clock moves first, so the render sees the elapsed time; a spin turns the camera during
    // renders.
    clock.advance(after);
    GLSceneTest::render(kit, viewport);
  }

  TestClock clock;
  LxExaminerEventHandler * examiner = nullptr;
  SoCamera * camera = nullptr;
};

TEST_F(ExaminerTest, IsTheKitsDefaultHandler)
{
  ASSERT_NE(examiner, nullptr);
  // Compares the exact type, so a subclass as default would fail.
  EXPECT_EQ(examiner->getTypeId(), LxExaminerEventHandler::getClassTypeId());
  EXPECT_EQ(examiner->getCameraControlKit(), kit);
  EXPECT_TRUE(examiner->enableSpin.getValue());
  EXPECT_EQ(examiner->getMode(), LxExaminerEventHandler::IDLE);
  EXPECT_FALSE(examiner->isAnimating());
}

TEST_F(ExaminerTest, ButtonsAndModifiersSelectTheMode)
{
  typedef LxExaminerEventHandler E;
  struct Row {
    SbBool button1, button3, ctrl, shift;
    E::ViewerMode mode;
  };
  // Ctrl or shift turns button 1's rotation into a pan, and both together into a zoom. Button 3
  // pans, and zooms with ctrl. Both buttons zoom without modifiers, but the listed combinations of
  // both buttons with ctrl, or button 3 with shift alone, select nothing.
  const Row rows[] = {
      {TRUE, FALSE, FALSE, FALSE, E::ROTATING}, {FALSE, TRUE, FALSE, FALSE, E::PANNING},
      {TRUE, TRUE, FALSE, FALSE, E::ZOOMING},   {TRUE, FALSE, TRUE, FALSE, E::PANNING},
      {FALSE, TRUE, TRUE, FALSE, E::ZOOMING},   {TRUE, FALSE, FALSE, TRUE, E::PANNING},
      {TRUE, FALSE, TRUE, TRUE, E::ZOOMING},    {TRUE, TRUE, TRUE, FALSE, E::IDLE},
      {FALSE, TRUE, FALSE, TRUE, E::IDLE},      {TRUE, TRUE, TRUE, TRUE, E::IDLE},
  };
  for (const Row & row : rows) {
    SCOPED_TRACE(testing::Message() << "b1 " << row.button1 << " b3 " << row.button3 << " ctrl " << row.ctrl
                                    << " shift " << row.shift);
    if (row.button1) press(SoMouseButtonEvent::BUTTON1, 50, 50, row.ctrl, row.shift);
    if (row.button3) press(SoMouseButtonEvent::BUTTON3, 50, 50, row.ctrl, row.shift);
    EXPECT_EQ(examiner->getMode(), row.mode);
    EXPECT_EQ(examiner->isAnimating(), row.mode != E::IDLE);
    // Both releases are sent even if only one button went down, so releasing a button that was not
    // pressed must also leave the examiner idle.
    release(SoMouseButtonEvent::BUTTON1);
    release(SoMouseButtonEvent::BUTTON3);
    EXPECT_EQ(examiner->getMode(), E::IDLE);
  }
}

TEST_F(ExaminerTest, WheelStepsScaleTheFocalDistanceAndKeepTheFocalPoint)
{
  struct Row {
    SoMouseButtonEvent::Button button;
    float focal;
  };
  // One wheel step scales by e to the power of 0.1 or -0.1: 10 x 1.10517 and 10 x 0.904837.
  const Row rows[] = {{SoMouseButtonEvent::BUTTON4, 11.0517f}, {SoMouseButtonEvent::BUTTON5, 9.04837f}};
  for (const Row & row : rows) {
    // Puts the camera back at 10; otherwise the second step would merely undo the first.
    useCamera(camera);
    press(row.button);
    release(row.button);
    EXPECT_NEAR(camera->focalDistance.getValue(), row.focal, 1e-4f);
    // The focal point stays at the origin.
    EXPECT_NEAR(camera->position.getValue()[2], row.focal, 1e-4f);
    EXPECT_EQ(examiner->getMode(), LxExaminerEventHandler::IDLE);
  }
}

TEST_F(ExaminerTest, AZoomBeyondFloatRangeIsRefusedWithAWarning)
{
  // One step would push z to about 1.905e19. That still fits a float, but its square, 3.63e38,
  // exceeds the largest float, 3.40e38, whereas 1.8e19 squared is 3.24e38.
  camera->position.setValue(0.0f, 0.0f, 1.8e19f);
  camera->focalDistance = 1.0e19f;
  DebugErrorCapture errors;
  press(SoMouseButtonEvent::BUTTON4);
  ASSERT_EQ(errors.count(), 1);
  EXPECT_EQ(errors.messages()[0].severity, SoDebugError::WARNING);
  EXPECT_EQ(errors.messages()[0].source, "LxCameraControlKit::zoom");
  EXPECT_TRUE(errors.contains("zoomed too far")) << errors.messages()[0].text;
  // Exact comparisons: a refused zoom must leave both fields untouched, not just close.
  EXPECT_EQ(camera->position.getValue()[2], 1.8e19f);
  EXPECT_EQ(camera->focalDistance.getValue(), 1.0e19f);
}

TEST_F(ExaminerTest, SubclassesCanTurnButton3OffAndBoundTheZoom)
{
  BoundedExaminer::initClass();
  BoundedExaminer * bounded = new BoundedExaminer;
  kit->eventHandler = bounded;
  // Assigning the field released the default examiner, so the fixture's pointer must move to the
  // new one before it is used again.
  examiner = bounded;
  press(SoMouseButtonEvent::BUTTON3);
  EXPECT_EQ(examiner->getMode(), LxExaminerEventHandler::IDLE);
  // Button 3 does nothing alone but is still remembered as held, so adding button 1 zooms instead
  // of rotating.
  press(SoMouseButtonEvent::BUTTON1);
  EXPECT_EQ(examiner->getMode(), LxExaminerEventHandler::ZOOMING);
  release(SoMouseButtonEvent::BUTTON1);
  release(SoMouseButtonEvent::BUTTON3);
  // The distance runs 11.05, then 12.21 cut to 12, then 13.26 cut to 12. The position must follow
  // the bounded value, or the focal point would leave the origin.
  for (int step = 0; step < 3; ++step) press(SoMouseButtonEvent::BUTTON4);
  EXPECT_FLOAT_EQ(camera->focalDistance.getValue(), 12.0f);
  EXPECT_NEAR(camera->position.getValue()[2], 12.0f, 1e-5f);
}

TEST_F(ExaminerTest, OrthographicZoomChangesTheHeightOnly)
{
  SoOrthographicCamera * ortho = new SoOrthographicCamera;
  ortho->height = 4.0f;
  useCamera(ortho);
  press(SoMouseButtonEvent::BUTTON5);
  // Moving an orthographic camera along its view does not change the picture's size, so the step
  // scales the height, from 4 to about 3.619.
  EXPECT_NEAR(ortho->height.getValue(), 4.0f * 0.904837f, 1e-5f);
  EXPECT_FLOAT_EQ(ortho->focalDistance.getValue(), 10.0f);
  EXPECT_EQ(ortho->position.getValue(), SbVec3f(0.0f, 0.0f, 10.0f));
}

TEST_F(ExaminerTest, VerticalDragWhileZoomingScalesByTwentyPerView)
{
  press(SoMouseButtonEvent::BUTTON1, 50, 50);
  press(SoMouseButtonEvent::BUTTON3, 50, 50);
  // Five pixels are 0.05 of the view; times 20 that is an exponent of 1, so the distance grows
  // from 10 to about 27.18.
  moveTo(50, 55);
  EXPECT_NEAR(camera->focalDistance.getValue(), 10.0f * std::exp(1.0f), 1e-3f);
}

TEST_F(ExaminerTest, PanKeepsTheFocalPlanePointUnderThePointer)
{
  const SbPlane focalPlane(SbVec3f(0.0f, 0.0f, 1.0f), 0.0f);
  // Reads the camera as it is at the time of the call, so the grabbed point has to be taken before
  // the pan moves the view. Dividing by 100 matches the 101-pixel viewport.
  auto pointUnder = [&](short x, short y) {
    SbLine line;
    camera->getViewVolume(1.0f).projectPointToLine(SbVec2f(x / 100.0f, y / 100.0f), line);
    SbVec3f point;
    EXPECT_TRUE(focalPlane.intersect(line, point));
    return point;
  };
  const SbVec3f grabbed = pointUnder(30, 60);
  press(SoMouseButtonEvent::BUTTON3, 30, 60);
  moveTo(75, 20);
  const SbVec3f under = pointUnder(75, 20);
  EXPECT_NEAR(under[0], grabbed[0], 1e-4f);
  EXPECT_NEAR(under[1], grabbed[1], 1e-4f);
  EXPECT_FLOAT_EQ(camera->position.getValue()[2], 10.0f);
  EXPECT_EQ(camera->orientation.getValue(), SbRotation::identity());
}

TEST_F(ExaminerTest, UTMCameraMovesThroughItsDoublePosition)
{
  UTMCamera * utm = new UTMCamera;
  useCamera(utm);
  // Clears the z of 10 set by useCamera, so the place is held in utmposition alone and the last
  // check can tell if the move leaked into the float field.
  utm->position.setValue(0.0f, 0.0f, 0.0f);
  // Floats near 6000000 are 0.5 apart, so both the 0.125 here and the 0.25 step below would be
  // lost in single precision.
  const SbVec3d start(500000.25, 6000000.125, 10.0);
  utm->utmposition = start;
  // Looking along -x: the device's x is the world's -z.
  const SbRotation facingWest(SbVec3f(0.0f, 1.0f, 0.0f), float(M_PI / 2));
  utm->orientation = facingWest;
  const SbRotation tilt(SbVec3f(1.0f, 0.0f, 0.0f), 0.1f);
  SoMotion3Event motion;
  motion.setTranslation(SbVec3f(0.5f, -0.25f, 0.0f));
  motion.setRotation(tilt);
  send(motion);
  const SbVec3d moved = utm->utmposition.getValue();
  // A float quarter turn is not quite exact, hence the tolerance on x and z; the turn is about y,
  // so y must match exactly.
  EXPECT_NEAR(moved[0], start[0], 1e-6);
  EXPECT_EQ(moved[1], start[1] - 0.25);
  EXPECT_NEAR(moved[2], start[2] - 0.5, 1e-6);
  // The left factor applies first, so the tilt is made in the camera's own frame, before the turn
  // to the west.
  EXPECT_TRUE(utm->orientation.getValue().equals(tilt * facingWest, 1e-6f));
  EXPECT_EQ(utm->position.getValue(), SbVec3f(0.0f, 0.0f, 0.0f));
}

TEST_F(ExaminerTest, QuickReleaseOfARotatingDragStartsASpin)
{
  dragAndRelease(0.02, 0.01);
  ASSERT_EQ(examiner->getMode(), LxExaminerEventHandler::SPINNING);
  EXPECT_TRUE(examiner->isAnimating());

  // The spin turns per 0.2 s as far as the last two logged steps of the drag
  // turned over their 0.04 s.
  SbSphereSheetProjector projector(SbSphere(SbVec3f(0.0f, 0.0f, 0.0f), 0.8f), TRUE);
  SbViewVolume volume;
  volume.ortho(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f);
  projector.setViewVolume(volume);
  // Pixels 44 to 52 are the last two steps; the first, from 40 to 44, is left out.
  const SbRotation drag = projector.getRotation(projector.project(SbVec2f(0.44f, 0.5f)),
                                                projector.project(SbVec2f(0.52f, 0.5f)));
  // 0.2 / 0.04 makes this five times the angle of those two steps.
  const float perFifthSecond = angleBetween(SbRotation::identity(), drag) * 0.2f / 0.04f;

  // Rendering with the clock unmoved makes each interval below run from one render to the next.
  render(0.0);
  const SbVec3f focalPoint = camera->position.getValue() + viewDirection(camera) * 10.0f;
  for (double after : {0.1, 0.2}) {
    SCOPED_TRACE(after);
    const SbRotation before = camera->orientation.getValue();
    render(after);
    // The turn must be proportional to time: 0.1 s gives half of perFifthSecond and 0.2 s all of
    // it.
    EXPECT_NEAR(angleBetween(before, camera->orientation.getValue()), perFifthSecond * float(after * 5.0), 1e-3f);
    const SbVec3f focus = camera->position.getValue() + viewDirection(camera) * 10.0f;
    EXPECT_NEAR((focus - focalPoint).length(), 0.0f, 1e-4f);
  }

  // A modifier key alone ends the spin.
  send(keyEvent(SoKeyboardEvent::LEFT_SHIFT, SoButtonEvent::DOWN, TRUE));
  EXPECT_EQ(examiner->getMode(), LxExaminerEventHandler::IDLE);
  const SbRotation stopped = camera->orientation.getValue();
  render(0.1);
  EXPECT_EQ(camera->orientation.getValue(), stopped);
}

TEST_F(ExaminerTest, ARepeatedPositionWhileRotatingIsLoggedOnce)
{
  press(SoMouseButtonEvent::BUTTON1, 40, 50);
  DebugErrorCapture errors;
  moveTo(44, 50);
  const SbRotation turned = camera->orientation.getValue();
  // Gives the repeat a new time, so only its position is a duplicate.
  clock.advance(0.02);
  moveTo(44, 50);
  ASSERT_EQ(errors.count(), 1);
  EXPECT_EQ(errors.messages()[0].source, "LxExaminerEventHandler::addToLog");
  EXPECT_EQ(errors.messages()[0].text, "got position already!");
  EXPECT_EQ(camera->orientation.getValue(), turned);
}

TEST_F(ExaminerTest, ReleasesThatStartNoSpin)
{
  struct Row {
    const char * name;
    double interval, releaseDelay;
    SbBool enableSpin;
  };
  // The slow rows each stretch one delay while the other stays short, so either one alone must
  // prevent the spin.
  const Row rows[] = {
      {"slow release", 0.02, 0.15, TRUE},
      {"slow drag", 0.2, 0.01, TRUE},
      {"spin disabled", 0.02, 0.01, FALSE},
      // Motions logged at one instant, or out of order, give no speed.
      {"equal times", 0.0, 0.0, TRUE},
      {"reversed times", -0.02, 0.01, TRUE},
  };
  for (const Row & row : rows) {
    SCOPED_TRACE(row.name);
    examiner->enableSpin = row.enableSpin;
    dragAndRelease(row.interval, row.releaseDelay);
    EXPECT_EQ(examiner->getMode(), LxExaminerEventHandler::IDLE);
    render(0.1);
    render(0.1);
    const SbVec4f q = camera->orientation.getValue().getValue();
    // A zero time span used as a divisor would show up here as an infinite or NaN quaternion.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(q[i]));
  }
}

TEST_F(ExaminerTest, FocalResetOfAUTMCameraIsExactAtUTMMagnitudes)
{
  UTMCamera * utm = new UTMCamera;
  useCamera(utm);
  utm->position.setValue(0.0f, 0.0f, 0.0f);
  utm->utmposition = SbVec3d(500000.3, 6000000.7, 0.0);
  // Deliberately not the expected result, so a reset that does nothing fails.
  utm->focalDistance = 7.0f;
  // Looking north-east, so that the picked point has large fractional parts.
  const SbVec3f direction = SbVec3f(1.0f, 1.0f, 0.0f) / std::sqrt(2.0f);
  utm->orientation = SbRotation(SbVec3f(0.0f, 0.0f, -1.0f), direction);
  SoSeparator * scene = new SoSeparator;
  SoTransform * place = new SoTransform;
  place->translation = direction * 2.5f;
  // Turns the cube's width along the line of sight. Its centre is 2.5 away and half the width is
  // 0.5, so the near face is at 2.0.
  place->rotation = SbRotation(SbVec3f(1.0f, 0.0f, 0.0f), direction);
  SoCube * wall = new SoCube;
  wall->width = 1.0f;
  wall->height = 10.0f;
  wall->depth = 10.0f;
  // The transform must come before the cube, since it affects only the siblings after it.
  scene->addChild(place);
  scene->addChild(wall);
  kit->setPart("scene", scene);
  kit->resetCameraFocalDistance(viewport);
  EXPECT_NEAR(utm->focalDistance.getValue(), 2.0f, 1e-4f);
}

TEST_F(ExaminerTest, FocalResetWithoutAHitUsesTheScenesBoundingSphere)
{
  SoSeparator * scene = new SoSeparator;
  SoTransform * aside = new SoTransform;
  aside->translation.setValue(100.0f, 0.0f, 0.0f);
  SoCube * cube = new SoCube;
  scene->addChild(aside);
  scene->addChild(cube);
  kit->setPart("scene", scene);
  kit->resetCameraFocalDistance(viewport);
  // The cube sits at x = 100, off the central ray. The result is the radius around a default cube
  // with sides of 2, the square root of 3, not the distance of about 100 to it.
  EXPECT_NEAR(camera->focalDistance.getValue(), std::sqrt(3.0f), 1e-5f);
}

} // namespace
