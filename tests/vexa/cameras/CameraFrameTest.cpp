#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/GLSceneTest.h"

#include <string>

namespace {

// A camera twice as wide as high in the square test viewport: cropped to
// the middle 64 x 32 pixels, rows 16 to 47.
class CameraFrame : public GLSceneTest {
protected:
  void renderWith(SoCamera::ViewportMapping mapping)
  {
    SoSeparator * root = new SoSeparator;
    root->ref();
    SoPerspectiveCamera * camera = new SoPerspectiveCamera;
    camera->aspectRatio = 2.0f;
    camera->viewportMapping = mapping;
    root->addChild(camera);
    root->addChild(probe.node);
    render(root);
    root->unref();
  }

  bool isGrey(int x, int y) const
  {
    const GLTestPixel p = gl.pixel(x, y);
    return p.r > 100 && p.r < 155 && p.g == p.r && p.b == p.r;
  }
  bool isBlack(int x, int y) const { return gl.pixel(x, y) == GLTestPixel{0, 0, 0, 255}; }

  // What GL holds for what follows the camera.
  GLint viewport[4] = {};
  GLboolean depthTest = GL_FALSE;
  Probe probe{[this](SoAction * action) {
    if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
    glGetIntegerv(GL_VIEWPORT, viewport);
    depthTest = glIsEnabled(GL_DEPTH_TEST);
  }};
};

TEST_F(CameraFrame, FillFrameGreysWhatTheCroppedViewLeavesAndLineFrameOutlinesIt)
{
  renderWith(SoCamera::CROP_VIEWPORT_FILL_FRAME);
  EXPECT_TRUE(isGrey(32, 5));
  EXPECT_TRUE(isGrey(32, 60));
  EXPECT_TRUE(isBlack(32, 32));
  EXPECT_TRUE(isBlack(32, 16));
  // The scene goes on in the cropped viewport with the state it had.
  EXPECT_EQ((std::vector<GLint>(viewport, viewport + 4)), (std::vector<GLint>{0, 16, 64, 32}));
  EXPECT_EQ(depthTest, GL_TRUE);

  renderWith(SoCamera::CROP_VIEWPORT_LINE_FRAME);
  EXPECT_TRUE(isGrey(32, 15));
  EXPECT_TRUE(isGrey(32, 48));
  EXPECT_TRUE(isBlack(32, 5));
  EXPECT_TRUE(isBlack(32, 32));
  EXPECT_EQ(depthTest, GL_TRUE);

  // Without a frame nothing is drawn.
  renderWith(SoCamera::CROP_VIEWPORT_NO_FRAME);
  EXPECT_TRUE(isBlack(32, 5));
  EXPECT_TRUE(isBlack(32, 15));
  EXPECT_EQ((std::vector<GLint>(viewport, viewport + 4)), (std::vector<GLint>{0, 16, 64, 32}));
}

} // namespace
