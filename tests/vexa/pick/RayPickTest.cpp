/*
 * Picking is checked by building small scenes, sending a ray through them with SoRayPickAction and
 * comparing the picked point with values worked out by hand. The ray is given either in world
 * space or as a viewport point seen through a camera. The solid shapes, pick styles and pixel
 * radii run from tables of cases, while the other tests build their scenes inline. An action keeps
 * its settings from one apply to the next, and several tests rely on that. Picked points belong to
 * the action, so they are read before its next apply and before the root is released.
 */
#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoPickStyle.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>

#include "PickTestSupport.h"
#include "support/DebugErrorCapture.h"
#include "support/TestShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// A square of 100 pixels keeps the arithmetic simple. An orthographic camera of the default height
// 2 sees 0.02 units per pixel, and the aspect ratio is 1.
const SbViewportRegion VIEWPORT(100, 100);

// Returns -1 both for a point without a detail and for one whose detail is not a face, so
// comparing with a real part number also checks the kind of detail.
int
partOf(const SoPickedPoint * pp)
{
  const SoDetail * detail = pp->getDetail();
  if (!detail || !detail->isOfType(SoFaceDetail::getClassTypeId())) return -1;
  return static_cast<const SoFaceDetail *>(detail)->getPartIndex();
}

// Returns the nearest hit, or null when the ray meets nothing. The action owns the result and
// replaces it on its next apply, so a caller must finish with one point before picking again, or
// copy it.
SoPickedPoint *
pickRay(SoRayPickAction & action, SoNode * root, const SbVec3f & start, const SbVec3f & direction)
{
  action.setRay(start, direction);
  action.apply(root);
  return action.getPickedPoint();
}

// The tables fill this by position, so the order of the fields matters. There is no normal because
// each ray meets its face head on and the test derives it from the direction.
struct FaceCase {
  const char * name;
  SbVec3f start;
  SbVec3f direction;
  SbVec3f point;
  int part;
  // On the front face both coordinates follow (position + 1) / 2, so the hit at x = 0.5, y = -0.5
  // gives (0.75, 0.25). On the back face s runs against x, and the same x gives 0.25.
  SbVec2f texture;
};

// Rays onto each face of the default cube at an off-centre point, so that
// a texture turned or mirrored the wrong way shows.
const FaceCase FACE_CASES[] = {
    {"front", {0.5f, -0.5f, 5}, {0, 0, -1}, {0.5f, -0.5f, 1}, 0, {0.75f, 0.25f}},
    {"back", {0.5f, -0.5f, -5}, {0, 0, 1}, {0.5f, -0.5f, -1}, 1, {0.25f, 0.25f}},
    {"left", {-5, -0.5f, 0.5f}, {1, 0, 0}, {-1, -0.5f, 0.5f}, 2, {0.75f, 0.25f}},
    {"right", {5, -0.5f, 0.5f}, {-1, 0, 0}, {1, -0.5f, 0.5f}, 3, {0.25f, 0.25f}},
    {"top", {0.5f, 5, 0.5f}, {0, -1, 0}, {0.5f, 1, 0.5f}, 4, {0.75f, 0.25f}},
    {"bottom", {0.5f, -5, 0.5f}, {0, 1, 0}, {0.5f, -1, 0.5f}, 5, {0.75f, 0.75f}},
};

class CubeFaces : public ::testing::TestWithParam<FaceCase> {};

// Runs each face under both bindings. Geometry and texture must not depend on the binding; the
// material index must.
TEST_P(CubeFaces, GiveTheirPointNormalPartTextureAndMaterial)
{
  const FaceCase & c = GetParam();
  for (const bool perPart : {false, true}) {
    // A fresh scene per binding. The binding comes before the cube because traversal applies a
    // property only to the shapes that follow it.
    SoMaterialBinding * binding = new SoMaterialBinding;
    binding->value = perPart ? SoMaterialBinding::PER_PART : SoMaterialBinding::OVERALL;
    SoSeparator * root = rootOf<SoSeparator>({binding, new SoCube});
    SoRayPickAction action(VIEWPORT);
    const SoPickedPoint * pp = pickRay(action, root, c.start, c.direction);
    ASSERT_NE(pp, nullptr);
    EXPECT_TRUE(near3(pp->getPoint(), c.point));
    // The ray is perpendicular to the face it hits, so the outward normal is the reversed
    // direction: (0, 0, -1) onto the front gives (0, 0, 1).
    SbVec3f normal = -c.direction;
    EXPECT_TRUE(near3(pp->getNormal(), normal));
    EXPECT_EQ(partOf(pp), c.part);
    EXPECT_NEAR(pp->getTextureCoords()[0], c.texture[0], 1e-4f);
    EXPECT_NEAR(pp->getTextureCoords()[1], c.texture[1], 1e-4f);
    // PER_PART numbers the materials like the parts, so the top face expects 4; OVERALL leaves one
    // material, index 0, for the whole cube.
    EXPECT_EQ(pp->getMaterialIndex(), perPart ? c.part : 0);
    EXPECT_TRUE(pp->isOnGeometry());
    root->unref();
  }
}

// The case name becomes part of the test name, so names must be unique within the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryFace, CubeFaces, ::testing::ValuesIn(FACE_CASES),
                         [](const ::testing::TestParamInfo<FaceCase> & info) { return info.param.name; });

struct RoundCase {
  const char * name;
  // A maker rather than a node, because the table is filled during static initialization, when the
  // node classes may not be initialized yet. It also gives the test a new node that can go away
  // with its root.
  std::function<SoNode *()> make;
  SbVec3f start;
  SbVec3f direction;
  SbVec3f point;
  // For the cone side this is the slant normal. With radius 1 and height 2 it is (0, 1, 2) /
  // sqrt(5), or (0, 0.447214, 0.894427).
  SbVec3f normal;
  // -1 marks a shape whose part is not checked, as for the spheres.
  int part;
  // On the sphere s follows the angle around y and t the height angle. At (0.6, 0, 0.8), s is 0.5
  // + atan(0.6 / 0.8) / 2pi = 0.602416; at (0, 0.8, 0.6), t is 0.5 + asin(0.8) / pi = 0.795167.
  SbVec2f texture;
};

// The fronts of the round shapes lie on divisions of their tessellation,
// so the points hit there are exact.
const RoundCase ROUND_CASES[] = {
    {"sphere_front", [] { return new SoSphere; }, {0, 0, 5}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}, -1, {0.5f, 0.5f}},
    {"sphere_left", [] { return new SoSphere; }, {-5, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, -1, {0.25f, 0.5f}},
    // Spheres are picked on the true sphere, between divisions too.
    {"sphere_oblique", [] { return new SoSphere; }, {0.6f, 0, 5}, {0, 0, -1}, {0.6f, 0, 0.8f}, {0.6f, 0, 0.8f}, -1,
     {0.602416f, 0.5f}},
    {"sphere_from_above", [] { return new SoSphere; }, {0, 5, 0.6f}, {0, -1, 0}, {0, 0.8f, 0.6f}, {0, 0.8f, 0.6f},
     -1, {0.5f, 0.795167f}},
    {"cylinder_side", [] { return new SoCylinder; }, {0, 0.5f, 5}, {0, 0, -1}, {0, 0.5f, 1}, {0, 0, 1}, 0,
     {0.5f, 0.75f}},
    {"cylinder_top", [] { return new SoCylinder; }, {0, 5, 0}, {0, -1, 0}, {0, 1, 0}, {0, 1, 0}, 1, {0.5f, 0.5f}},
    {"cylinder_bottom", [] { return new SoCylinder; }, {0, -5, 0.5f}, {0, 1, 0}, {0, -1, 0.5f}, {0, -1, 0}, 2,
     {0.5f, 0.75f}},
    {"cone_bottom", [] { return new SoCone; }, {0, -5, 0}, {0, 1, 0}, {0, -1, 0}, {0, -1, 0}, 1, {0.5f, 0.5f}},
    // Near the base, where the apex's normal for the middle of its
    // division weighs little.
    {"cone_side", [] { return new SoCone; }, {0, -0.95f, 5}, {0, 0, -1}, {0, -0.95f, 0.975f},
     {0, 0.447214f, 0.894427f}, 0, {0.5f, 0.025f}},
};

class RoundShapes : public ::testing::TestWithParam<RoundCase> {};

// The expected points come from the exact shapes. The cone at y = -0.95, for instance, has radius
// (1 + 0.95) / 2 = 0.975, which is the z of the hit.
TEST_P(RoundShapes, ArePickedOnTheirSurfaceWithNormalPartAndTexture)
{
  const RoundCase & c = GetParam();
  SoSeparator * root = rootOf<SoSeparator>({c.make()});
  SoRayPickAction action(VIEWPORT);
  const SoPickedPoint * pp = pickRay(action, root, c.start, c.direction);
  ASSERT_NE(pp, nullptr);
  EXPECT_TRUE(near3(pp->getPoint(), c.point));
  // Wider than the default tolerance because the cone's normal is blended from the corners of a
  // division, with a small share from the apex.
  EXPECT_TRUE(near3(pp->getNormal(), c.normal, 0.01f));
  if (c.part >= 0) {
    EXPECT_EQ(partOf(pp), c.part);
  }
  // s gets more room than t, since it is the coordinate that runs around the shape, across the
  // divisions.
  EXPECT_NEAR(pp->getTextureCoords()[0], c.texture[0], 0.02f);
  EXPECT_NEAR(pp->getTextureCoords()[1], c.texture[1], 1e-4f);
  root->unref();
}

INSTANTIATE_TEST_SUITE_P(SolidShapes, RoundShapes, ::testing::ValuesIn(ROUND_CASES),
                         [](const ::testing::TestParamInfo<RoundCase> & info) { return info.param.name; });

// The camera stands at z = 5 and looks along -z by default, so x and y of the hit come straight
// from the pixel and z is that of the front face.
TEST(CameraPicks, AnOrthographicCameraAimsThroughTheViewportPixel)
{
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->position.setValue(0, 0, 5);
  SoSeparator * root = rootOf<SoSeparator>({camera, new SoCube});
  SoRayPickAction action(VIEWPORT);
  // The middle of pixel (75, 20), with 2 units over 100 pixels.
  action.setPoint(SbVec2s(75, 20));
  action.apply(root);
  const SoPickedPoint * pp = action.getPickedPoint();
  ASSERT_NE(pp, nullptr);
  // Pixel 75 has its middle at 75.5 * 0.02 - 1 = 0.51 and pixel 20 at 20.5 * 0.02 - 1 = -0.59.
  // Aiming at the pixel's corner would give 0.5 and -0.6 instead.
  EXPECT_TRUE(near3(pp->getPoint(), SbVec3f(0.51f, -0.59f, 1)));
  EXPECT_EQ(partOf(pp), 0);

  // Outside a narrower cube nothing is hit.
  static_cast<SoCube *>(root->getChild(1))->width = 1.5f;
  // The middle of pixel 99 is x = 0.99. That would still hit the cube at its default half width of
  // 1, but not at 0.75. The second apply must also drop the earlier hit rather than keep it.
  action.setPoint(SbVec2s(99, 50));
  action.apply(root);
  EXPECT_EQ(action.getPickedPoint(), nullptr);
  root->unref();
}

// A round trip: the picked point, projected back through the camera's view volume, must land on
// the normalized point that was asked for. With the default height angle of 45 degrees the front
// face, 4 units away, fills more than half the view, so all three points fall on it.
TEST(CameraPicks, APerspectiveCameraPicksWhatItShowsAtTheNormalizedPoint)
{
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  camera->position.setValue(0, 0, 5);
  SoSeparator * root = rootOf<SoSeparator>({camera, new SoCube});
  SoRayPickAction action(VIEWPORT);
  for (const SbVec2f & normalized : {SbVec2f(0.5f, 0.5f), SbVec2f(0.6f, 0.45f), SbVec2f(0.35f, 0.62f)}) {
    action.setNormalizedPoint(normalized);
    action.apply(root);
    const SoPickedPoint * pp = action.getPickedPoint();
    ASSERT_NE(pp, nullptr);
    // On the front face, and where the camera projects that point.
    EXPECT_NEAR(pp->getPoint()[2], 1.0f, 1e-4f);
    // The depth is checked separately above because every point on the same ray projects to the
    // same place on the screen. The aspect ratio passed next has to match the square viewport.
    SbVec3f screen;
    camera->getViewVolume(1.0f).projectToScreen(pp->getPoint(), screen);
    EXPECT_NEAR(screen[0], normalized[0], 1e-4f);
    EXPECT_NEAR(screen[1], normalized[1], 1e-4f);
  }
  root->unref();
}

// The distances count from the camera at z = 10, so 9.5 puts the near plane at z = 0.5 and 20 puts
// the far plane at z = -10.
TEST(CameraPicks, TheCameraNearAndFarPlanesBoundThePick)
{
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->position.setValue(0, 0, 10);
  camera->nearDistance = 9.5f;
  camera->farDistance = 20;
  // The front face at z = 1 is nearer than the near plane at z = 0.5; the
  // back face at z = -1 is seen until the far plane comes before it.
  SoSeparator * root = rootOf<SoSeparator>({camera, new SoCube});
  SoRayPickAction action(VIEWPORT);
  action.setNormalizedPoint(SbVec2f(0.5f, 0.5f));
  action.apply(root);
  ASSERT_NE(action.getPickedPoint(), nullptr);
  EXPECT_TRUE(near3(action.getPickedPoint()->getPoint(), SbVec3f(0, 0, -1)));

  // Now the far plane is at z = -0.5. What is left between the planes is the inside of the cube,
  // where there is no surface to hit. The point set before still applies.
  camera->farDistance = 10.5f;
  action.apply(root);
  EXPECT_EQ(action.getPickedPoint(), nullptr);
  root->unref();
}

// Three cubes along -z, met far ones first by the traversal.
SoSeparator *
threeCubes()
{
  // Each translation sits in a separator of its own, so the offsets do not add up. Children 0, 1
  // and 2 are centred at z = -10, -5 and 0, which makes the nearest cube the last child.
  return rootOf<SoSeparator>({groupOf<SoSeparator>({translation(0, 0, -10), new SoCube}),
                              groupOf<SoSeparator>({translation(0, 0, -5), new SoCube}),
                              groupOf<SoSeparator>({new SoCube})});
}

// Traversal meets the farthest cube first, so the expected order can come only from sorting by
// distance.
TEST(PickAll, ListsEveryHitNearestFirstWithItsPath)
{
  SoSeparator * root = threeCubes();
  SoRayPickAction action(VIEWPORT);
  action.setPickAll(TRUE);
  action.setRay(SbVec3f(0, 0, 10), SbVec3f(0, 0, -1));
  action.apply(root);
  const SoPickedPointList & points = action.getPickedPointList();
  // The entry and exit of the cubes centred at 0, -5 and -10, each reaching one unit either way.
  const float expected[] = {1, -1, -4, -6, -9, -11};
  ASSERT_EQ(points.getLength(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(near3(points[i]->getPoint(), SbVec3f(0, 0, expected[i]))) << i;
    // root, separator, cube: the separator nearest first is the last child.
    const SoPath * path = points[i]->getPath();
    ASSERT_EQ(path->getLength(), 3);
    EXPECT_EQ(path->getHead(), root);
    // Hits come in pairs per cube: i = 0 and 1 give child 2, i = 2 and 3 give child 1, and i = 4
    // and 5 give child 0.
    EXPECT_EQ(path->getIndex(1), 2 - i / 2);
    EXPECT_TRUE(path->getTail()->isOfType(SoCube::getClassTypeId()));
    // In its own space each cube is entered at z = 1 and left at z = -1. Hit 2, for example, is at
    // world z = -4, and taking off the translation of -5 gives 1.
    EXPECT_EQ(points[i]->getObjectPoint()[2], i % 2 == 0 ? 1.0f : -1.0f);
  }

  // A sphere is entered and left.
  SoSeparator * sphere = rootOf<SoSeparator>({translation(0, 0, -3), new SoSphere});
  // The ray and the pick-all setting carry over from above; only the scene changes.
  action.apply(sphere);
  ASSERT_EQ(action.getPickedPointList().getLength(), 2);
  EXPECT_TRUE(near3(action.getPickedPoint(0)->getPoint(), SbVec3f(0, 0, -2)));
  EXPECT_TRUE(near3(action.getPickedPoint(1)->getPoint(), SbVec3f(0, 0, -4)));
  // The normal where the ray leaves still points out of the sphere, along the ray, and is not
  // turned towards the viewer.
  EXPECT_TRUE(near3(action.getPickedPoint(1)->getNormal(), SbVec3f(0, 0, -1)));
  sphere->unref();

  // A single pick keeps the nearest only, and a new apply starts afresh.
  action.setPickAll(FALSE);
  action.apply(root);
  ASSERT_EQ(action.getPickedPointList().getLength(), 1);
  EXPECT_TRUE(near3(action.getPickedPoint()->getPoint(), SbVec3f(0, 0, 1)));
  // Asking past the end of the list gives null.
  EXPECT_EQ(action.getPickedPoint(1), nullptr);
  root->unref();
}

// With the direction along -z, a distance d from the start lies at z = start - d. Distances 7 and
// 12 from z = 10 keep z = 3 down to -2, which holds just the first cube's faces at 1 and -1.
TEST(ExplicitRays, NearAndFarDistancesAndTheStartBoundThePick)
{
  SoSeparator * root = threeCubes();
  SoRayPickAction action(VIEWPORT);
  action.setPickAll(TRUE);
  struct Case {
    SbVec3f start;
    // A negative value means no limit on that side. The case 15 and -1 keeps everything from z =
    // -5 on, so the middle cube is hit only at its back, at z = -6.
    float nearDistance, farDistance;
    std::vector<float> hits;  // z of the points, nearest first
  } cases[] = {
      {{0, 0, 10}, 7, 12, {1, -1}},
      {{0, 0, 10}, 9.5f, 14.5f, {-1, -4}},
      {{0, 0, 10}, 15, -1, {-6, -9, -11}},
      // From inside the first cube: nothing behind the start.
      {{0, 0, 0}, -1, -1, {-1, -4, -6, -9, -11}},
      {{0, 0, 10}, 3, 5, {}},
  };
  for (const Case & c : cases) {
    action.setRay(c.start, SbVec3f(0, 0, -1), c.nearDistance, c.farDistance);
    action.apply(root);
    const SoPickedPointList & points = action.getPickedPointList();
    // The count must match before the loop, which indexes the expected hits by the number of
    // points found.
    ASSERT_EQ(points.getLength(), static_cast<int>(c.hits.size())) << c.nearDistance;
    for (int i = 0; i < points.getLength(); ++i) EXPECT_NEAR(points[i]->getPoint()[2], c.hits[i], 1e-4f);
  }

  // isBetweenPlanes works in the object space last set.
  action.setRay(SbVec3f(0, 0, 10), SbVec3f(0, 0, -2), 7, 12);
  // Needed here because no apply follows setRay to work out the world ray. The direction has
  // length 2 on purpose: the distances 7 and 12 still measure world units, giving planes at z = 3
  // and z = -2.
  action.computeWorldSpaceRay();
  // Only the depth along the ray counts, so a point 5 units off to the side still lies between the
  // planes.
  EXPECT_TRUE(action.isBetweenPlanes(SbVec3f(5, 5, 0)));
  EXPECT_FALSE(action.isBetweenPlanes(SbVec3f(0, 0, 3.5f)));
  EXPECT_FALSE(action.isBetweenPlanes(SbVec3f(0, 0, -2.5f)));
  SbMatrix shifted;
  shifted.setTranslate(SbVec3f(0, 0, -3));
  action.setObjectSpace(shifted);
  // Object z = 3.5 is world z = 0.5 under the shift by -3, so the same coordinates that failed
  // before now pass. The start moves the other way, from world 10 to object 13, and the direction
  // comes back with length 1.
  EXPECT_TRUE(action.isBetweenPlanes(SbVec3f(0, 0, 3.5f)));
  EXPECT_TRUE(near3(action.getLine().getPosition(), SbVec3f(0, 0, 13)));
  EXPECT_TRUE(near3(action.getLine().getDirection(), SbVec3f(0, 0, -1)));
  root->unref();
}

// onGeometry matters only for cases that hit; for the others it is a filler. The corner ray at
// (0.9, 0.9) is sqrt(1.62), about 1.27, from the axis: outside the unit sphere but inside its box.
struct StyleCase {
  const char * name;
  SoPickStyle::Style style;
  SbVec3f start;
  bool hit;
  bool onGeometry;
};

// A ray through the corner of the sphere's box misses the sphere.
const StyleCase STYLE_CASES[] = {
    {"shape_centre", SoPickStyle::SHAPE, {0, 0, 5}, true, true},
    {"shape_corner", SoPickStyle::SHAPE, {0.9f, 0.9f, 5}, false, false},
    {"box_corner", SoPickStyle::BOUNDING_BOX, {0.9f, 0.9f, 5}, true, false},
    {"unpickable_centre", SoPickStyle::UNPICKABLE, {0, 0, 5}, false, false},
};

class PickStyles : public ::testing::TestWithParam<StyleCase> {};

// The style node precedes the sphere so that it is in force when the sphere is traversed.
TEST_P(PickStyles, DecideHowTheShapeIsPicked)
{
  const StyleCase & c = GetParam();
  SoPickStyle * style = new SoPickStyle;
  style->style = c.style;
  SoSeparator * root = rootOf<SoSeparator>({style, new SoSphere});
  SoRayPickAction action(VIEWPORT);
  const SoPickedPoint * pp = pickRay(action, root, c.start, SbVec3f(0, 0, -1));
  ASSERT_EQ(pp != nullptr, c.hit);
  if (pp) {
    EXPECT_EQ(pp->isOnGeometry(), c.onGeometry);
    // A box hit knows nothing of the shape inside. The point lies on the box's front side at z =
    // 1, with that side's normal and no detail, though the path still ends at the shape.
    if (!c.onGeometry) {
      EXPECT_TRUE(near3(pp->getPoint(), SbVec3f(c.start[0], c.start[1], 1)));
      EXPECT_EQ(pp->getDetail(), nullptr);
      EXPECT_TRUE(near3(pp->getNormal(), SbVec3f(0, 0, 1)));
    }
    EXPECT_EQ(pp->getPath()->getTail(), root->getChild(1));
  }
  root->unref();
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, PickStyles, ::testing::ValuesIn(STYLE_CASES),
                         [](const ::testing::TestParamInfo<StyleCase> & info) { return info.param.name; });

// The cube is stretched to twice its depth and moved by 3 along x, and is hit from above. World
// and object coordinates thus differ in both x and z.
TEST(PickedPoints, AnswerInTheSpaceOfAnyNodeOnTheirPath)
{
  SoScale * scale = new SoScale;
  scale->scaleFactor.setValue(1, 1, 2);
  SoTranslation * move = translation(3, 0, 0);
  SoCube * cube = new SoCube;
  SoSeparator * inner = groupOf<SoSeparator>({move, scale, cube});
  SoSeparator * root = rootOf<SoSeparator>({inner});
  SoRayPickAction action(VIEWPORT);
  const SoPickedPoint * pp = pickRay(action, root, SbVec3f(3.5f, 5, 1), SbVec3f(0, -1, 0));
  ASSERT_NE(pp, nullptr);
  EXPECT_TRUE(near3(pp->getPoint(), SbVec3f(3.5f, 1, 1)));
  EXPECT_TRUE(near3(pp->getNormal(), SbVec3f(0, 1, 0)));
  // Undoing the move turns x = 3.5 into 0.5, and undoing the scale turns z = 1 into 0.5. Without a
  // node, the space is that of the shape at the end of the path.
  EXPECT_TRUE(near3(pp->getObjectPoint(), SbVec3f(0.5f, 1, 0.5f)));
  EXPECT_TRUE(near3(pp->getObjectPoint(cube), SbVec3f(0.5f, 1, 0.5f)));
  // At the separator above the transformations, nothing is transformed yet.
  EXPECT_TRUE(near3(pp->getObjectPoint(inner), SbVec3f(3.5f, 1, 1)));
  EXPECT_TRUE(near3(pp->getObjectPoint(root), SbVec3f(3.5f, 1, 1)));
  EXPECT_TRUE(near3(pp->getObjectNormal(), SbVec3f(0, 1, 0)));
  // Top face: t runs from the front edge, z = 1 in the cube's space.
  EXPECT_NEAR(pp->getTextureCoords()[1], 0.25f, 1e-4f);
  // Details are kept per node. The cube at the tail has one, but the root, though on the path, has
  // none.
  EXPECT_EQ(pp->getDetail(root), nullptr);
  EXPECT_EQ(partOf(pp), 4);

  // A copy owns copies of the details and holds the same path.
  SoPickedPoint * copy = pp->copy();
  EXPECT_NE(copy->getDetail(), pp->getDetail());
  EXPECT_EQ(partOf(copy), 4);
  EXPECT_EQ(*copy->getPath(), *pp->getPath());
  EXPECT_TRUE(near3(copy->getObjectPoint(cube), SbVec3f(0.5f, 1, 0.5f)));
  // A node beside the path has no space of the point's.
  {
    // Captures messages for this block alone. The translation is a sibling of the cube and so not
    // on the path; the call reports that and falls back to the world point.
    DebugErrorCapture errors;
    EXPECT_TRUE(near3(copy->getObjectPoint(move), SbVec3f(3.5f, 1, 1)));
    EXPECT_TRUE(errors.onlyFrom("SoPickedPoint::getWorldToObject")) << errors.describe();
  }
  // The copy belongs to the caller and must be deleted here, unlike the point that came from the
  // action.
  delete copy;
  root->unref();
}

// Normals transform by the inverse transpose of the matrix. Scaling x by 0.5 therefore doubles the
// normal's x, taking (1, 0, 1) to (2, 0, 1) before normalizing, where scaling it like a point
// would give (0.5, 0, 1).
TEST(PickedPoints, ANormalGoesThroughNonUniformScalingAsANormal)
{
  // A slanted triangle x + z = 1 squashed along x: the world normal is
  // that of the squashed plane 2x + z = 1, not the squashed normal.
  initTestShapes();
  SoScale * scale = new SoScale;
  scale->scaleFactor.setValue(0.5f, 1, 1);
  SequenceShape * shape = sequenceShape(SoShape::TRIANGLES, {{1, -1, 0}, {1, 1, 0}, {-1, 0, 2}});
  const SbVec3f slanted = SbVec3f(1, 0, 1) / std::sqrt(2.0f);
  shape->normals = {slanted, slanted, slanted};
  SoSeparator * root = rootOf<SoSeparator>({scale, shape});
  SoRayPickAction action(VIEWPORT);
  const SoPickedPoint * pp = pickRay(action, root, SbVec3f(0.25f, 0, 5), SbVec3f(0, 0, -1));
  ASSERT_NE(pp, nullptr);
  // On the squashed plane 2x + z = 1, x = 0.25 gives z = 0.5.
  EXPECT_TRUE(near3(pp->getPoint(), SbVec3f(0.25f, 0, 0.5f)));
  EXPECT_TRUE(near3(pp->getNormal(), SbVec3f(2, 0, 1) / std::sqrt(5.0f)));
  EXPECT_TRUE(near3(pp->getObjectNormal(), slanted));
  root->unref();
}

// The hit is placed off centre so that the three corners have different weights, and a mix-up
// between corners changes the results.
TEST(ShapePicks, TrianglesGiveTheirDetailInterpolatedValuesAndNearestMaterial)
{
  initTestShapes();
  // A strip of two triangles in the z = 0 plane: (0,1,2) and (2,1,3).
  SequenceShape * strip =
      sequenceShape(SoShape::TRIANGLE_STRIP, {{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}});
  strip->normals = {{0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}};
  SoSeparator * root = rootOf<SoSeparator>({strip});
  SoRayPickAction action(VIEWPORT);
  // In the second triangle, nearest its corner 3 at (1, 0).
  const SoPickedPoint * pp = pickRay(action, root, SbVec3f(0.8f, 0.1f, 5), SbVec3f(0, 0, -1));
  ASSERT_NE(pp, nullptr);
  EXPECT_TRUE(near3(pp->getPoint(), SbVec3f(0.8f, 0.1f, 0)));
  const SoDetail * detail = pp->getDetail(strip);
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->isOfType(SoFaceDetail::getClassTypeId()));
  const SoFaceDetail * face = static_cast<const SoFaceDetail *>(detail);
  EXPECT_EQ(face->getFaceIndex(), 3);
  ASSERT_EQ(face->getNumPoints(), 3);
  // The second triangle of a strip swaps its first two corners, (2, 1, 3) instead of (1, 2, 3), so
  // that it winds counterclockwise like the first.
  EXPECT_EQ(face->getPoint(0)->getCoordinateIndex(), 2);
  EXPECT_EQ(face->getPoint(1)->getCoordinateIndex(), 1);
  EXPECT_EQ(face->getPoint(2)->getCoordinateIndex(), 3);
  // An index cannot be blended, so the material is that of the nearest corner: corner 3, with
  // weight 0.7. The texture coordinate below is blended and comes to 0.2 + 0.2 + 2.1 = 2.5.
  EXPECT_EQ(pp->getMaterialIndex(), 3);
  // Texture s is the vertex index: weights 0.1, 0.2, 0.7 of 2, 1, 3.
  EXPECT_NEAR(pp->getTextureCoords()[0], 0.1f * 2 + 0.2f * 1 + 0.7f * 3, 1e-4f);
  // Normals (1,0,0), (0,0,1), (1,0,0) weighted 0.1, 0.2, 0.7, normalised.
  EXPECT_TRUE(near3(pp->getNormal(), SbVec3f(0.8f, 0, 0.2f) / SbVec3f(0.8f, 0, 0.2f).length()));
  root->unref();
}

// A shape whose geometry lives in a space of its own, away from the model
// matrix, as shapes that place themselves do.
class OffsetShape : public SequenceShape {
public:
  // Takes the place of the model matrix in rayPick, so it has to be set before the shape is
  // picked.
  SbMatrix objectToWorld;
  // The order matters. The pick style is consulted first, then the ray is moved into the shape's
  // own space, and then the primitives are generated and tested against it. Generating them
  // earlier would test them against a ray in another space.
  void rayPick(SoRayPickAction * action) override
  {
    if (!shouldRayPick(action)) return;
    computeObjectSpaceRay(action, objectToWorld);
    generatePrimitives(action);
  }
};

TEST(ShapePicks, AnObjectSpaceOfTheShapesOwnPlacesThePickedPoint)
{
  initTestShapes();
  OffsetShape * shape = new OffsetShape;
  shape->kind = SoShape::TRIANGLES;
  shape->points = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
  shape->objectToWorld.setTranslate(SbVec3f(5, 0, 0));
  SoSeparator * root = rootOf<SoSeparator>({shape});
  SoRayPickAction action(VIEWPORT);
  // The triangle's own coordinates surround x = 0, but its matrix puts it around x = 5. A hit here
  // would mean that the model matrix, which is the identity, had been used instead.
  EXPECT_EQ(pickRay(action, root, SbVec3f(0, 0, 5), SbVec3f(0, 0, -1)), nullptr);
  const SoPickedPoint * pp = pickRay(action, root, SbVec3f(5, 0, 5), SbVec3f(0, 0, -1));
  ASSERT_NE(pp, nullptr);
  EXPECT_TRUE(near3(pp->getPoint(), SbVec3f(5, 0, 0)));
  // World x = 5 less the shape's offset of 5 gives the object origin, so the picked point
  // remembers the matrix that the shape passed in.
  EXPECT_TRUE(near3(pp->getObjectPoint(), SbVec3f(0, 0, 0)));
  // The line stays in the last object space set.
  EXPECT_TRUE(near3(action.getLine().getPosition(), SbVec3f(0, 0, 5)));
  root->unref();
}

struct RadiusCase {
  const char * name;
  SoShape::TriangleShape kind;
  short pixelAbove;  // pixels above the primitive's row
  // In pixels when the pick goes through a viewport point. A radius of 5 is 0.1 units: pixelAbove
  // 4 passes at 4.5 * 0.02 = 0.09 and hits, while 5 passes at 0.11 and misses. Radius 8 reaches
  // 0.16, so the same 0.11 hits.
  float radius;
  bool hit;
};

// One pixel is 0.02 units, and the ray goes through the middle of its
// pixel: pixelAbove k passes (k + 0.5) * 0.02 from the line or point.
const RadiusCase RADIUS_CASES[] = {
    {"line_within", SoShape::LINES, 4, 5, true},
    {"line_beyond", SoShape::LINES, 5, 5, false},
    {"line_within_a_wider_radius", SoShape::LINES, 5, 8, true},
    {"strip_within", SoShape::LINE_STRIP, 2, 5, true},
    {"point_within", SoShape::POINTS, 4, 5, true},
    {"point_beyond", SoShape::POINTS, 7, 5, false},
    {"point_with_no_radius", SoShape::POINTS, 0, 0, false},
};

class Radius : public ::testing::TestWithParam<RadiusCase> {};

// The kind of primitive decides both the scene and the detail expected: a point detail for POINTS,
// a line detail for LINES and LINE_STRIP.
TEST_P(Radius, LinesAndPointsAreHitWithinThePixelRadius)
{
  const RadiusCase & c = GetParam();
  initTestShapes();
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->position.setValue(0, 0, 5);
  // The primitive runs (or sits) at y = 0 under pixel column 50, whose
  // middle is x = 0.01.
  SequenceShape * shape = c.kind == SoShape::POINTS ? sequenceShape(c.kind, {{0.01f, 0, 0}})
                                                    : sequenceShape(c.kind, {{-1, 0, 0}, {1, 0, 0}});
  SoSeparator * root = rootOf<SoSeparator>({camera, shape});
  SoRayPickAction action(VIEWPORT);
  action.setRadius(c.radius);
  action.setPoint(SbVec2s(50, static_cast<short>(50 + c.pixelAbove)));
  action.apply(root);
  const SoPickedPoint * pp = action.getPickedPoint();
  ASSERT_EQ(pp != nullptr, c.hit);
  // An expected miss has nothing more to check, and the root must still be released before
  // leaving.
  if (!pp) {
    root->unref();
    return;
  }
  // The picked point lies on the primitive, at y = 0, not on the ray that passed above it. For the
  // line, x = 0.01 is also what makes s come to (0.01 + 1) / 2 = 0.505.
  EXPECT_TRUE(near3(pp->getPoint(), SbVec3f(0.01f, 0, 0)));
  const SoDetail * detail = pp->getDetail();
  ASSERT_NE(detail, nullptr);
  if (c.kind == SoShape::POINTS) {
    ASSERT_TRUE(detail->isOfType(SoPointDetail::getClassTypeId()));
    EXPECT_EQ(static_cast<const SoPointDetail *>(detail)->getCoordinateIndex(), 0);
  } else {
    ASSERT_TRUE(detail->isOfType(SoLineDetail::getClassTypeId()));
    const SoLineDetail * line = static_cast<const SoLineDetail *>(detail);
    EXPECT_EQ(line->getPoint0()->getCoordinateIndex(), 0);
    EXPECT_EQ(line->getPoint1()->getCoordinateIndex(), 1);
    EXPECT_EQ(line->getLineIndex(), 1);
    // Texture s runs 0..1 along the segment, from x = -1 to 1.
    EXPECT_NEAR(pp->getTextureCoords()[0], 0.505f, 1e-4f);
  }
  root->unref();
}

INSTANTIATE_TEST_SUITE_P(LinesAndPoints, Radius, ::testing::ValuesIn(RADIUS_CASES),
                         [](const ::testing::TestParamInfo<RadiusCase> & info) { return info.param.name; });

// An explicit ray has no pixels to measure by, so 0.3 is a plain distance: 0.25 from the line hits
// and 0.35 misses.
TEST(ExplicitRays, TheRadiusIsInWorldUnits)
{
  initTestShapes();
  SoSeparator * root = rootOf<SoSeparator>({sequenceShape(SoShape::LINES, {{-1, 0, 0}, {1, 0, 0}})});
  SoRayPickAction action(VIEWPORT);
  action.setRadius(0.3f);
  EXPECT_NE(pickRay(action, root, SbVec3f(0.5f, 0.25f, 5), SbVec3f(0, 0, -1)), nullptr);
  EXPECT_EQ(pickRay(action, root, SbVec3f(0.5f, 0.35f, 5), SbVec3f(0, 0, -1)), nullptr);
  // Beyond the segment's end the distance is to the end point.
  EXPECT_NE(pickRay(action, root, SbVec3f(1.2f, 0.2f, 5), SbVec3f(0, 0, -1)), nullptr);
  // Only 0.25 above the line if it went on, but sqrt(0.25^2 + 0.25^2), about 0.35, from the end at
  // x = 1. The pick before is about 0.28 away and so within the radius.
  EXPECT_EQ(pickRay(action, root, SbVec3f(1.25f, 0.25f, 5), SbVec3f(0, 0, -1)), nullptr);
  root->unref();
}

// The box test takes the whole line through the ray, not just the part ahead of the start. In
// object space the line is (-1, 0, 0) + t * (1, 1, -1) and starts at t = -1.
TEST(ExplicitRays, ABoxIsMetWhenTheRayLinePassesThroughIt)
{
  SoRayPickAction action(VIEWPORT);
  // A slanted ray through (0, 0, 0) and (1, 1, -1), in an object space
  // shifted one unit along x: there the line runs through (-1, 0, 0).
  action.setRay(SbVec3f(-1, -1, 1), SbVec3f(1, 1, -1));
  action.computeWorldSpaceRay();
  SbMatrix shifted;
  shifted.setTranslate(SbVec3f(1, 0, 0));
  action.setObjectSpace(shifted);
  // The corner case is met at t = 1, at exactly (0, 1, -1), and moving that side by 0.01 is enough
  // to miss. The box behind the start is touched at t = -2, at (-3, -2, 2).
  const struct {
    const char * label;
    SbBox3f box;
    bool met;
  } cases[] = {
      {"around the line", SbBox3f(-1.5f, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f), true},
      {"beside it", SbBox3f(0.5f, -0.5f, -0.5f, 1.5f, 0.5f, 0.5f), false},
      {"flat, across it", SbBox3f(-2, -1, 0, 0, 1, 0), true},
      {"touched at a corner", SbBox3f(0, 1, -1, 1, 2, 0), true},
      {"missed by a little more than the tolerance", SbBox3f(0.01f, 1, -1, 1, 2, 0), false},
      {"on the line behind the start", SbBox3f(-4, -3, 2, -3, -2, 3), true},
      {"empty", SbBox3f(), false},
  };
  for (const auto & c : cases) EXPECT_EQ(action.intersect(c.box), c.met) << c.label;
}

// Messages are cleared between steps so that each expectation sees those of its own step.
TEST(RayPickErrors, BadInputIsRefusedWithAMessageAndPicksNothing)
{
  SoSeparator * root = rootOf<SoSeparator>({new SoCube});
  SoRayPickAction action(VIEWPORT);
  DebugErrorCapture errors;
  action.setRadius(-2);
  EXPECT_TRUE(errors.onlyFrom("SoRayPickAction::setRadius")) << errors.describe();
  // The refused value leaves the default radius of 5 in place.
  EXPECT_EQ(action.getRadius(), 5.0f);

  errors.clear();
  // A zero direction has no line to follow. setRay accepts it, and the message comes when apply
  // computes the world ray; the pick then finds nothing.
  EXPECT_EQ(pickRay(action, root, SbVec3f(0, 0, 5), SbVec3f(0, 0, 0)), nullptr);
  EXPECT_TRUE(errors.onlyFrom("SoRayPickAction::computeWorldSpaceRay")) << errors.describe();
  EXPECT_EQ(action.getPickedPoint(-1), nullptr);

  // A detail for a node off the path is deleted with a message.
  errors.clear();
  // The same action picks normally again once it has a proper direction.
  SoPickedPoint * pp = pickRay(action, root, SbVec3f(0, 0, 5), SbVec3f(0, 0, -1));
  ASSERT_NE(pp, nullptr);
  SoCube * stranger = new SoCube;
  // The cube hangs under no parent, so the test holds its own reference while the calls use it and
  // drops it afterwards.
  stranger->ref();
  pp->setDetail(new SoFaceDetail, stranger);
  EXPECT_TRUE(errors.onlyFrom("SoPickedPoint::setDetail")) << errors.describe();
  errors.clear();
  EXPECT_EQ(pp->getDetail(stranger), nullptr);
  EXPECT_TRUE(errors.onlyFrom("SoPickedPoint::getDetail")) << errors.describe();
  stranger->unref();

  errors.clear();
  SoPickedPointList list(action.getPickedPointList());
  EXPECT_EQ(list.getLength(), 1);
  // Copying the list copies the points too, so the copy does not share the action's point. Past
  // its end, get returns null with a message.
  EXPECT_NE(list[0], action.getPickedPoint());
  EXPECT_EQ(list.get(1), nullptr);
  EXPECT_TRUE(errors.onlyFrom("SoPickedPointList::get")) << errors.describe();
  root->unref();
}

} // namespace
