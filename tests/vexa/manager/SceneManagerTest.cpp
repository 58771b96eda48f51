/*
 * Drives an SoSceneManager through rendering, redraw scheduling and event handling, and checks
 * what comes out as pixels, counts and picked points. The rendering tests draw into the context of
 * an SoOffscreenRenderer, which must be made current first. The redraw test runs without a
 * context: changes to the scene queue a sensor, and draining the delay queue by hand makes the
 * callback run at a known moment. Test data handed over as void pointers lives on the stack of the
 * test that registers it.
 */
#include <Inventor/SoDB.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoSceneManager.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoEventCallback.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/sensors/SoOneShotSensor.h>
#include <Inventor/sensors/SoSensorManager.h>

#include "support/TestEvents.h"
#include "support/TestScenes.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <string>
#include <vector>

namespace {

typedef std::array<int, 4> Rgba;

Rgba
pixel(int x, int y)
{
  // An OpenGL call that fails writes nothing, so the zeros keep the result defined.
  unsigned char p[4] = {0, 0, 0, 0};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return Rgba{p[0], p[1], p[2], p[3]};
}

void
drainDelayQueue()
{
  SoSensorManager * sensors = SoDB::getSensorManager();
  // The pass limit ends the loop even if a sensor schedules itself again each time it runs.
  for (int pass = 0; pass < 10 && sensors->isDelaySensorPending(); ++pass) sensors->processDelayQueue(FALSE);
}

// A red unit cube, unlit, in the middle of the orthographic test scene;
// referenced.
SoSeparator *
redCubeScene(SoBaseColor *& color)
{
  // The caller gets a plain pointer to the colour node, without a reference of its own; it stays
  // valid while the returned scene is held.
  color = new SoBaseColor;
  color->rgb.setValue(1.0f, 0.0f, 0.0f);
  // Without lighting the pixels carry the material colour itself, so 1.0 reads back as exactly
  // 255.
  SoLightModel * model = new SoLightModel;
  model->model = SoLightModel::BASE_COLOR;
  SoCube * cube = new SoCube;
  cube->width = cube->height = cube->depth = 1.0f;
  return orthographicScene({model, color, cube});
}

// Counts the redraws asked for, in a log shared with other sensors.
struct Redraws {
  // May stay null, and then the redraws are only counted.
  std::vector<std::string> * log = nullptr;
  int count = 0;
  static void run(void * data, SoSceneManager *)
  {
    Redraws * r = static_cast<Redraws *>(data);
    ++r->count;
    if (r->log) r->log->push_back("redraw");
  }
};

// The window is first cleared to green, which no background check expects, so a pixel that a
// render failed to clear would show up.
TEST(SceneManager, RendersItsSceneInItsViewportOverTheBackground)
{
  SbViewportRegion window(64, 64);
  SoOffscreenRenderer renderer(window);
  ASSERT_TRUE(renderer.makeCurrent());
  glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  SoBaseColor * color;
  SoSeparator * scene = redCubeScene(color);
  SoSceneManager manager;
  EXPECT_EQ(manager.getSceneGraph(), nullptr);
  manager.render(); // nothing to draw: only the clear
  SbViewportRegion rightHalf(64, 64);
  // The viewport covers x from 32 to 63. So x = 4 lies outside it, x = 60 is background near its
  // edge, and x = 48 (32 + 32 / 2) is its middle, where the cube is.
  rightHalf.setViewportPixels(32, 0, 32, 64);
  manager.setViewportRegion(rightHalf);
  manager.setBackgroundColor(SbColor(0.0f, 0.0f, 1.0f));
  manager.setSceneGraph(scene);
  // One reference is the test's own, the other the manager's; setting a null scene below brings
  // the count back to 1.
  EXPECT_EQ(scene->getRefCount(), 2);
  manager.render();
  EXPECT_EQ(manager.getGLRenderAction()->getViewportRegion(), rightHalf);

  // The first render cleared the whole window in black; the second only
  // its viewport, in the background colour with alpha 0.
  EXPECT_EQ(pixel(4, 4), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(pixel(60, 4), (Rgba{0, 0, 255, 0}));
  EXPECT_EQ(pixel(48, 32), (Rgba{255, 0, 0, 255}));
  // A scissor test left on would clip whatever is drawn next in this context.
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

  // Without clearing, what was drawn stays where the scene draws nothing.
  manager.setBackgroundColor(SbColor(1.0f, 1.0f, 1.0f));
  // Changing both colours tells the outcomes apart: white at (60, 4) would mean the window was
  // cleared after all, and red at (48, 32) that the cube was not drawn again.
  color->rgb.setValue(0.0f, 1.0f, 0.0f);
  manager.render(FALSE, TRUE);
  EXPECT_EQ(pixel(60, 4), (Rgba{0, 0, 255, 0}));
  EXPECT_EQ(pixel(48, 32), (Rgba{0, 255, 0, 255}));

  manager.setSceneGraph(nullptr);
  EXPECT_EQ(scene->getRefCount(), 1);
  scene->unref();
}

TEST(SceneManager, RendersThroughTheVirtualRenderAndTheActionItIsGiven)
{
  struct Recording : SoSceneManager {
    using SoSceneManager::render;
    // The override notes its arguments and then lets the base class do the work. It would hide the
    // shorter render() overloads by name, were it not for the using declaration.
    void render(SoGLRenderAction * action, const SbBool initMatrices, const SbBool clearWindow,
                const SbBool clearZ) override
    {
      calls.push_back({action, initMatrices, clearWindow, clearZ});
      SoSceneManager::render(action, initMatrices, clearWindow, clearZ);
    }
    struct Call {
      SoGLRenderAction * action;
      SbBool init, window, z;
    };
    std::vector<Call> calls;
  };
  SoOffscreenRenderer renderer(SbViewportRegion(16, 16));
  ASSERT_TRUE(renderer.makeCurrent());
  Recording manager;
  // The two flags stand for clearing the window and the depth buffer; the matrices flag is not
  // given and arrives as TRUE.
  manager.render(FALSE, TRUE);
  ASSERT_EQ(manager.calls.size(), 1u);
  EXPECT_EQ(manager.calls[0].action, manager.getGLRenderAction());
  EXPECT_TRUE(manager.calls[0].init);
  EXPECT_FALSE(manager.calls[0].window);
  EXPECT_TRUE(manager.calls[0].z);

  // A given action gets the manager's viewport; NULL brings back its own.
  SoGLRenderAction mine(SbViewportRegion(5, 5));
  // Fetched before the swap, so that the last check can tell the manager's own action from a newly
  // made one.
  SoGLRenderAction * own = manager.getGLRenderAction();
  manager.setViewportRegion(SbViewportRegion(16, 16));
  manager.setGLRenderAction(&mine);
  EXPECT_EQ(manager.getGLRenderAction(), &mine);
  EXPECT_EQ(mine.getViewportRegion(), SbViewportRegion(16, 16));
  manager.setGLRenderAction(nullptr);
  EXPECT_EQ(manager.getGLRenderAction(), own);
}

TEST(SceneManager, ABurstOfChangesAsksForOneRedrawAtItsPriority)
{
  std::vector<std::string> log;
  Redraws redraws;
  redraws.log = &log;
  SoBaseColor * color;
  SoSeparator * scene = redCubeScene(color);
  SoSceneManager manager;
  EXPECT_EQ(manager.getRedrawPriority(), 10000u);
  EXPECT_EQ(SoSceneManager::getDefaultRedrawPriority(), 10000u);
  manager.setSceneGraph(scene);
  manager.setRenderCallback(&Redraws::run, &redraws);
  EXPECT_TRUE(manager.isAutoRedraw());
  // Inactive, it asks for nothing.
  color->rgb.setValue(0.5f, 0.5f, 0.5f);
  // Draining here shows that nothing was queued, not merely that nothing has run yet.
  drainDelayQueue();
  EXPECT_EQ(redraws.count, 0);

  manager.activate();
  // Two field changes and a new child make three notifications, but the sensor is queued once, so
  // the log gets a single "redraw".
  color->rgb.setValue(0.0f, 0.0f, 1.0f);
  color->rgb.setValue(0.0f, 1.0f, 1.0f);
  scene->addChild(new SoCube);
  // A sensor of the default priority scheduled later still runs first.
  SoOneShotSensor earlier(
      [](void * data, SoSensor *) { static_cast<std::vector<std::string> *>(data)->push_back("earlier"); }, &log);
  // Lower numbers run first in the delay queue, so at 10000 the redraw waits until ordinary
  // sensors have made their changes.
  earlier.schedule();
  drainDelayQueue();
  EXPECT_EQ(log, (std::vector<std::string>{"earlier", "redraw"}));

  // Explicit requests merge in the same way: two calls raise the count from 1 to 2, not to 3.
  manager.scheduleRedraw();
  manager.scheduleRedraw();
  drainDelayQueue();
  EXPECT_EQ(redraws.count, 2);

  manager.deactivate();
  color->rgb.setValue(1.0f, 1.0f, 1.0f);
  // While the manager is inactive even an explicit request is dropped, so the count stays at 2.
  manager.scheduleRedraw();
  drainDelayQueue();
  EXPECT_EQ(redraws.count, 2);

  // A new scene is drawn, and only its changes ask for redraws.
  manager.activate();
  SoSeparator * other = orthographicScene({});
  manager.setSceneGraph(other);
  drainDelayQueue();
  EXPECT_EQ(redraws.count, 3);
  // The colour node belongs to the replaced scene, which lives on through the test's reference;
  // changing it must no longer reach the manager.
  color->rgb.setValue(0.0f, 0.0f, 0.0f);
  drainDelayQueue();
  EXPECT_EQ(redraws.count, 3);
  other->addChild(new SoCube);
  drainDelayQueue();
  EXPECT_EQ(redraws.count, 4);

  // At priority 0 the change itself redraws.
  manager.setRedrawPriority(0);
  // The queue is deliberately not drained before the check: the callback has to run inside
  // addChild() itself.
  other->addChild(new SoCube);
  EXPECT_EQ(redraws.count, 5);
  manager.setRedrawPriority(10000);

  // Without a callback there is nobody to ask for a redraw, so auto redraw reads as off although
  // the manager is still active.
  manager.setRenderCallback(nullptr);
  EXPECT_FALSE(manager.isAutoRedraw());
  other->addChild(new SoCube);
  drainDelayQueue();
  EXPECT_EQ(redraws.count, 5);
  other->unref();
  scene->unref();
}

TEST(SceneManager, ProcessEventReachesTheSceneAndKeepsGrabsFromEventToEvent)
{
  struct Seen {
    std::vector<SbVec3f> points;
    int events = 0;
  } seen;
  SoEventCallback * node = new SoEventCallback;
  node->addEventCallback(
      SoEvent::getClassTypeId(),
      [](void * data, SoEventCallback * cb) {
        Seen * s = static_cast<Seen *>(data);
        ++s->events;
        const SoEvent * event = cb->getEvent();
        if (SO_MOUSE_PRESS_EVENT(event, BUTTON1)) {
          // A press that misses the geometry stores no point, so the size check after the first
          // press also proves the pick hit.
          if (cb->getPickedPoint()) s->points.push_back(cb->getPickedPoint()->getPoint());
          // From here the node is offered each event ahead of the scene, until the release of the
          // button ends the grab.
          cb->grabEvents();
          cb->setHandled();
        }
        if (SO_MOUSE_RELEASE_EVENT(event, BUTTON1)) cb->releaseEvents();
      },
      &seen);
  SoBaseColor * color;
  SoSeparator * scene = redCubeScene(color);
  scene->insertChild(node, 1);
  SoSceneManager manager;
  const SoMouseButtonEvent press = mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 50, 50);
  // Without a scene nothing handles an event.
  EXPECT_FALSE(manager.processEvent(&press));
  // The viewport gives event positions their meaning: in 100 by 100 pixels, (50, 50) is the centre
  // and hits the cube.
  manager.setViewportRegion(SbViewportRegion(100, 100));
  manager.setSceneGraph(scene);
  EXPECT_TRUE(manager.processEvent(&press));
  ASSERT_EQ(seen.points.size(), 1u);
  // The cube is 1 deep around the origin, so its front face lies at z = 0.5.
  EXPECT_NEAR(seen.points[0][2], 0.5f, 1e-5f);
  // Grabbed: the node gets the motion first, then in the scene.
  const SoLocation2Event motion = locationEvent(90, 90);
  EXPECT_FALSE(manager.processEvent(&motion));
  // The press counted once. The motion counts twice, because the grabbing node does not mark it
  // handled and the scene is then traversed as well: 1 + 2 = 3.
  EXPECT_EQ(seen.events, 3);
  const SoMouseButtonEvent release = mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::UP, 90, 90);
  manager.processEvent(&release);
  // The release also arrives twice, first through the grab it ends and then through the scene: 3 +
  // 2 = 5. With the grab gone, the next motion adds just one.
  EXPECT_EQ(seen.events, 5);
  manager.processEvent(&motion);
  EXPECT_EQ(seen.events, 6);
  scene->unref();
}

} // namespace
