/*
 * Checks the cube, sphere, cylinder and cone from several sides: how many triangles they make at a
 * given complexity, whether these lie on the true surface and face outwards, and which bounding
 * box and centre they report. Most tests run over tables whose rows hold functions that build a
 * node; the test puts the node into a small scene, applies an action and compares the result with
 * numbers worked out by hand. State such as complexity or a transform is placed ahead of the
 * shape, since a separator visits its children in order.
 */
#include <Inventor/SbBox3f.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoRotationXYZ.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/nodes/SoTranslation.h>

#include "PrimitiveRecorder.h"
#include "support/TestShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace {

// Writes to the complexity element without checking the action's type, so it suits the callback
// and primitive count actions applied in the count test.
void
setComplexity(void * data, SoAction * action)
{
  SoComplexityElement::set(action->getState(), *static_cast<float *>(data));
}

// sep { callback setting the complexity, shape }, referenced.
SoSeparator *
underComplexity(SoNode * shape, float & complexity)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoCallback * callback = new SoCallback;
  callback->setCallback(&setComplexity, &complexity);
  root->addChild(callback);
  root->addChild(shape);
  return root;
}

// Takes the mask as an int, so rows can combine flags or pass 0 for a cylinder with no parts at
// all.
SoNode *
cylinderWith(int parts)
{
  SoCylinder * cylinder = new SoCylinder;
  cylinder->parts = parts;
  return cylinder;
}

SoNode *
coneWith(int parts)
{
  SoCone * cone = new SoCone;
  cone->parts = parts;
  return cone;
}

struct CountCase {
  const char * name;
  // A function and not a node, because the tables are filled during static initialisation and the
  // node should not be built until the test runs.
  std::function<SoNode *()> make;
  float complexity;
  // A sphere at 0.5 has 16 slices and 8 stacks: the six inner stacks give 2 triangles a slice and
  // the two pole stacks 1, so 16 * 14 = 224, written as 2 * 16 * 7. A cylinder at 0 falls back to
  // 3 divisions: 6 side triangles and one for each cap, 8 in all.
  int triangles;
};

// Around y a complexity c gives max(3, round(32 c)) divisions (a sphere:
// max(4, ...) slices and half as many stacks, at least 2). Caps are
// polygons of n - 2 triangles; a sphere's pole stacks have one triangle a
// slice.
const CountCase COUNT_CASES[] = {
    {"cube", [] { return new SoCube; }, 0.5f, 12},
    {"cube_at_full_complexity", [] { return new SoCube; }, 1.0f, 12},
    {"sphere", [] { return new SoSphere; }, 0.5f, 2 * 16 * 7},
    {"sphere_at_no_complexity", [] { return new SoSphere; }, 0.0f, 2 * 4 * 1},
    {"sphere_at_full_complexity", [] { return new SoSphere; }, 1.0f, 2 * 32 * 15},
    {"cylinder", [] { return new SoCylinder; }, 0.5f, 2 * 16 + 2 * 14},
    {"cylinder_at_no_complexity", [] { return new SoCylinder; }, 0.0f, 2 * 3 + 2 * 1},
    {"cylinder_at_full_complexity", [] { return new SoCylinder; }, 1.0f, 2 * 32 + 2 * 30},
    {"cylinder_sides", [] { return cylinderWith(SoCylinder::SIDES); }, 0.5f, 2 * 16},
    {"cylinder_caps", [] { return cylinderWith(SoCylinder::TOP | SoCylinder::BOTTOM); }, 0.5f, 2 * 14},
    {"cylinder_no_parts", [] { return cylinderWith(0); }, 0.5f, 0},
    {"cone", [] { return new SoCone; }, 0.5f, 16 + 14},
    {"cone_at_full_complexity", [] { return new SoCone; }, 1.0f, 32 + 30},
    {"cone_bottom", [] { return coneWith(SoCone::BOTTOM); }, 0.5f, 14},
    {"cone_sides", [] { return coneWith(SoCone::SIDES); }, 0.25f, 8},
};

class Counts : public ::testing::TestWithParam<CountCase> {};

// The callback action and the count action are applied to the same scene and held to the same
// number, so a shortcut in counting cannot drift away from what is really generated.
TEST_P(Counts, CallbacksAndPrimitiveCountAgreeOnTheTriangles)
{
  const CountCase & c = GetParam();
  // The table row is const, while the callback needs the address of a float it can modify, hence
  // the copy.
  float complexity = c.complexity;
  SoSeparator * root = underComplexity(c.make(), complexity);

  PrimitiveRecorder recorder;
  SoCallbackAction callbacks;
  // Registering for the shape base covers all the solids in the table with one call.
  recorder.listenTo(callbacks, SoShape::getClassTypeId());
  callbacks.apply(root);
  EXPECT_EQ(static_cast<int>(recorder.triangles.size()), c.triangles);
  EXPECT_TRUE(recorder.segments.empty());
  EXPECT_TRUE(recorder.points.empty());

  SoGetPrimitiveCountAction count;
  count.apply(root);
  EXPECT_EQ(count.getTriangleCount(), c.triangles);
  EXPECT_EQ(count.getLineCount(), 0);
  root->unref();
}

INSTANTIATE_TEST_SUITE_P(SolidShapes, Counts, ::testing::ValuesIn(COUNT_CASES),
                         [](const ::testing::TestParamInfo<CountCase> & info) { return info.param.name; });

void
useScreenSpaceComplexity(void *, SoAction * action)
{
  SoComplexityTypeElement::set(action->getState(), SoComplexityTypeElement::SCREEN_SPACE);
}

TEST(ScreenSpaceComplexity, ScalesWithTheShareOfTheViewTheShapeCovers)
{
  // Complexity 0.5 for a sphere filling the view of a camera two units
  // high: 16 slices; a quarter of the view gives 0.125: 4 slices.
  for (const auto & c : {std::make_pair(1.0f, 2 * 16 * 7), std::make_pair(0.25f, 2 * 4 * 1)}) {
    SoOrthographicCamera * camera = new SoOrthographicCamera;
    camera->position.setValue(0, 0, 5);
    SoCallback * screenSpace = new SoCallback;
    screenSpace->setCallback(&useScreenSpaceComplexity);
    SoSphere * sphere = new SoSphere;
    sphere->radius = c.first;
    SoSeparator * root = new SoSeparator;
    root->ref();
    // The camera comes first, because the size of the sphere on screen can be worked out only once
    // the view is in the state.
    root->addChild(camera);
    root->addChild(screenSpace);
    root->addChild(sphere);
    // A square viewport keeps the view two units wide as well as high, so a sphere of radius 1
    // fills it both ways.
    SoGetPrimitiveCountAction count(SbViewportRegion(100, 100));
    count.apply(root);
    EXPECT_EQ(count.getTriangleCount(), c.second) << c.first;
    root->unref();
  }
}

struct SurfaceCase {
  const char * name;
  std::function<SoNode *()> make;
  // How far a point is from the surface (0 on it).
  std::function<float(const SbVec3f &)> offSurface;
};

// The result is relative to the half size and not a length: (0.75, 0, 0) gives 0.5. A point on a
// face, such as (1.5, 0.2, 0.1), has a largest ratio of 1 and gives 0. Points outside are caught
// as well, since their ratio exceeds 1.
float
offCube(const SbVec3f & p)
{
  // Half sizes 1.5, 1, 0.5: some coordinate reaches its bound.
  const float reach = std::max({std::fabs(p[0]) / 1.5f, std::fabs(p[1]), std::fabs(p[2]) / 0.5f});
  return std::fabs(reach - 1.0f);
}

float
offCylinder(const SbVec3f & p)
{
  const float radial = std::sqrt(p[0] * p[0] + p[2] * p[2]);
  const float toSide = std::fabs(radial - 2.0f);
  const float toCap = std::fabs(std::fabs(p[1]) - 0.5f);
  // The cap counts only within the radius. At radial distance 3 and y = 0.5 the point lies in the
  // plane of the cap but beyond its edge, so the distance to the side, 1, is returned and not 0.
  return radial <= 2.0f + 1e-5f ? std::min(toSide, toCap) : toSide;
}

float
offCone(const SbVec3f & p)
{
  // Radius 1 at y = -1 down to 0 at y = 1.
  const float radial = std::sqrt(p[0] * p[0] + p[2] * p[2]);
  // At height y the cone has radius (1 - y) / 2, so 0.5 at y = 0. This measures the gap along the
  // radius, which is zero exactly where the slanted distance is.
  const float side = std::fabs(radial - (1.0f - p[1]) * 0.5f);
  const float bottom = std::fabs(p[1] + 1.0f);
  // The smaller of the two is taken, since a vertex has to lie on the side or on the bottom but
  // not on both.
  return std::min(side, bottom);
}

const SurfaceCase SURFACE_CASES[] = {
    {"cube",
     [] {
       SoCube * cube = new SoCube;
       cube->width = 3.0f;
       cube->depth = 1.0f;
       return cube;
     },
     offCube},
    {"sphere",
     [] {
       SoSphere * sphere = new SoSphere;
       sphere->radius = 1.5f;
       return sphere;
     },
     [](const SbVec3f & p) { return std::fabs(p.length() - 1.5f); }},
    {"cylinder",
     [] {
       SoCylinder * cylinder = new SoCylinder;
       cylinder->radius = 2.0f;
       cylinder->height = 1.0f;
       return cylinder;
     },
     offCylinder},
    {"cone", [] { return new SoCone; }, offCone},
};

class Surfaces : public ::testing::TestWithParam<SurfaceCase> {};

// Convex shapes around the origin: every triangle lies on the surface, is
// counterclockwise seen from outside, has vertex normals pointing out, and
// texture coordinates within the unit square.
TEST_P(Surfaces, TrianglesLieOnTheSurfaceAndFaceOutwards)
{
  const SurfaceCase & c = GetParam();
  SoNode * shape = c.make();
  // The shape is applied without a separator around it, so it needs its own reference to survive
  // the action.
  shape->ref();
  PrimitiveRecorder recorder;
  SoCallbackAction action;
  recorder.listenTo(action, shape->getTypeId());
  action.apply(shape);
  // Without triangles the loop below would check nothing and the test would pass.
  ASSERT_FALSE(recorder.triangles.empty());

  for (const auto & t : recorder.triangles) {
    const SbVec3f & a = t[0].vertex.getPoint();
    const SbVec3f & b = t[1].vertex.getPoint();
    const SbVec3f & d = t[2].vertex.getPoint();
    const SbVec3f centroid = (a + b + d) / 3.0f;
    const SbVec3f faceNormal = (b - a).cross(d - a);
    // With the origin inside a convex shape, the centre of a triangle points outwards from it, so
    // an outward normal has a positive product with it. Clockwise corners make it negative, and a
    // triangle without area gives 0; both fail.
    EXPECT_GT(faceNormal.dot(centroid), 0.0f) << "a triangle faces inwards at " << centroid[0] << " "
                                              << centroid[1] << " " << centroid[2];
    for (const RecordedVertex & v : t) {
      EXPECT_LT(c.offSurface(v.vertex.getPoint()), 1e-4f);
      EXPECT_NEAR(v.vertex.getNormal().length(), 1.0f, 1e-4f);
      // The face normal is not scaled to unit length, which does not matter as only the sign is
      // used. Smooth normals may lean away from the face but have to stay on its outer side.
      EXPECT_GT(v.vertex.getNormal().dot(faceNormal), 0.0f);
      const SbVec4f & tc = v.vertex.getTextureCoords();
      EXPECT_TRUE(tc[0] >= 0.0f && tc[0] <= 1.0f && tc[1] >= 0.0f && tc[1] <= 1.0f);
    }
  }
  shape->unref();
}

INSTANTIATE_TEST_SUITE_P(SolidShapes, Surfaces, ::testing::ValuesIn(SURFACE_CASES),
                         [](const ::testing::TestParamInfo<SurfaceCase> & info) { return info.param.name; });

// Three recorders listen to one action during a single traversal, so a primitive can be delivered
// to more than one of them: the cube's triangles reach both the shape and the cube recorder.
TEST(PrimitiveCallbacks, ReachTheTypeAndItsSubtypesOnly)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(new SoCube);
  root->addChild(new SoCone);

  PrimitiveRecorder forShapes, forCubes, forSpheres;
  SoCallbackAction action;
  forShapes.listenTo(action, SoShape::getClassTypeId());
  forCubes.listenTo(action, SoCube::getClassTypeId());
  forSpheres.listenTo(action, SoSphere::getClassTypeId());
  action.apply(root);
  // The cube has 12 triangles, and the cone at the default complexity has 16 on its side and 14 on
  // its bottom.
  EXPECT_EQ(forShapes.triangles.size(), 12u + 30u);
  EXPECT_EQ(forCubes.triangles.size(), 12u);
  EXPECT_TRUE(forSpheres.triangles.empty());
  root->unref();
}

struct BoxCase {
  const char * name;
  std::function<SoNode *()> transform;  // NULL: none
  std::function<SoNode *()> shape;
  SbBox3f expected;
  // The expected centre after the transform. It is compared separately from the box because the
  // action reports it as a value of its own.
  SbVec3f center;
};

SoNode *
translation(float x, float y, float z)
{
  SoTranslation * t = new SoTranslation;
  t->translation.setValue(x, y, z);
  return t;
}

SoNode *
scale(float x, float y, float z)
{
  SoScale * s = new SoScale;
  s->scaleFactor.setValue(x, y, z);
  return s;
}

// Turns x into y and y into -x, so a shape that is long in x becomes long in y.
SoNode *
quarterTurnAboutZ()
{
  SoRotationXYZ * r = new SoRotationXYZ;
  r->axis = SoRotationXYZ::Z;
  r->angle = static_cast<float>(M_PI / 2);
  return r;
}

// The other sides keep their default of 2. Unequal sizes make a turn visible, which it would not
// be on a plain cube.
SoNode *
wideCube()
{
  SoCube * cube = new SoCube;
  cube->width = 4.0f;
  return cube;
}

SoNode *
tallCylinder()
{
  SoCylinder * cylinder = new SoCylinder;
  cylinder->radius = 0.5f;
  cylinder->height = 6.0f;
  return cylinder;
}

// The wide cube reaches 2 in x and 1 in y and z, so moved by (1, 2, 3) it runs from (-1, 1, 2) to
// (3, 3, 4), and turned it reaches 2 in y. A cone without sides keeps the box of the whole cone,
// up to y = 1, although its bottom is flat.
const BoxCase BOX_CASES[] = {
    {"cube", nullptr, [] { return new SoCube; }, SbBox3f(-1, -1, -1, 1, 1, 1), SbVec3f(0, 0, 0)},
    {"wide_cube_translated", [] { return translation(1, 2, 3); }, wideCube, SbBox3f(-1, 1, 2, 3, 3, 4),
     SbVec3f(1, 2, 3)},
    {"wide_cube_turned", quarterTurnAboutZ, wideCube, SbBox3f(-1, -2, -1, 1, 2, 1), SbVec3f(0, 0, 0)},
    {"sphere_scaled", [] { return scale(2, 1, 3); }, [] { return new SoSphere; }, SbBox3f(-2, -1, -3, 2, 1, 3),
     SbVec3f(0, 0, 0)},
    {"cylinder", nullptr, tallCylinder, SbBox3f(-0.5f, -3, -0.5f, 0.5f, 3, 0.5f), SbVec3f(0, 0, 0)},
    {"cylinder_moved", [] { return translation(0, 0, -5); }, tallCylinder,
     SbBox3f(-0.5f, -3, -5.5f, 0.5f, 3, -4.5f), SbVec3f(0, 0, -5)},
    {"cone_turned", quarterTurnAboutZ, [] { return new SoCone; }, SbBox3f(-1, -1, -1, 1, 1, 1), SbVec3f(0, 0, 0)},
    {"cone_without_sides", nullptr, [] { return coneWith(SoCone::BOTTOM); }, SbBox3f(-1, -1, -1, 1, 1, 1),
     SbVec3f(0, 0, 0)},
};

class Boxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Boxes, ExtendThroughTheModelMatrixAndSetTheCentre)
{
  const BoxCase & c = GetParam();
  SoSeparator * root = new SoSeparator;
  root->ref();
  // Added ahead of the shape, since a transform affects only what is visited after it. Rows
  // without one hold an empty function.
  if (c.transform) root->addChild(c.transform());
  root->addChild(c.shape());
  SoGetBoundingBoxAction action(SbViewportRegion(100, 100));
  action.apply(root);
  const SbBox3f box = action.getBoundingBox();
  for (int i = 0; i < 3; ++i) {
    // A tolerance is needed because the quarter turn is stored as a float, so its sine and cosine
    // are not exact.
    EXPECT_NEAR(box.getMin()[i], c.expected.getMin()[i], 1e-5f) << "min " << i;
    EXPECT_NEAR(box.getMax()[i], c.expected.getMax()[i], 1e-5f) << "max " << i;
    EXPECT_NEAR(action.getCenter()[i], c.center[i], 1e-5f) << "centre " << i;
  }
  // A centre at the origin could also be a value nobody set, so the flag is checked in addition to
  // the coordinates.
  EXPECT_TRUE(action.isCenterSet());
  root->unref();
}

INSTANTIATE_TEST_SUITE_P(SolidShapes, Boxes, ::testing::ValuesIn(BOX_CASES),
                         [](const ::testing::TestParamInfo<BoxCase> & info) { return info.param.name; });

TEST(ShapeBoxes, AnEmptyBoxAddsNothingAndSetsNoCentre)
{
  initTestShapes();
  SoSeparator * root = new SoSeparator;
  root->ref();
  // A triangle sequence with no vertices at all has no extent, not even a single point at the
  // origin.
  root->addChild(sequenceShape(SoShape::TRIANGLES, {}));
  SoGetBoundingBoxAction action(SbViewportRegion(100, 100));
  action.apply(root);
  EXPECT_TRUE(action.getBoundingBox().isEmpty());
  EXPECT_FALSE(action.isCenterSet());

  // Beside a cube the empty shape leaves the cube's box and centre alone.
  root->insertChild(translation(4, 0, 0), 0);
  // The children are now the translation, the empty shape and the cube, so both shapes are visited
  // under the move by 4 in x.
  root->addChild(new SoCube);
  // The same action is used again, so this also shows that the empty result of the first run does
  // not carry over. The default cube moved by 4 spans 3 to 5 in x, with its centre at 4.
  action.apply(root);
  EXPECT_EQ(action.getBoundingBox(), SbBox3f(3, -1, -1, 5, 1, 1));
  EXPECT_EQ(action.getCenter(), SbVec3f(4, 0, 0));
  root->unref();
}

} // namespace
