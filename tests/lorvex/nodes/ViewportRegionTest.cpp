/*
 * Drives a ViewportRegion node through callback, render, pick and bounding box actions and checks
 * the viewport, pixels, hits and box that come out. The fixture places the region first under a
 * root and a callback probe after it; the probe copies the viewport region element into the
 * fixture, so a test sets fields, traverses and reads that copy. Rectangle tests use a callback
 * action in an 800 x 400 window and need no pixels, while the clearing tests render into the GL
 * window and read it back.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/nodes/ViewportRegion.h>

#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/nodes/SoAnnotation.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/GLSceneTest.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The tolerance is absolute. For pixel values in the hundreds, where neighbouring floats are more
// than 1e-5 apart, it amounts to equality.
bool
near2(const SbVec2f & a, const SbVec2f & b)
{
  return std::fabs(a[0] - b[0]) < 1e-5f && std::fabs(a[1] - b[1]) < 1e-5f;
}

class SubViewport : public GLSceneTest {
protected:
  void SetUp() override
  {
    GLSceneTest::SetUp();
    lorvex_init();
    root = new SoSeparator;
    root->ref();
    region = new ViewportRegion;
    root->addChild(region);
    SoCallback * probe = new SoCallback;
    // The lambda captures nothing, so it converts to a plain callback function, and the fixture
    // travels as user data. It runs for whichever action passes, so seen holds the state of the
    // latest traversal.
    probe->setCallback([](void * data, SoAction * action) {
      static_cast<SubViewport *>(data)->seen = SoViewportRegionElement::get(action->getState());
    }, this);
    root->addChild(probe);
  }
  // The root holds the references to its children, so this also ends the life of the region; the
  // region pointer is not to be used afterwards.
  void TearDown() override { root->unref(); }

  // The viewport the nodes after the region see in a window of 800 x 400.
  SbViewportRegion traverse()
  {
    SoCallbackAction action(SbViewportRegion(800, 400));
    action.apply(root);
    return seen;
  }

  SoSeparator * root = nullptr;
  ViewportRegion * region = nullptr;
  SbViewportRegion seen;
};

TEST_F(SubViewport, RectangleFromNormalisedValuesKeptInsideTheWindow)
{
  struct Case {
    // wantOrigin and wantSize describe the viewport that results, writtenOrigin the value left in
    // the origin field. They part company only when mirrored.
    const char * what;
    SbVec2f origin, size;
    bool clampSize, flipX;
    SbVec2f wantOrigin, wantSize, writtenOrigin;
  };
  // With origin 1 and size 0.15 the sum 1.15 passes the window edge: without clampSize the origin
  // moves back to 1 - 0.15 = 0.85, with it the size shrinks to 0 and the origin stays. Mirroring
  // 0.1 and 0.2 gives 1 - 0.1 - 0.2 = 0.7 for the viewport, while the field keeps 0.1.
  const Case cases[] = {
      {"default", {0, 0}, {1, 1}, false, false, {0, 0}, {1, 1}, {0, 0}},
      {"overflow moves the origin", {1, 0}, {0.15f, 0.15f}, false, false, {0.85f, 0}, {0.15f, 0.15f}, {0.85f, 0}},
      {"overflow shrinks the size", {1, 0}, {0.15f, 0.15f}, true, false, {1, 0}, {0, 0.15f}, {1, 0}},
      {"origin beyond the window", {1.2f, 0}, {0.15f, 0.15f}, true, false, {1.2f, 0}, {0, 0.15f}, {1.2f, 0}},
      {"size clamped to the window", {0, 0}, {1.5f, 2}, false, false, {0, 0}, {1, 1}, {0, 0}},
      {"negative origin", {-0.2f, 0.5f}, {0.5f, 0.5f}, false, false, {0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}},
      {"mirrored", {0.1f, 0}, {0.2f, 0.3f}, false, true, {0.7f, 0}, {0.2f, 0.3f}, {0.1f, 0}},
  };
  // One region serves all cases, and traversal writes to its origin, so each case sets all four
  // fields anew.
  for (const Case & c : cases) {
    SCOPED_TRACE(c.what);
    region->origin = c.origin;
    region->size = c.size;
    region->clampSize = c.clampSize;
    region->flipX = c.flipX;
    const SbViewportRegion vp = traverse();
    // The region's own normalised values, before the pixel rounding.
    EXPECT_TRUE(near2(region->origin.getValue(), c.writtenOrigin)) << region->origin.getValue()[0];
    // The pixel field receives the unrounded product, such as 0.85 * 800 = 680.
    EXPECT_TRUE(near2(region->pixelOrigin.getValue(), SbVec2f(c.writtenOrigin[0] * 800, c.writtenOrigin[1] * 400)));
    EXPECT_EQ(vp.getWindowSize(), SbVec2s(800, 400));
    EXPECT_NEAR(vp.getViewportSizePixels()[0], c.wantSize[0] * 800, 1.0f);
    EXPECT_NEAR(vp.getViewportSizePixels()[1], c.wantSize[1] * 400, 1.0f);
    // For the cases of zero width the horizontal origin is not compared, since wantOrigin may lie
    // outside the window, as 1.2 * 800 = 960 does.
    if (c.wantSize[0] > 0) {
      EXPECT_NEAR(vp.getViewportOriginPixels()[0], c.wantOrigin[0] * 800, 1.0f);
    }
    EXPECT_NEAR(vp.getViewportOriginPixels()[1], c.wantOrigin[1] * 400, 1.0f);
    EXPECT_GE(vp.getViewportSize()[0], 0.0f);
  }
}

TEST_F(SubViewport, WhicheverFieldOfAPairChangedLastRules)
{
  // 200 / 800 and 100 / 400 both give 0.25; the later change of size then outranks pixelSize.
  region->pixelSize.setValue(200, 100);
  SbViewportRegion vp = traverse();
  EXPECT_TRUE(near2(vp.getViewportSize(), SbVec2f(0.25f, 0.25f)));
  region->size.setValue(0.5f, 0.5f);
  vp = traverse();
  EXPECT_TRUE(near2(vp.getViewportSize(), SbVec2f(0.5f, 0.5f)));

  region->pixelOrigin.setValue(400, 100);
  region->pixelSize.setValue(80, 40);
  // The first run writes 400 / 800 = 0.5 and 100 / 400 = 0.25 into origin. A second run is needed
  // to show that this write does not count as a newer change.
  for (int run = 0; run < 2; ++run) {
    // The write-back of the origin does not switch back to normalised values.
    vp = traverse();
    EXPECT_EQ(vp.getViewportOriginPixels(), SbVec2s(400, 100));
    EXPECT_EQ(vp.getViewportSizePixels(), SbVec2s(80, 40));
  }
  EXPECT_TRUE(near2(region->origin.getValue(), SbVec2f(0.5f, 0.25f)));
}

// A red clear of the right half in a black window: the left half stays as
// it was, and GL's scissor state and clear colour come back.
TEST_F(SubViewport, ClearsInsideTheRectangleOnlyAndRestoresGLState)
{
  region->origin.setValue(0.5f, 0.0f);
  region->size.setValue(0.5f, 1.0f);
  region->clearColorBuffer = TRUE;
  region->clearDepthBuffer = TRUE;
  region->clearColor.setValue(1, 0, 0);

  // The blue fill comes before the scissor test is enabled, because glClear obeys the scissor box
  // and would otherwise fill only that box.
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 2, 60, 61);
  // A third colour, whose green of 0.5 occurs in neither the blue fill nor the red clear, so a
  // clear colour left behind by the region would show.
  glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
  SoGLRenderAction render(SbViewportRegion(SIZE, SIZE));
  render.apply(root);

  GLint box[4];
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  EXPECT_EQ(box[0], 1);
  EXPECT_EQ(box[1], 2);
  EXPECT_EQ(box[2], 60);
  EXPECT_EQ(box[3], 61);
  GLfloat colour[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
  EXPECT_FLOAT_EQ(colour[1], 0.5f);
  glDisable(GL_SCISSOR_TEST);

  EXPECT_EQ(gl.pixel(SIZE - 10, SIZE / 2), GLTestPixel({255, 0, 0, 0}));
  EXPECT_EQ(gl.pixel(10, SIZE / 2), GLTestPixel({0, 0, 255, 255}));
}

TEST_F(SubViewport, DelayedPassesClearNothing)
{
  SoAnnotation * delayed = new SoAnnotation;
  // The annotation takes its reference before the root gives up its own; in the reverse order the
  // region would be destroyed in between.
  delayed->addChild(region);
  root->replaceChild(region, delayed);
  region->clearColorBuffer = TRUE;
  region->clearColor.setValue(1, 0, 0);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  SoGLRenderAction render(SbViewportRegion(SIZE, SIZE));
  render.apply(root);
  EXPECT_EQ(gl.pixel(SIZE / 2, SIZE / 2), GLTestPixel({0, 0, 255, 255}));
}

TEST_F(SubViewport, PicksAreMappedToTheRectangleAndBoxesIgnoreIt)
{
  region->origin.setValue(0.5f, 0.0f);
  region->size.setValue(0.5f, 1.0f);
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->position.setValue(0, 0, 10);
  camera->height = 4.0f;
  root->addChild(camera);
  root->addChild(new SoCube);

  SoRayPickAction pick(SbViewportRegion(SIZE, SIZE));
  // Three quarters across is the centre of the right half, so the ray runs down the camera's axis
  // and meets the cube's front face at z = 1. One quarter across lies outside the rectangle and
  // must hit nothing.
  pick.setPoint(SbVec2s(SIZE * 3 / 4, SIZE / 2));
  pick.apply(root);
  ASSERT_NE(pick.getPickedPoint(), nullptr);
  EXPECT_TRUE(nearVec3(pick.getPickedPoint()->getPoint(), SbVec3f(0, 0, 1), 0.1f));
  pick.setPoint(SbVec2s(SIZE / 4, SIZE / 2));
  pick.apply(root);
  EXPECT_EQ(pick.getPickedPoint(), nullptr);

  SoGetBoundingBoxAction bbox(SbViewportRegion(SIZE, SIZE));
  bbox.apply(root);
  EXPECT_TRUE(nearVec3(bbox.getBoundingBox().getMax(), SbVec3f(1, 1, 1), 1e-6f));
}

} // namespace
