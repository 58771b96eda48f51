/*
 * Tests LxPanEventHandler by feeding it mouse events and checking where the camera ends up. The
 * fixture hangs a UTMCamera 1000 above a ground at elevation 0, sends presses, moves and releases
 * to the camera kit, and works out for itself which ground point lies under a pixel. Button 1 is
 * expected to pan, button 2 to spin, button 3 and the wheel to zoom. The tests want a UTMCamera's
 * movement to land in the double-precision utmposition while its single-precision position stays
 * at zero; a plain camera may only be spun.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/eventhandlers/LxPanEventHandler.h>
#include <lorvex/nodekits/LxCameraControlKit.h>
#include <lorvex/nodes/UTMCamera.h>
#include <lorvex/nodes/UTMPosition.h>

#include <Inventor/SbLine.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/CameraGeometry.h"
#include "support/MathAssertions.h"
#include "support/TestEvents.h"
#include "vexa/io/SceneIoSupport.h"
#include "CameraKitTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

typedef SoMouseButtonEvent Mouse;

// Easting and northing with fractions that single precision cannot hold at
// these magnitudes, so that any detour through floats shows.
const SbVec3d START(500000.3, 6000000.7, 1000.0);

// Where the eye is, in double precision.
SbVec3d
eyeOf(const SoCamera * camera)
{
  // For a UTMCamera, position is only an offset on top of utmposition, so the eye is the sum of
  // the two, added as doubles. For any other camera, position alone is the eye.
  const SbVec3d position(camera->position.getValue());
  if (!camera->isOfType(UTMCamera::getClassTypeId())) return position;
  return static_cast<const UTMCamera *>(camera)->utmposition.getValue() + position;
}

// Looking straight down has the identity orientation, +y (north) up.
SbRotation
tiltedNorth(float degreesFromStraightDown, float headingDegrees = 0.0f)
{
  const float toRadians = float(M_PI / 180.0);
  // The left factor of an SbRotation product is applied first: the view tilts about x while north
  // is still up, then turns about the vertical. In the other order a heading would turn the view
  // within its own plane before the tilt. A tilt of 45 degrees alone looks along (0, 0.707,
  // -0.707).
  return SbRotation(SbVec3f(1.0f, 0.0f, 0.0f), degreesFromStraightDown * toRadians) *
         SbRotation(SbVec3f(0.0f, 0.0f, 1.0f), headingDegrees * toRadians);
}

class PanTest : public CameraKitTest {
protected:
  void SetUp() override
  {
    CameraKitTest::SetUp();
    kit->autoClipping = FALSE;
    handler = new LxPanEventHandler;
    kit->eventHandler = handler;
    utm = new UTMCamera;
    // The fixture holds its own reference because some tests put another camera into the kit,
    // which drops the kit's reference, and still read utm afterwards.
    utm->ref();
    kit->setPart("camera", utm);
    placeOverTerrain(SbRotation::identity());
  }
  void TearDown() override
  {
    CameraKitTest::TearDown();
    utm->unref();
  }

  // At START, at the single-precision origin, focused on the ground.
  void placeOverTerrain(const SbRotation & orientation)
  {
    // With the eye at elevation 1000 and a focal distance of 1000, only the straight-down view has
    // its focal point on the ground. Tilted by 45 degrees the focal point is at about 1000 - 707 =
    // 293, so a pan that followed the focal plane instead of the ground would miss the grabbed
    // point.
    utm->utmposition = START;
    utm->position.setValue(0.0f, 0.0f, 0.0f);
    utm->orientation = orientation;
    utm->focalDistance = 1000.0f;
    utm->nearDistance = 10.0f;
    utm->farDistance = 10000.0f;
  }

  // Every event goes through the kit; the handler must leave it unhandled.
  void send(const SoEvent & event) { EXPECT_FALSE(deliverEvent(kit, viewport, event)); }
  void press(Mouse::Button button, short x = 50, short y = 50) { send(mouseEvent(button, SoButtonEvent::DOWN, x, y)); }
  void release(Mouse::Button button, short x = 50, short y = 50) { send(mouseEvent(button, SoButtonEvent::UP, x, y)); }
  void moveTo(short x, short y) { send(locationEvent(x, y)); }
  // The pointer comes to the start first, as a host reports it before the
  // press.
  void drag(Mouse::Button button, short x0, short y0, short x1, short y1)
  {
    moveTo(x0, y0);
    press(button, x0, y0);
    moveTo(x1, y1);
    release(button, x1, y1);
  }

  // The point of the ground (elevation 0) under pixel (x, y), in UTM
  // coordinates, taken in double precision from the camera's view.
  SbVec3d groundUnder(short x, short y) const
  {
    // Dividing by size - 1 maps pixel 0 to 0 and pixel 100 to 1, so in the 101 pixel viewport
    // pixel 50 is exactly 0.5, the middle.
    const SbVec2s size = viewport.getViewportSizePixels();
    SbLine line;
    utm->getViewVolume(viewport.getViewportAspectRatio())
        .projectPointToLine(SbVec2f(float(x) / float(size[0] - 1), float(y) / float(size[1] - 1)), line);
    // The view volume is relative to utmposition, so its small float coordinates are widened
    // before the large offset is added.
    const SbVec3d start = utm->utmposition.getValue() + SbVec3d(line.getPosition());
    const SbVec3d direction(line.getDirection());
    // Steps along the line until its elevation is 0: from a start at 990 looking straight down the
    // step is -990 / -1 = 990. The line must not be level, as direction[2] is the divisor.
    return start + direction * (-start[2] / direction[2]);
  }

  // 101 pixels a side, so that a pixel is a hundredth of the normalised view.
  SbViewportRegion viewport{101, 101};
  // Not referenced here: the kit's eventHandler field keeps the handler alive.
  LxPanEventHandler * handler = nullptr;
  UTMCamera * utm = nullptr;
};

TEST_F(PanTest, IsAConcreteHandlerThatAFileCanSelect)
{
  const SoType type = SoType::fromName("LxPanEventHandler");
  EXPECT_EQ(type, LxPanEventHandler::getClassTypeId());
  EXPECT_EQ(type.getParent(), LxEventHandler::getClassTypeId());
  EXPECT_FLOAT_EQ(handler->zoomSpeed.getValue(), 0.2f);
  EXPECT_FALSE(handler->isAnimating());
  // Assigning the handler to the kit's field is enough to link it back to the kit; SetUp makes no
  // other call for it.
  EXPECT_EQ(handler->getCameraControlKit(), kit);

  const std::string text =
      "#Inventor V2.1 ascii\nLxCameraControlKit { eventHandler LxPanEventHandler { zoomSpeed 0.5 } }\n";
  // Reading from text must make the same link as assigning in code, and the value in the file must
  // replace the default of 0.2.
  SoNode * node = readOneNode(text);
  ASSERT_TRUE(node && node->isOfType(LxCameraControlKit::getClassTypeId()));
  node->ref();
  LxCameraControlKit * read = static_cast<LxCameraControlKit *>(node);
  SoNode * readHandler = read->eventHandler.getValue();
  ASSERT_TRUE(readHandler && readHandler->isOfType(type));
  EXPECT_FLOAT_EQ(static_cast<LxPanEventHandler *>(readHandler)->zoomSpeed.getValue(), 0.5f);
  EXPECT_EQ(static_cast<LxPanEventHandler *>(readHandler)->getCameraControlKit(), read);
  node->unref();
}

TEST_F(PanTest, PanKeepsTheGroundPointUnderThePointerAtUTMMagnitudes)
{
  struct Row {
    const char * name;
    SbRotation orientation;
    short x0, y0, x1, y1;
  };
  const Row rows[] = {
      {"straight down, to the right", SbRotation::identity(), 50, 50, 70, 50},
      {"straight down, diagonal", SbRotation::identity(), 20, 80, 65, 35},
      {"oblique, towards the horizon", tiltedNorth(45.0f), 40, 30, 55, 75},
      {"oblique and turned", tiltedNorth(30.0f, 35.0f), 75, 60, 25, 40},
  };
  for (const Row & row : rows) {
    SCOPED_TRACE(row.name);
    placeOverTerrain(row.orientation);
    // Taken before the drag, while the camera is still at its start; afterwards the same ground
    // point must be found under the end pixel.
    const SbVec3d grabbed = groundUnder(row.x0, row.y0);
    drag(Mouse::BUTTON1, row.x0, row.y0, row.x1, row.y1);
    const SbVec3d moved = utm->utmposition.getValue();
    EXPECT_TRUE(nearVec3d(groundUnder(row.x1, row.y1), grabbed, 2e-3));
    // Horizontally only, and "position" stays at the origin.
    EXPECT_EQ(moved[2], START[2]);
    EXPECT_EQ(utm->position.getValue(), SbVec3f(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(utm->orientation.getValue(), row.orientation);
    EXPECT_GT((moved - START).length(), 10.0);
  }
  // Dragging the ground to the right moves the eye west, along x only.
  placeOverTerrain(SbRotation::identity());
  drag(Mouse::BUTTON1, 50, 50, 70, 50);
  EXPECT_LT(utm->utmposition.getValue()[0], START[0] - 10.0);
  EXPECT_NEAR(utm->utmposition.getValue()[1], START[1], 1e-3);
}

// The kit renders the terrain through the camera: a red marker on the
// ground follows the pointer.
TEST_F(PanTest, TheRenderedGroundFollowsThePointer)
{
  // Set before groundUnder is called, because that method and the rendering must use the same
  // viewport size for pixels to agree.
  viewport = SbViewportRegion(SIZE, SIZE);
  const short x0 = 20, y0 = 42, x1 = 45, y1 = 22;
  SoSeparator * scene = new SoSeparator;
  UTMPosition * marker = new UTMPosition;
  SbVec3d ground = groundUnder(x0, y0);
  // Removes the rounding left over from the intersection, so the marker lies exactly at elevation
  // 0.
  ground[2] = 0.0;
  marker->utmposition = ground;
  SoLightModel * unlit = new SoLightModel;
  unlit->model = SoLightModel::BASE_COLOR;
  SoBaseColor * red = new SoBaseColor;
  red->rgb.setValue(1.0f, 0.0f, 0.0f);
  SoCube * cube = new SoCube;
  cube->width = cube->height = 40.0f;
  cube->depth = 1.0f;
  // Order matters: the light model, colour and UTM position act only on siblings that come after
  // them, so the cube is added last. Without lighting its pixels keep the plain red that the pixel
  // count looks for.
  scene->addChild(unlit);
  scene->addChild(red);
  scene->addChild(marker);
  scene->addChild(cube);
  kit->setPart("scene", scene);

  // The centre of the red pixels.
  auto markerCentre = [&]() {
    render(kit, viewport);
    double sx = 0.0, sy = 0.0;
    int count = 0;
    for (int y = 0; y < SIZE; ++y)
      for (int x = 0; x < SIZE; ++x) {
        const GLTestPixel p = gl.pixel(x, y);
        if (p.r > 128 && p.g < 64 && p.b < 64) {
          sx += x;
          sy += y;
          ++count;
        }
      }
    EXPECT_GT(count, 4);
    // EXPECT_GT does not stop the test, so the divisor is held to at least 1 in case no red pixel
    // was found.
    return SbVec2f(float(sx / std::max(count, 1)), float(sy / std::max(count, 1)));
  };
  const SbVec2f before = markerCentre();
  EXPECT_NEAR(before[0], x0, 1.0f);
  EXPECT_NEAR(before[1], y0, 1.0f);
  drag(Mouse::BUTTON1, x0, y0, x1, y1);
  const SbVec2f after = markerCentre();
  EXPECT_NEAR(after[0], x1, 1.0f);
  EXPECT_NEAR(after[1], y1, 1.0f);
}

TEST_F(PanTest, WheelZoomsOnPressAndOnReleaseAndRefusesFactorsOfZeroOrLess)
{
  struct Row {
    Mouse::Button button;
    float zoomSpeed;
    SbBool withRelease;
    float scale;
  };
  // Each event multiplies the focal distance by 1 + zoomSpeed for button 4 and 1 - zoomSpeed for
  // button 5. Press and release at 0.2 give 1.2 * 1.2 = 1.44 or 0.8 * 0.8 = 0.64. Button 5 at 1.5
  // gives -0.5 and at 1.0 gives 0, both refused, hence a scale of 1. At -0.5 button 5 gives 1.5 *
  // 1.5 = 2.25, so a negative speed swaps the directions.
  const Row rows[] = {
      {Mouse::BUTTON4, 0.2f, TRUE, 1.44f},  {Mouse::BUTTON5, 0.2f, TRUE, 0.64f}, {Mouse::BUTTON4, 0.2f, FALSE, 1.2f},
      {Mouse::BUTTON4, 1.5f, TRUE, 6.25f},  {Mouse::BUTTON5, 1.5f, TRUE, 1.0f},  {Mouse::BUTTON5, 1.0f, TRUE, 1.0f},
      {Mouse::BUTTON5, -0.5f, TRUE, 2.25f},
  };
  const SbRotation oblique = tiltedNorth(40.0f, 20.0f);
  for (const Row & row : rows) {
    SCOPED_TRACE(testing::Message() << "button " << row.button << " zoomSpeed " << row.zoomSpeed << " release "
                                    << row.withRelease);
    placeOverTerrain(oblique);
    handler->zoomSpeed = row.zoomSpeed;
    press(row.button);
    if (row.withRelease) release(row.button);
    EXPECT_NEAR(utm->focalDistance.getValue(), 1000.0f * row.scale, 1e-2f);
    // The focal point stays: the eye moves back along its line of sight.
    const SbVec3d back = -SbVec3d(viewDirection(utm)) * (1000.0 * (row.scale - 1.0));
    EXPECT_TRUE(nearVec3d(utm->utmposition.getValue(), START + back, 1e-2));
    // A refused factor must leave the fields exactly as they were, not merely close.
    if (row.scale == 1.0f) {
      EXPECT_EQ(utm->focalDistance.getValue(), 1000.0f);
      EXPECT_EQ(utm->utmposition.getValue(), START);
    }
    EXPECT_EQ(utm->position.getValue(), SbVec3f(0.0f, 0.0f, 0.0f));
  }
}

TEST_F(PanTest, AZoomBeyondFloatRangeIsNotMade)
{
  // 3.0e38 * 1.2 = 3.6e38 is above the largest float, about 3.4e38, so the step would store
  // infinity. The eye must stay as well, or it would part from its focal distance.
  utm->focalDistance = 3.0e38f;
  press(Mouse::BUTTON4);
  EXPECT_EQ(utm->focalDistance.getValue(), 3.0e38f);
  EXPECT_EQ(utm->utmposition.getValue(), START);
}

TEST_F(PanTest, Button3DragZoomsByTwentyPerViewAndMovesBackUpwards)
{
  // Five pixels are 0.05 of the view, and 20 * 0.05 = 1, so the distance grows by e to about 2718.
  // Looking straight down, back means up, so the eye rises by about 1718.
  drag(Mouse::BUTTON3, 40, 50, 45, 55);
  const double e = std::exp(1.0);
  EXPECT_NEAR(utm->focalDistance.getValue(), 1000.0 * e, 1e-2);
  EXPECT_TRUE(nearVec3d(utm->utmposition.getValue(), START + SbVec3d(0.0, 0.0, 1000.0 * (e - 1.0)), 1e-2));
}

TEST_F(PanTest, Buttons1And3TogetherPanThenZoomOnEachMotion)
{
  // Runs the same motion with the chosen buttons held, from a freshly placed camera each time, so
  // the three results can be compared as offsets from START.
  auto withHeld = [&](bool button1, bool button3) {
    placeOverTerrain(SbRotation::identity());
    moveTo(40, 50);
    if (button1) press(Mouse::BUTTON1, 40, 50);
    if (button3) press(Mouse::BUTTON3, 40, 50);
    moveTo(45, 55);
    if (button1) release(Mouse::BUTTON1, 45, 55);
    if (button3) release(Mouse::BUTTON3, 45, 55);
    return utm->utmposition.getValue();
  };
  const SbVec3d panned = withHeld(true, false);
  const SbVec3d zoomed = withHeld(false, true);
  const SbVec3d both = withHeld(true, true);
  // The pan is taken at the elevation before the zoom.
  EXPECT_TRUE(nearVec3d(both, START + (panned - START) + (zoomed - START), 1e-3));
  EXPECT_NEAR(utm->focalDistance.getValue(), 1000.0 * std::exp(1.0), 1e-2);
}

TEST_F(PanTest, Button2SpinsAnyCameraAboutItsFocalPoint)
{
  SoPerspectiveCamera * plain = cameraAt(10.0f);
  plain->focalDistance = 10.0f;
  struct Row {
    const char * name;
    SoCamera * camera;
  };
  const Row rows[] = {{"UTMCamera", utm}, {"SoPerspectiveCamera", plain}};
  for (const Row & row : rows) {
    SCOPED_TRACE(row.name);
    kit->setPart("camera", row.camera);
    const SbVec3d eye = eyeOf(row.camera);
    const double focal = row.camera->focalDistance.getValue();
    // The focal point is fixed before the drag and worked out again from the new eye and
    // direction; the two agree only if eye and orientation turned together.
    const SbVec3d focus = eye + SbVec3d(viewDirection(row.camera)) * focal;
    const SbRotation before = row.camera->orientation.getValue();
    drag(Mouse::BUTTON2, 50, 50, 60, 50);
    // Rules out a drag that did nothing, which would keep the focal point too.
    EXPECT_FALSE(row.camera->orientation.getValue().equals(before, 1e-3f));
    const SbVec3d turnedEye = eyeOf(row.camera);
    const SbVec3d turnedFocus = turnedEye + SbVec3d(viewDirection(row.camera)) * focal;
    // The tolerance grows with the focal distance: 0.01 for the UTMCamera at 1000 and 0.0001 for
    // the plain camera at 10.
    EXPECT_TRUE(nearVec3d(turnedFocus, focus, focal * 1e-5));
    // Dragging to the right turns the scene to the right: the eye goes west.
    EXPECT_LT(turnedEye[0], eye[0] - focal * 0.01);
  }
  EXPECT_EQ(utm->position.getValue(), SbVec3f(0.0f, 0.0f, 0.0f));
}

TEST_F(PanTest, OnlyTheSpinMovesOtherCameras)
{
  SoPerspectiveCamera * plain = cameraAt(10.0f);
  plain->focalDistance = 10.0f;
  plain->orientation = tiltedNorth(20.0f);
  kit->setPart("camera", plain);
  struct Row {
    const char * name;
    Mouse::Button button;
    short x1, y1;
  };
  const Row rows[] = {
      {"button 1 drag", Mouse::BUTTON1, 70, 65},
      {"button 3 drag", Mouse::BUTTON3, 50, 70},
      {"wheel up", Mouse::BUTTON4, 50, 50},
      {"wheel down", Mouse::BUTTON5, 50, 50},
  };
  // The camera is not reset between rows, as each row must leave it exactly unchanged.
  for (const Row & row : rows) {
    SCOPED_TRACE(row.name);
    drag(row.button, 50, 50, row.x1, row.y1);
    EXPECT_EQ(plain->position.getValue(), SbVec3f(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(plain->orientation.getValue(), tiltedNorth(20.0f));
    EXPECT_EQ(plain->focalDistance.getValue(), 10.0f);
  }
}

TEST_F(PanTest, APointerLineAlongTheTerrainLeavesTheCamera)
{
  // A turn by 120 degrees about (1, 1, 1) has an exact matrix: the camera
  // looks west along -x, +z up, so the middle row's pointer lines are level.
  SbRotation level;
  level.setValue(0.5f, 0.5f, 0.5f, 0.5f);
  placeOverTerrain(level);
  // Both ends lie on row 50, the exact middle, so neither pointer line ever meets the ground.
  // There is no point to grab, and the camera must keep its exact place.
  drag(Mouse::BUTTON1, 50, 50, 80, 50);
  EXPECT_EQ(utm->utmposition.getValue(), START);
  EXPECT_EQ(utm->position.getValue(), SbVec3f(0.0f, 0.0f, 0.0f));
}

TEST_F(PanTest, AHandlerOutOfItsKitMovesNothing)
{
  // Only the handler's link is cut; the kit still holds the node, so it stays alive. Events go
  // straight to the handler, and buttons are never released, so later rounds also cover several
  // held at once.
  handler->setCameraControlKit(nullptr);
  for (Mouse::Button button : {Mouse::BUTTON1, Mouse::BUTTON2, Mouse::BUTTON3, Mouse::BUTTON4}) {
    EXPECT_FALSE(deliverEvent(handler, viewport, mouseEvent(button, SoButtonEvent::DOWN, 50, 50)));
    EXPECT_FALSE(deliverEvent(handler, viewport, locationEvent(70, 70)));
  }
  EXPECT_EQ(utm->utmposition.getValue(), START);
  EXPECT_EQ(utm->focalDistance.getValue(), 1000.0f);
  EXPECT_EQ(utm->orientation.getValue(), SbRotation::identity());
}

} // namespace
