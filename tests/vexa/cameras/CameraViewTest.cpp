/*
 * Checks camera nodes against geometry worked out by hand: the volume each camera yields, how it
 * maps onto a viewport, and how framing, aiming and stereo change it. A volume comes either
 * straight from the camera or from a traversal in which a CameraProbe standing after the camera
 * picks up the state. World points then go through screenOf, where 0 to 1 spans the frame in x, y
 * and depth. The expected numbers lean on defaults that the first test pins down: eye at z = 1,
 * near 1, far 10, focal distance 5.
 */
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoRotationXYZ.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include "CameraTestSupport.h"
#include "support/DebugErrorCapture.h"
#include "support/TypeAssertions.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr float kPi = 3.14159265358979f;
// The default height angle is pi/4, so half of it is pi/8 and the tangent is about 0.414; at
// distance 4 the view reaches 1.657 above its axis.
const float kHalfTan = std::tan(kPi / 8.0f);  // default perspective half-height per unit distance

// Owns one reference to a default-constructed node for the length of a scope. Inventor nodes start
// with a count of zero, so without this ref() a balanced ref and unref during a traversal would
// delete the node while the test still uses it.
template <class T>
struct Held {
  T * node;
  Held() : node(new T) { node->ref(); }
  ~Held() { node->unref(); }
  // A copy would add a second unref() for a single ref(), so copying is ruled out.
  Held(const Held &) = delete;
  Held & operator=(const Held &) = delete;
  T * operator->() const { return node; }
};

class CameraTest : public ::testing::Test {
protected:
  // Runs once for the suite rather than before each test, and ahead of the first one.
  static void SetUpTestSuite() { registerTestCameraClasses(); }
};

TEST_F(CameraTest, TypesCarryTheirNamesAndParents)
{
  const RegisteredType rows[] = {
      {"Camera", "Node", false, SoCamera::getClassTypeId()},
      {"PerspectiveCamera", "Camera", true, SoPerspectiveCamera::getClassTypeId()},
      {"OrthographicCamera", "Camera", true, SoOrthographicCamera::getClassTypeId()},
      {"FrustumCamera", "Camera", true, FrustumCamera::getClassTypeId()},
  };
  for (const RegisteredType & row : rows) expectRegistered(row);

  // The rest of this test reads untouched fields. Later tests compute with these values, so a
  // changed default also changes their expected depths and extents.
  Held<SoPerspectiveCamera> camera;
  EXPECT_EQ(camera->viewportMapping.getValue(), int(SoCamera::ADJUST_CAMERA));
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(0, 0, 1)));
  EXPECT_TRUE(camera->orientation.getValue() == SbRotation::identity());
  EXPECT_FLOAT_EQ(camera->aspectRatio.getValue(), 1.0f);
  EXPECT_FLOAT_EQ(camera->nearDistance.getValue(), 1.0f);
  EXPECT_FLOAT_EQ(camera->farDistance.getValue(), 10.0f);
  EXPECT_FLOAT_EQ(camera->focalDistance.getValue(), 5.0f);
  EXPECT_FLOAT_EQ(camera->heightAngle.getValue(), kPi / 4.0f);
  EXPECT_EQ(camera->getStereoMode(), SoCamera::MONOSCOPIC);
  EXPECT_FLOAT_EQ(camera->getStereoAdjustment(), 0.1f);
  EXPECT_FLOAT_EQ(camera->getBalanceAdjustment(), 1.0f);
  Held<SoOrthographicCamera> ortho;
  EXPECT_FLOAT_EQ(ortho->height.getValue(), 2.0f);
}

// Each camera, placed and turned away from the defaults, seen through points
// at known screen positions: the frame's corners at some depth and the axis.
TEST_F(CameraTest, ViewVolumesPutFrameCornersAtTheScreenEdges)
{
  // A quarter turn about y takes camera x to world -z and camera z to world x, so a volume that
  // ignored the orientation would miss the expected corners.
  const SbRotation turn(SbVec3f(0, 1, 0), kPi / 2.0f);  // looks down -x
  const SbVec3f eye(1, 2, 3);
  struct Case {
    const char * name;
    bool perspective;
    // Hands out a node without a reference; the loop below takes one and drops it at the end of
    // each case.
    std::function<SoCamera *()> make;
    // Camera-space half extents of the view at distance d: x from left to
    // right edge, y from bottom to top edge.
    std::function<void(float d, float & l, float & r, float & b, float & t)> extents;
  } cases[] = {
      {"perspective", true, [] { return new SoPerspectiveCamera; },
       [](float d, float & l, float & r, float & b, float & t) {
         // The aspect ratio of 2 doubles the horizontal extents: at d = 4 the half-height is 1.657
         // and the half-width 3.314.
         l = -2 * kHalfTan * d, r = 2 * kHalfTan * d, b = -kHalfTan * d, t = kHalfTan * d;
       }},
      {"orthographic", false,
       [] {
         // Height 3 gives a half-height of 1.5 and, with aspect 2, a half-width of 3, whatever the
         // distance.
         SoOrthographicCamera * c = new SoOrthographicCamera;
         c->height = 3.0f;
         return c;
       },
       [](float, float & l, float & r, float & b, float & t) { l = -3, r = 3, b = -1.5f, t = 1.5f; }},
      {"frustum", true, [] { return new FrustumCamera; },
       [](float d, float & l, float & r, float & b, float & t) {
         // The default frustum is off-centre. At d = 4 it runs from -4 to 8 across and from -1 to
         // 2 upwards; the factor 2 in x is the aspect ratio.
         l = -0.5f * 2 * d, r = 1.0f * 2 * d, b = -0.25f * d, t = 0.5f * d;
       }},
  };
  for (const Case & c : cases) {
    SoCamera * camera = c.make();
    camera->ref();
    camera->position = eye;
    camera->orientation = turn;
    camera->aspectRatio = 2.0f;
    const SbViewVolume volume = camera->getViewVolume();
    // The camera's axes in world space. Camera z points backwards, so a point in view at distance
    // d lies on the plane through eye - back * d.
    const SbVec3f x = axisOf(camera, SbVec3f(1, 0, 0)), y = axisOf(camera, SbVec3f(0, 1, 0)),
                  back = axisOf(camera, SbVec3f(0, 0, 1));
    // The near plane, a distance in between, and the far plane. At d = 4 the expected depth is 10
    // * 3 / 36 = 0.833 in perspective and 3 / 9 = 0.333 in parallel projection; at 1 and 10 both
    // formulas give 0 and 1.
    for (const float d : {1.0f, 4.0f, 10.0f}) {
      float l, r, b, t;
      c.extents(d, l, r, b, t);
      const SbVec3f plane = eye - back * d;
      // Screen depth is linear in distance for parallel projection, in 1/distance for perspective.
      const float depth = c.perspective ? 10.0f * (d - 1.0f) / (9.0f * d) : (d - 1.0f) / 9.0f;
      // Three corners are enough to fix both screen directions: a swapped or mirrored axis would
      // move at least one of them.
      EXPECT_TRUE(nearVec3(screenOf(volume, plane + x * l + y * b), SbVec3f(0, 0, depth), 1e-3f)) << c.name << d;
      EXPECT_TRUE(nearVec3(screenOf(volume, plane + x * r + y * t), SbVec3f(1, 1, depth), 1e-3f)) << c.name << d;
      EXPECT_TRUE(nearVec3(screenOf(volume, plane + x * r + y * b), SbVec3f(1, 0, depth), 1e-3f)) << c.name << d;
    }
    // An explicit aspect ratio overrides the camera's own.
    float l, r, b, t;
    c.extents(4.0f, l, r, b, t);
    // The extents were computed for aspect 2, so at aspect 1 the right edge sits at r / 2. For the
    // frustum camera at distance 4 that is 8 / 2 = 4.
    const SbVec3f edge = eye - back * 4.0f + x * (r / 2.0f);
    EXPECT_NEAR(screenOf(camera->getViewVolume(1.0f), edge)[0], 1.0f, 1e-3f) << c.name;
    camera->unref();
  }
}

// The traversals that keep a model matrix, each run over the same scene.
struct ActionCase {
  const char * name;
  // Builds a new action for each run, so no action state carries over from one traversal to the
  // next.
  std::function<void(SoNode *, const SbViewportRegion &)> apply;
};
const ActionCase kActions[] = {
    {"GL render", [](SoNode * root, const SbViewportRegion & vp) { SoGLRenderAction a(vp); a.apply(root); }},
    {"callback", [](SoNode * root, const SbViewportRegion & vp) { SoCallbackAction a(vp); a.apply(root); }},
    {"bounding box", [](SoNode * root, const SbViewportRegion & vp) { SoGetBoundingBoxAction a(vp); a.apply(root); }},
    {"primitive count",
     [](SoNode * root, const SbViewportRegion & vp) { SoGetPrimitiveCountAction a(vp); a.apply(root); }},
};

TEST_F(CameraTest, CameraBelowATransformSeesFromTheTransformedFrame)
{
  Held<SoSeparator> root;
  SoTranslation * move = new SoTranslation;
  move->translation.setValue(5, 0, 0);
  SoRotationXYZ * turn = new SoRotationXYZ;
  turn->axis = SoRotationXYZ::Y;
  turn->angle = kPi / 2.0f;
  SoScale * grow = new SoScale;  // uniform scale: distances in the camera's frame double
  grow->scaleFactor.setValue(2, 2, 2);
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  camera->position.setValue(0, 0, 1);
  camera->focalDistance = 3.0f;
  CameraProbe probe;
  // Transforms nearest the camera apply first: the eye (0,0,1) is scaled to (0,0,2), turned to
  // (2,0,0) and then moved to (7,0,0). Adding these nodes in another order would change the
  // expected numbers.
  root->addChild(move);
  root->addChild(turn);
  root->addChild(grow);
  root->addChild(camera);
  // The probe has to follow the camera, because it sees the state as it is where its own node
  // stands.
  root->addChild(probe.node);

  // The camera's eye (0,0,1) lands at (5,0,0) + 2 * (1,0,0) and looks down -x.
  const SbVec3f eye(7, 0, 0);
  for (const ActionCase & action : kActions) {
    // The probe is shared by the four runs. Resetting the counter and stopping on a wrong count
    // keeps values left from an earlier action from being checked as this one's.
    probe.visits = 0;
    action.apply(root.node, SbViewportRegion(100, 100));
    ASSERT_EQ(probe.visits, 1) << action.name;
    EXPECT_TRUE(nearVec3(probe.volume.getProjectionPoint(), eye)) << action.name;
    EXPECT_TRUE(nearVec3(probe.volume.getProjectionDirection(), SbVec3f(-1, 0, 0))) << action.name;
    // Near and far double with the frame.
    EXPECT_TRUE(nearVec3(screenOf(probe.volume, SbVec3f(5, 0, 0)), SbVec3f(0.5f, 0.5f, 0.0f))) << action.name;
    // The fields say near 1 and far 10; in world units they become 2 and 20, so the planes cut the
    // x axis at 7 - 2 = 5 and 7 - 20 = -13.
    EXPECT_TRUE(nearVec3(screenOf(probe.volume, SbVec3f(-13, 0, 0)), SbVec3f(0.5f, 0.5f, 1.0f))) << action.name;
    // The viewing matrix takes the eye to the origin and the view axis to -z.
    SbVec3f inEye;
    probe.viewing.multVecMatrix(eye, inEye);
    EXPECT_TRUE(nearVec3(inEye, SbVec3f(0, 0, 0))) << action.name;
    // A point one world unit ahead of the eye. Just the sign of its depth is checked, which leaves
    // open whether the viewing matrix carries the scale of the frame.
    probe.viewing.multVecMatrix(SbVec3f(6, 0, 0), inEye);
    EXPECT_NEAR(inEye[0], 0.0f, 1e-4f) << action.name;
    EXPECT_LT(inEye[2], 0.0f) << action.name;
    // Viewing then projection agrees with the volume itself.
    SbVec3f clip;
    // Inventor multiplies row vectors, so the viewing matrix stands on the left and applies first.
    // The copy is needed because multRight changes its own object. multVecMatrix divides by w,
    // giving -1 to 1 across the frame; adding 1 and halving turns that into the 0 to 1 of
    // screenOf.
    SbMatrix(probe.viewing).multRight(probe.projection).multVecMatrix(SbVec3f(1, 1.5f, -2), clip);
    const SbVec3f screen = screenOf(probe.volume, SbVec3f(1, 1.5f, -2));
    EXPECT_NEAR(0.5f * (clip[0] + 1.0f), screen[0], 1e-4f) << action.name;
    EXPECT_NEAR(0.5f * (clip[1] + 1.0f), screen[1], 1e-4f) << action.name;
  }
  // The bounding-box and count actions keep no focal distance.
  SoCallbackAction callback(SbViewportRegion(100, 100));
  // Runs after the loop so that probe.focal comes from this traversal. The expected 3 is the plain
  // field value: unlike near and far, it is not doubled by the scale.
  callback.apply(root.node);
  EXPECT_FLOAT_EQ(probe.focal, 3.0f);

  // A camera is no transformation.
  SoGetMatrixAction matrices{SbViewportRegion()};
  // Applied to the camera itself rather than to root, so the transforms beside it in the scene do
  // not enter the result.
  matrices.apply(camera);
  EXPECT_TRUE(matrices.getMatrix() == SbMatrix::identity());
}

// What a 200 x 100 or 100 x 200 viewport shows of the default perspective
// camera at distance 4 (eye at z = 1, so the plane z = -3).
TEST_F(CameraTest, ViewportMappingShapesTheVolume)
{
  // With ADJUST_CAMERA the viewport's aspect replaces the camera's, as the row with aspect 3
  // shows. A wide viewport widens the view; a tall one keeps the width and raises the height, so
  // 100 x 200 gives 1 and 2. The crop mappings keep the camera's aspect and shrink the viewport
  // instead: aspect 1 in 200 x 100 leaves 100 x 100, and aspect 4 leaves 200 x 50. LEAVE_ALONE
  // changes neither, so the image may be stretched.
  struct Case {
    SoCamera::ViewportMapping mapping;
    float cameraAspect;
    short width, height;
    float halfWidth, halfHeight;  // in units of tan(pi/8) * distance
    short croppedWidth, croppedHeight;
  } cases[] = {
      {SoCamera::ADJUST_CAMERA, 1.0f, 200, 100, 2.0f, 1.0f, 200, 100},
      {SoCamera::ADJUST_CAMERA, 1.0f, 100, 200, 1.0f, 2.0f, 100, 200},
      {SoCamera::ADJUST_CAMERA, 3.0f, 200, 100, 2.0f, 1.0f, 200, 100},
      {SoCamera::LEAVE_ALONE, 1.5f, 200, 100, 1.5f, 1.0f, 200, 100},
      {SoCamera::CROP_VIEWPORT_NO_FRAME, 1.0f, 200, 100, 1.0f, 1.0f, 100, 100},
      {SoCamera::CROP_VIEWPORT_FILL_FRAME, 4.0f, 200, 100, 4.0f, 1.0f, 200, 50},
      {SoCamera::CROP_VIEWPORT_LINE_FRAME, 0.5f, 100, 200, 0.5f, 1.0f, 100, 200},
  };
  for (const Case & c : cases) {
    Held<SoSeparator> root;
    SoPerspectiveCamera * camera = new SoPerspectiveCamera;
    camera->viewportMapping = c.mapping;
    camera->aspectRatio = c.cameraAspect;
    CameraProbe probe;
    root->addChild(camera);
    root->addChild(probe.node);
    SoCallbackAction action(SbViewportRegion(c.width, c.height));
    action.apply(root.node);
    const std::string label = std::to_string(int(c.mapping)) + " " + std::to_string(c.width) + "x" +
                              std::to_string(c.height);
    const float unit = kHalfTan * 4.0f;
    const SbVec3f corner(c.halfWidth * unit, c.halfHeight * unit, -3.0f);
    // This corner must land at the top right of the frame. Its depth is far * (d - near) / ((far -
    // near) * d) with d = 4, which is 0.833.
    EXPECT_TRUE(nearVec3(screenOf(probe.volume, corner), SbVec3f(1, 1, 10.0f * 3.0f / (9.0f * 4.0f)), 1e-3f)) << label;
    EXPECT_EQ(probe.viewport.getViewportSizePixels(), SbVec2s(c.croppedWidth, c.croppedHeight)) << label;
    const SbVec2s origin = probe.viewport.getViewportOriginPixels();
    // A cropped region is centred in the full one: 100 of 200 pixels start at x = 50, and 50 of
    // 100 at y = 25.
    EXPECT_EQ(origin, SbVec2s(short((c.width - c.croppedWidth) / 2), short((c.height - c.croppedHeight) / 2)))
        << label;
    // The camera answers the same part of the viewport without a traversal.
    const SbViewportRegion bounds = camera->getViewportBounds(SbViewportRegion(c.width, c.height));
    EXPECT_EQ(bounds.getViewportSizePixels(), probe.viewport.getViewportSizePixels()) << label;
    EXPECT_EQ(bounds.getViewportOriginPixels(), origin) << label;
  }
}

// The factor multiplies the stored field, so calls add up: the orthographic height goes from 2 to
// 0.5 and back to 2. In perspective the angle itself is scaled and not its tangent: 0.5 * 1.5 =
// 0.75.
TEST_F(CameraTest, ScaleHeightScalesTheHeightAngleOrTheHeight)
{
  Held<SoPerspectiveCamera> perspective;
  perspective->heightAngle = 0.5f;
  perspective->scaleHeight(1.5f);
  EXPECT_FLOAT_EQ(perspective->heightAngle.getValue(), 0.75f);
  Held<SoOrthographicCamera> orthographic;
  orthographic->scaleHeight(0.25f);
  EXPECT_FLOAT_EQ(orthographic->height.getValue(), 0.5f);
  // Through the base, as camera handlers zoom.
  SoCamera * camera = orthographic.node;
  camera->scaleHeight(4.0f);
  EXPECT_FLOAT_EQ(orthographic->height.getValue(), 2.0f);
}

// Every corner of the box lies in view and in depth range, and the sphere
// around the box touches the nearest side planes.
void
expectFramed(SoCamera * camera, const SbBox3f & box, const std::string & label, float slack = 1.0f)
{
  // Aspect 1 matches the square viewports that the callers pass to viewAll; a different one would
  // shift the side planes.
  const SbViewVolume volume = camera->getViewVolume(1.0f);
  SbVec3f min, max;
  box.getBounds(min, max);
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose min or max for x, y and z: i = 5 takes max x, min y and max z.
    const SbVec3f corner(i & 1 ? max[0] : min[0], i & 2 ? max[1] : min[1], i & 4 ? max[2] : min[2]);
    const SbVec3f screen = screenOf(volume, corner);
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(screen[k], -1e-4f) << label << " corner " << i;
      EXPECT_LE(screen[k], 1.0f + 1e-4f) << label << " corner " << i;
    }
  }
  const SbVec3f centre = box.getCenter();
  const float radius = 0.5f * (max - min).length();
  SbPlane planes[6];
  volume.getViewVolumePlanes(planes);
  float nearest = 1e30f;
  // Entries 4 and 5, the near and far planes, are left out because slack does not apply to them;
  // their spacing is checked below. Distances count as positive on the inner side.
  for (int i = 0; i < 4; ++i) nearest = std::min(nearest, planes[i].getDistance(centre));
  // With slack 2 the nearest side plane lies two radii from the centre instead of one.
  EXPECT_NEAR(nearest, slack * radius, 1e-3f * radius) << label;
  EXPECT_NEAR(camera->focalDistance.getValue(), (camera->position.getValue() - centre).length(), 1e-3f) << label;
  // The depth range is as thick as the sphere, whatever the slack.
  EXPECT_NEAR(camera->farDistance.getValue() - camera->nearDistance.getValue(), 2.0f * radius, 1e-3f) << label;
}

// The box is a cube with edge 4, so its sphere has radius 3.46 around (1,0,-1). The default
// perspective camera must back off by radius / sin(pi/8), about 9.05. Dividing by the tangent
// gives 8.36, which is too close, since the sphere meets the slanted side planes before its widest
// section.
TEST_F(CameraTest, ViewAllFitsTheBoundingSphere)
{
  const SbBox3f box(SbVec3f(-1, -2, -3), SbVec3f(3, 2, 1));
  const SbRotation turns[] = {SbRotation::identity(), SbRotation(SbVec3f(1, 1, 0), 0.7f)};
  for (const SbRotation & turn : turns) {
    for (int kind = 0; kind < 3; ++kind) {
      Held<SoSeparator> root;
      TestBox * shape = new TestBox;
      shape->min = box.getMin();
      shape->max = box.getMax();
      root->addChild(shape);
      // The casts give the branches one common type; pointers to sibling classes do not convert to
      // each other.
      SoCamera * camera = kind == 0   ? static_cast<SoCamera *>(new SoPerspectiveCamera)
                          : kind == 1 ? static_cast<SoCamera *>(new SoOrthographicCamera)
                                      : static_cast<SoCamera *>(new FrustumCamera);
      camera->ref();
      // The extension camera frames a sphere only when its frustum is centred.
      if (kind == 2) {
        ASSERT_TRUE(camera->set("left -0.5 right 0.5 bottom -0.5 top 0.5"));
      }
      camera->orientation = turn;
      camera->viewAll(root.node, SbViewportRegion(100, 100));
      const std::string label = camera->getTypeId().getName().getString();
      // Framing may move the camera and set its distances, but the direction of view has to
      // survive.
      EXPECT_TRUE(camera->orientation.getValue().equals(turn, 1e-6f)) << label;
      expectFramed(camera, box, label);
      camera->unref();
    }
  }
}

TEST_F(CameraTest, ViewAllSlackPathsAndNothingToView)
{
  Held<SoSeparator> root;
  // Stays at its default size, which the slack check below takes to be -1 to 1 on each axis.
  TestBox * near = new TestBox;
  TestBox * far = new TestBox;
  far->min.setValue(50, 50, 50);
  far->max.setValue(60, 60, 60);
  root->addChild(near);
  root->addChild(far);
  const SbViewportRegion square(100, 100);

  // Slack leaves the same fraction of room on every side.
  Held<SoPerspectiveCamera> camera;
  // The radius 1.732 divided by sin(pi/8) gives a distance of about 4.53, and slack 2 doubles it
  // to about 9.05.
  camera->viewAll(near, square);
  const float tight = camera->focalDistance.getValue();
  camera->viewAll(near, square, 2.0f);
  EXPECT_NEAR(camera->focalDistance.getValue(), 2.0f * tight, 1e-4f);
  Held<SoOrthographicCamera> ortho;
  ortho->viewAll(near, square, 2.0f);
  expectFramed(ortho.node, SbBox3f(SbVec3f(-1, -1, -1), SbVec3f(1, 1, 1)), "ortho slack", 2.0f);

  // A path frames its tail only.
  SoPath * path = new SoPath(root.node);
  path->ref();
  // Child 1 of root is the far box, so the path ends there and the near box must not influence the
  // framing.
  path->append(1);
  camera->viewAll(path, square);
  expectFramed(camera.node, SbBox3f(SbVec3f(50, 50, 50), SbVec3f(60, 60, 60)), "path");
  path->unref();

  // Nothing to see, or nothing at all: the camera stays where it is.
  const SbVec3f before = camera->position.getValue();
  Held<SoSeparator> empty;
  // Called before the error capture starts, so the test says nothing about whether an empty scene
  // is reported.
  camera->viewAll(empty.node, square);
  EXPECT_TRUE(nearVec3(camera->position.getValue(), before));
  DebugErrorCapture errors;
  // The casts choose the overload; a bare nullptr would fit the node and the path version alike.
  camera->viewAll(static_cast<SoNode *>(nullptr), square);
  camera->viewAll(static_cast<SoPath *>(nullptr), square);
  EXPECT_EQ(errors.count(), 2);
  EXPECT_TRUE(nearVec3(camera->position.getValue(), before));
  // Bad slack is replaced by none.
  camera->viewAll(near, square, -3.0f);
  // The count continues from the two null calls. A slack of -3 acts like 1, which brings back the
  // tight distance.
  EXPECT_EQ(errors.count(), 3);
  EXPECT_NEAR(camera->focalDistance.getValue(), tight, 1e-4f);
}

TEST_F(CameraTest, PointAtTurnsTheViewAxisAndKeepsUpUpright)
{
  struct Case {
    SbVec3f position, target, up;
  } cases[] = {
      {SbVec3f(0, 0, 5), SbVec3f(0, 0, 0), SbVec3f(0, 1, 0)},
      {SbVec3f(3, 4, 5), SbVec3f(-1, 0, 2), SbVec3f(0, 1, 0)},
      {SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(0, 0, 1)},
      {SbVec3f(1, 1, 1), SbVec3f(1, 5, 1), SbVec3f(0, 1, 0)},  // looking straight along up
      {SbVec3f(1, 1, 1), SbVec3f(1, -5, 1), SbVec3f(0, 1, 0)},
  };
  for (const Case & c : cases) {
    Held<SoPerspectiveCamera> camera;
    camera->position = c.position;
    camera->pointAt(c.target, c.up);
    SbVec3f toward = c.target - c.position;
    toward.normalize();
    EXPECT_TRUE(nearVec3(axisOf(camera.node, SbVec3f(0, 0, -1)), toward)) << c.target[0] << c.target[1];
    const SbVec3f cameraUp = axisOf(camera.node, SbVec3f(0, 1, 0));
    SbVec3f side = c.up.cross(toward);
    // The cross product vanishes when the view runs along up, as in the last two cases. Up then
    // determines no roll, so the roll checks are skipped.
    if (side.length() > 1e-4f) {
      EXPECT_GT(cameraUp.dot(c.up), 0.0f);
      // A horizontal camera x axis, at right angles to up, means there is no roll about the view
      // axis.
      EXPECT_NEAR(axisOf(camera.node, SbVec3f(1, 0, 0)).dot(c.up), 0.0f, 1e-4f);
    }
    // Orientation matrix rows are the camera's axes.
    SbMatrix rows;
    camera->orientation.getValue().getValue(rows);
    EXPECT_TRUE(nearVec3(SbVec3f(rows[1][0], rows[1][1], rows[1][2]), cameraUp));
    // Camera z points away from the target, hence the minus sign.
    EXPECT_TRUE(nearVec3(SbVec3f(rows[2][0], rows[2][1], rows[2][2]), -toward));
  }

  Held<SoPerspectiveCamera> camera;
  camera->position.setValue(0, 0, 5);
  // Without an up argument the world y axis serves as up, as the two checks below confirm.
  camera->pointAt(SbVec3f(4, 0, 5));
  EXPECT_TRUE(nearVec3(axisOf(camera.node, SbVec3f(0, 0, -1)), SbVec3f(1, 0, 0)));
  EXPECT_TRUE(nearVec3(axisOf(camera.node, SbVec3f(0, 1, 0)), SbVec3f(0, 1, 0)));
  const SbRotation before = camera->orientation.getValue();
  DebugErrorCapture errors;
  // The target equals the position, so there is no direction to turn to. The orientation is
  // compared with == because it must not be touched at all.
  camera->pointAt(SbVec3f(0, 0, 5));
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 1);
  EXPECT_TRUE(camera->orientation.getValue() == before);
}

TEST_F(CameraTest, StereoEyesMeetAtTheZeroParallaxPlane)
{
  const SbRotation turn(SbVec3f(0, 1, 0), 0.4f);
  // Both eyes meet at the focal distance times the balance: 5 * 1 = 5 and 5 * 0.5 = 2.5.
  struct Case {
    float balance;
    float meets;  // distance where both eyes see a point alike
  } cases[] = {{1.0f, 5.0f}, {0.5f, 2.5f}};
  for (const Case & c : cases) {
    Held<SoPerspectiveCamera> camera;
    camera->orientation = turn;
    camera->setStereoAdjustment(0.4f);
    camera->setBalanceAdjustment(c.balance);
    const SbVec3f x = axisOf(camera.node, SbVec3f(1, 0, 0)), back = axisOf(camera.node, SbVec3f(0, 0, 1));
    const SbVec3f eye = camera->position.getValue();
    // Taken before a stereo mode is set, because the mode stays on the camera and affects later
    // volumes.
    const SbViewVolume mono = camera->getViewVolume();
    camera->setStereoMode(SoCamera::LEFT_VIEW);
    const SbViewVolume left = camera->getViewVolume();
    camera->setStereoMode(SoCamera::RIGHT_VIEW);
    const SbViewVolume right = camera->getViewVolume();
    // Each eye stands half the adjustment, 0.4 / 2 = 0.2, to one side along the camera's own x
    // axis.
    EXPECT_TRUE(nearVec3(left.getProjectionPoint(), eye - x * 0.2f));
    EXPECT_TRUE(nearVec3(right.getProjectionPoint(), eye + x * 0.2f));
    // The eye keeps looking straight ahead; the views are brought together by skewing the frustum,
    // not by turning it inwards.
    EXPECT_TRUE(nearVec3(left.getProjectionDirection(), -back));

    // Lies 0.3 off the axis, so the agreement is tested away from the centre of the frame.
    const SbVec3f onPlane = eye - back * c.meets + x * 0.3f;
    EXPECT_TRUE(nearVec3(screenOf(left, onPlane), screenOf(mono, onPlane), 1e-3f)) << c.balance;
    EXPECT_TRUE(nearVec3(screenOf(right, onPlane), screenOf(mono, onPlane), 1e-3f)) << c.balance;
    // Beyond the plane the left eye sees a point further left than the right eye.
    const SbVec3f beyond = eye - back * (c.meets + 3.0f);
    // With the plane at 5 and a point on the axis at 8, the left eye's frame is centred at -0.2 +
    // 0.2 * 8 / 5 = 0.12, so the point appears left of its middle; the right eye mirrors this. At
    // 2.5 the centre is at -0.1 and the order flips.
    EXPECT_GT(screenOf(right, beyond)[0] - screenOf(left, beyond)[0], 0.0f) << c.balance;
    const SbVec3f before = eye - back * 0.5f * c.meets;
    EXPECT_LT(screenOf(right, before)[0] - screenOf(left, before)[0], 0.0f) << c.balance;
  }

  Held<SoOrthographicCamera> ortho;
  ortho->setStereoMode(SoCamera::RIGHT_VIEW);
  EXPECT_EQ(ortho->getStereoMode(), SoCamera::RIGHT_VIEW);
  // The stereo mode leaves parallel projection unshifted: 0.5 in a frame from -1 to 1 lands at
  // 0.75, and z = -3 is 4 away from the eye, giving depth 3 / 9.
  EXPECT_TRUE(nearVec3(screenOf(ortho->getViewVolume(), SbVec3f(0.5f, 0, -3)), SbVec3f(0.75f, 0.5f, 3.0f / 9.0f)));

  DebugErrorCapture errors;
  ortho->setStereoMode(SoCamera::StereoMode(7));
  ortho->setStereoAdjustment(NAN);
  EXPECT_EQ(errors.count(), 2);
  // An invalid mode falls back to MONOSCOPIC and does not keep the RIGHT_VIEW set earlier.
  EXPECT_EQ(ortho->getStereoMode(), SoCamera::MONOSCOPIC);
  EXPECT_FLOAT_EQ(ortho->getStereoAdjustment(), 0.1f);
}

// Field values that make no volume are replaced with a warning; the volume
// stays finite and in front of the camera.
TEST_F(CameraTest, BadFieldsStillGiveAVolume)
{
  // Some values are bad only in relation to others: far 0.5 lies in front of the default near
  // distance 1, and a height angle of 4 exceeds pi.
  struct Case {
    const char * fields;
    bool orthographic;
  } cases[] = {
      {"nearDistance 0", false},          {"nearDistance -2", true},     {"farDistance 0.5", false},
      {"farDistance -1 nearDistance 2", true}, {"heightAngle 0", false}, {"heightAngle 4", false},
      {"height -1", true},                {"aspectRatio 0", false},      {"aspectRatio -2", true},
  };
  for (const Case & c : cases) {
    SoCamera * camera = c.orthographic ? static_cast<SoCamera *>(new SoOrthographicCamera)
                                       : static_cast<SoCamera *>(new SoPerspectiveCamera);
    camera->ref();
    ASSERT_TRUE(camera->set(c.fields)) << c.fields;
    // Starts after set(), so the warnings counted come from building the volume and not from
    // reading the fields.
    DebugErrorCapture errors;
    const SbViewVolume volume = camera->getViewVolume();
    EXPECT_GE(errors.count(SoDebugError::WARNING), 1) << c.fields;
    EXPECT_GT(volume.getNearDist(), 0.0f) << c.fields;
    EXPECT_GT(volume.getDepth(), 0.0f) << c.fields;
    // Infinity is greater than 0, so the comparison alone would let it through.
    EXPECT_TRUE(std::isfinite(volume.getWidth()) && volume.getWidth() > 0.0f) << c.fields;
    EXPECT_TRUE(std::isfinite(volume.getHeight()) && volume.getHeight() > 0.0f) << c.fields;
    camera->unref();
  }
}

} // namespace
