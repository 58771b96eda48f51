/*
 * Tests LxViewpointWrapper, a camera that mirrors the bound VRML viewpoint of a scene in both
 * directions. setSceneGraph() attaches it to a scene; from then on, field changes travel through
 * sensors on the delay queue, so nearly every step calls process() before it checks anything.
 * Values cross the transforms above the viewpoint on the way to the camera and their inverse on
 * the way back. Viewpoints are bound and unbound through set_bind, and the tests follow isBound,
 * bindTime and the camera's position to see which one is on top. The last tests cover letting go:
 * a new scene, a destroyed wrapper, a removed viewpoint.
 */
#include <lorvex/nodes/ViewpointWrapper.h>

#include <Inventor/SoDB.h>
#include <Inventor/VRMLnodes/SoVRMLViewpoint.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTransform.h>
#include <Inventor/nodes/SoTranslation.h>
#include <Inventor/sensors/SoSensorManager.h>
#include <lorvex/Lorvex.h>

#include "support/MathAssertions.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <cmath>

// A viewpoint type of an application's own, mirrored through the fields it
// inherits.
class TourViewpoint : public SoVRMLViewpoint {
  typedef SoVRMLViewpoint inherited;
  SO_NODE_HEADER(TourViewpoint);

public:
  static void initClass()
  {
    // A type may be registered just once per process, so the check makes repeated calls harmless,
    // for example when the tests run more than once.
    if (getClassTypeId() == SoType::badType()) SO_NODE_INIT_CLASS(TourViewpoint, SoVRMLViewpoint, "VRMLViewpoint");
  }
  TourViewpoint() { SO_NODE_CONSTRUCTOR(TourViewpoint); }

protected:
  ~TourViewpoint() override = default;
};

// The macro defines static members of the class, so it has to stand in the class's own namespace,
// outside the unnamed one below.
SO_NODE_SOURCE(TourViewpoint)

namespace {

SoVRMLViewpoint *
viewpointAt(const SbVec3f & position, float fieldOfView = 0.785398f)
{
  // Returned without a reference: the caller must add it to a group or reference it.
  SoVRMLViewpoint * viewpoint = new SoVRMLViewpoint;
  viewpoint->position = position;
  viewpoint->fieldOfView = fieldOfView;
  return viewpoint;
}

SbVec3f
viewDirection(const SbRotation & rotation)
{
  // An unrotated camera looks along -z, so turning that vector gives the view direction, which is
  // easier to compare than the rotation itself.
  SbVec3f direction;
  rotation.multVec(SbVec3f(0, 0, -1), direction);
  return direction;
}

class ViewpointWrapper : public ::testing::Test {
protected:
  // Starting well away from zero keeps a stamped bindTime distinct from a field that was never
  // written.
  TestClock clock{500.0};
  LxViewpointWrapper * camera = nullptr;
  SoSeparator * root = nullptr;

  void SetUp() override
  {
    lorvex_init();
    camera = new LxViewpointWrapper;
    camera->ref();
    root = new SoSeparator;
    root->ref();
  }
  void TearDown() override
  {
    // The pointer is null when a test has already destroyed the wrapper.
    if (camera) camera->unref();
    root->unref();
    // Sensors still waiting are run here so that they do not spill over into the next test.
    process();
  }
  static void process()
  {
    SoSensorManager * sensors = SoDB::getSensorManager();
    // One callback can schedule another, so a single pass may not be enough. The limit of ten ends
    // the loop even if camera and viewpoint kept triggering each other.
    for (int pass = 0; pass < 10 && sensors->isDelaySensorPending(); ++pass) sensors->processDelayQueue(FALSE);
  }
  // Viewpoints A, B and C straight under the root, beside a unit cube.
  SoVRMLViewpoint * add(const SbVec3f & position, float fieldOfView = 0.785398f)
  {
    SoVRMLViewpoint * viewpoint = viewpointAt(position, fieldOfView);
    root->addChild(viewpoint);
    return viewpoint;
  }
};

TEST_F(ViewpointWrapper, BindsTheFirstViewpointOfTheScene)
{
  root->addChild(new SoCube);
  SoVRMLViewpoint * a = add(SbVec3f(0, 0, 10), 0.5f);
  SoVRMLViewpoint * b = add(SbVec3f(4, 0, 0), 0.9f);
  camera->setSceneGraph(root);
  process();

  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(0, 0, 10)));
  EXPECT_FLOAT_EQ(camera->heightAngle.getValue(), 0.5f);
  // The cube is centred on the origin and the camera stands at z = 10, which gives the distance of
  // 10.
  EXPECT_FLOAT_EQ(camera->focalDistance.getValue(), 10.0f);
  EXPECT_TRUE(a->isBound.getValue());
  EXPECT_EQ(a->bindTime.getValue(), clock.time());
  EXPECT_FALSE(b->isBound.getValue());

  EXPECT_TRUE(LxViewpointWrapper::hasViewpoints(root));
  SoGroup * empty = new SoGroup;
  empty->ref();
  EXPECT_FALSE(LxViewpointWrapper::hasViewpoints(empty));
  empty->unref();
}

// Each step sets one viewpoint's "set_bind" and names the one bound after it.
TEST_F(ViewpointWrapper, SetBindMovesViewpointsOnTheStack)
{
  // Viewpoint i stands at z = i + 1, so the camera's z alone tells which one is mirrored.
  SoVRMLViewpoint * vp[3] = {add(SbVec3f(0, 0, 1)), add(SbVec3f(0, 0, 2)), add(SbVec3f(0, 0, 3))};
  camera->setSceneGraph(root);
  process();
  struct Step {
    int viewpoint;
    bool bind;
    int bound;
  };
  // The list starts as A, B, C with the top one bound. Binding moves a viewpoint to the top, and
  // unbinding the top one sends it to the back; unbinding any other changes nothing.
  const Step steps[] = {
    {1, true, 1},  // B to the top
    {1, false, 0}, // B to the back: A, C, B
    {0, true, 0},  // bound already
    {2, false, 0}, // not at the top
    {0, false, 2}, // A to the back: C, B, A
    {2, false, 1}, // C to the back: B, A, C
    {0, true, 0},  // A, B, C
    {0, false, 1}, // B, C, A
  };
  for (const Step & step : steps) {
    SCOPED_TRACE(::testing::Message() << "set_bind " << step.bind << " on " << step.viewpoint);
    clock.advance(1.0);
    // Viewpoint 2 receives false twice and never true, yet the second time must act. The
    // assignment itself is the event, not a change of value.
    vp[step.viewpoint]->set_bind = step.bind;
    process();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vp[i]->isBound.getValue(), i == step.bound) << i;
    EXPECT_FLOAT_EQ(camera->position.getValue()[2], float(step.bound + 1));
  }
}

TEST_F(ViewpointWrapper, ASecondBindOfTheBoundViewpointSendsNoEvents)
{
  SoVRMLViewpoint * a = add(SbVec3f(0, 0, 1));
  camera->setSceneGraph(root);
  process();
  const SbTime bound = a->bindTime.getValue();
  // Time moves on so that a new bind event would leave a different bindTime.
  clock.advance(5.0);
  a->set_bind = TRUE;
  process();
  EXPECT_EQ(a->bindTime.getValue(), bound);
}

TEST_F(ViewpointWrapper, MirrorsThroughATranslationBothWays)
{
  SoTranslation * move = new SoTranslation;
  move->translation.setValue(1, 2, 3);
  root->addChild(move);
  SoVRMLViewpoint * a = add(SbVec3f(0, 0, 5));
  camera->setSceneGraph(root);
  process();
  // The translation adds up: (0, 0, 5) + (1, 2, 3) = (1, 2, 8).
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(1, 2, 8)));

  camera->position.setValue(1, 2, 0);
  process();
  // The way back subtracts it: (1, 2, 0) - (1, 2, 3) = (0, 0, -3).
  EXPECT_TRUE(nearVec3(a->position.getValue(), SbVec3f(0, 0, -3)));
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(1, 2, 0)));

  // Moving the frame keeps the viewpoint's own value and moves the camera: -3 + 10 = 7.
  move->translation.setValue(0, 0, 10);
  process();
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(0, 0, 7)));
}

// A turned (and scaled) frame turns the view with it, and a camera turn goes
// back through the inverse; the scale never reaches the orientation.
TEST_F(ViewpointWrapper, MirrorsOrientationThroughARotatingTransform)
{
  SoTransform * frame = new SoTransform;
  frame->rotation.setValue(SbVec3f(0, 1, 0), float(M_PI / 2));
  frame->scaleFactor.setValue(2, 2, 2);
  root->addChild(frame);
  SoVRMLViewpoint * a = add(SbVec3f(0, 0, 5));
  camera->setSceneGraph(root);
  process();
  EXPECT_TRUE(nearVec3(viewDirection(camera->orientation.getValue()), SbVec3f(-1, 0, 0)));
  // Scaling takes (0, 0, 5) to (0, 0, 10), and the quarter turn about y carries +z to +x.
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(10, 0, 0)));

  camera->orientation.setValue(SbRotation::identity());
  process();
  const SbRotation written = a->orientation.getValue();
  // The camera looks along -z in the world, and undoing the frame's quarter turn makes that +x in
  // the viewpoint's coordinates.
  EXPECT_TRUE(nearVec3(viewDirection(written), SbVec3f(1, 0, 0)));
  SbVec3f axis;
  float angle;
  written.getValue(axis, angle);
  EXPECT_NEAR(std::fabs(angle), M_PI / 2, 1e-4);
  // An axis with an angle and the opposite axis with the negated angle are the same rotation, so
  // the sign is folded into the axis first.
  EXPECT_TRUE(nearVec3(axis * (angle > 0 ? 1.0f : -1.0f), SbVec3f(0, -1, 0)));
  // No echo: the camera keeps what was set on it.
  EXPECT_TRUE(nearVec3(viewDirection(camera->orientation.getValue()), SbVec3f(0, 0, -1)));
}

TEST_F(ViewpointWrapper, ViewpointsOfDerivedTypesAreMirroredToo)
{
  TourViewpoint::initClass();
  TourViewpoint * tour = new TourViewpoint;
  tour->position.setValue(3, 0, 0);
  root->addChild(tour);
  camera->setSceneGraph(root);
  EXPECT_TRUE(LxViewpointWrapper::hasViewpoints(root));
  process();
  EXPECT_TRUE(tour->isBound.getValue());
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(3, 0, 0)));
  camera->position.setValue(0, 0, 8);
  process();
  EXPECT_TRUE(nearVec3(tour->position.getValue(), SbVec3f(0, 0, 8)));
}

TEST_F(ViewpointWrapper, SceneOfViewpointsOnlyKeepsTheFocalDistance)
{
  add(SbVec3f(0, 0, 7));
  // With no shape in the scene there is nothing to measure a distance to, so the 3 set here must
  // survive even though the viewpoint is at z = 7.
  camera->focalDistance = 3.0f;
  camera->setSceneGraph(root);
  process();
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(0, 0, 7)));
  EXPECT_FLOAT_EQ(camera->focalDistance.getValue(), 3.0f);
}

TEST_F(ViewpointWrapper, SettingTheHeldRootAgainKeepsIt)
{
  SoSeparator * only = new SoSeparator;
  SoVRMLViewpoint * a = viewpointAt(SbVec3f(0, 0, 2));
  only->addChild(a);
  camera->setSceneGraph(only);
  // The wrapper holds the sole reference to this root. Releasing the old root before taking the
  // new one would delete it here, and a count of 1 also rules out a surplus reference.
  camera->setSceneGraph(only);
  EXPECT_EQ(only->getRefCount(), 1);
  process();
  EXPECT_TRUE(a->isBound.getValue());
  // Dropping the last reference deletes the separator and its viewpoint, so neither may be used
  // after this.
  camera->setSceneGraph(nullptr);
}

TEST_F(ViewpointWrapper, LeavingASceneUnbindsAndStopsListeningToIt)
{
  SoVRMLViewpoint * a = add(SbVec3f(0, 0, 1));
  SoVRMLViewpoint * b = add(SbVec3f(0, 0, 2));
  camera->setSceneGraph(root);
  process();
  SoSeparator * other = new SoSeparator;
  other->ref();
  SoVRMLViewpoint * c = viewpointAt(SbVec3f(0, 0, 3));
  other->addChild(c);
  camera->setSceneGraph(other);
  process();
  EXPECT_FALSE(a->isBound.getValue());
  EXPECT_TRUE(c->isBound.getValue());

  // The viewpoint belongs to the scene that was left, so its event must reach nobody.
  b->set_bind = TRUE;
  process();
  EXPECT_FALSE(b->isBound.getValue());
  EXPECT_FLOAT_EQ(camera->position.getValue()[2], 3.0f);

  camera->setSceneGraph(nullptr);
  // Checked without process(): leaving a scene clears isBound during the call itself.
  EXPECT_FALSE(c->isBound.getValue());
  other->unref();
}

TEST_F(ViewpointWrapper, DestroyingTheWrapperSendsNoEventsAndLeavesNoSensor)
{
  SoVRMLViewpoint * a = add(SbVec3f(0, 0, 1));
  camera->setSceneGraph(root);
  process();
  // This is the last reference, so the wrapper is destroyed; the pointer is cleared to keep
  // TearDown() from releasing it again.
  camera->unref();
  camera = nullptr;
  // Unlike setSceneGraph(nullptr), destruction leaves isBound as it was.
  EXPECT_TRUE(a->isBound.getValue());
  a->set_bind = FALSE;
  a->position.setValue(0, 0, 4);
  // A sensor left attached to the viewpoint would be run here, after its owner is gone.
  process();
  EXPECT_TRUE(a->isBound.getValue());
}

// Removed from its group, the viewpoint is no longer the path's tail: the
// camera and the viewpoint keep their values in both directions.
TEST_F(ViewpointWrapper, AViewpointLeavingTheBoundPathIsLeftAlone)
{
  SoGroup * group = new SoGroup;
  root->addChild(group);
  SoVRMLViewpoint * a = viewpointAt(SbVec3f(0, 0, 6));
  // The extra reference keeps the viewpoint usable after the group gives it up.
  a->ref();
  group->addChild(a);
  camera->setSceneGraph(root);
  process();
  group->removeChild(a);
  a->position.setValue(0, 0, 9);
  process();
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(0, 0, 6)));
  camera->position.setValue(1, 1, 1);
  process();
  EXPECT_TRUE(nearVec3(a->position.getValue(), SbVec3f(0, 0, 9)));
  a->unref();
}

} // namespace
