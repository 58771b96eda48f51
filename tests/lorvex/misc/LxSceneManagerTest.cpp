/*
 * Renders small cube and sphere scenes through an LxSceneManager and judges the result by the
 * pixels read back from a GL context. The fixture owns context and manager: draw() sets the scene,
 * renders and returns the frame, while centre() reads one pixel of whatever was drawn last. Most
 * checks count pixels by colour, so the limits depend on the 64 by 64 size, the white shape and a
 * black background where no other is set. Tests reference a scene before they hand it over, so it
 * outlives the manager's hold on it and can be drawn again.
 */
#include <lorvex/misc/SceneManager.h>

#include <Inventor/SoDB.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/nodes/SoTexture2.h>
#include <lorvex/Lorvex.h>

#include "support/GLTestContext.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Edge of the square context and viewport in pixels. The pixel limits in the tests were chosen for
// this size, so a change here means going through them again.
const int SIZE = 64;

// A lit white cube, turned so that it shows three faces and, drawn as
// lines, edges behind them; an optional node goes in front of the cube.
SoSeparator *
cubeScene(SoNode * before = nullptr, SoNode * shape = nullptr)
{
  // Returned without a reference, so the caller must ref it before a manager does. The camera has
  // to stay child 0, as the camera test looks it up by that index.
  SoSeparator * root = new SoSeparator;
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  camera->position.setValue(0.0f, 0.0f, 6.0f);
  // The cube's corners lie at most 1.73 from its centre, so seen from 6 away they fall between
  // depths 4.27 and 7.73, well inside 1 to 20.
  camera->nearDistance = 1.0f;
  camera->farDistance = 20.0f;
  root->addChild(camera);
  root->addChild(new SoDirectionalLight);
  SoRotation * turn = new SoRotation;
  turn->rotation.setValue(SbRotation(SbVec3f(1, 0, 0), 0.5f) * SbRotation(SbVec3f(0, 1, 0), 0.6f));
  root->addChild(turn);
  // Placed after the turn and ahead of the shape, because a property node affects only what is
  // traversed after it.
  if (before) root->addChild(before);
  root->addChild(shape ? shape : new SoCube);
  return root;
}

class SceneManager : public ::testing::Test {
protected:
  // Declared before the manager, so the context is made first and destroyed last.
  GLTestContext gl{SIZE, SIZE};
  LxSceneManager manager;

  void SetUp() override
  {
    lorvex_init();
    // A fatal failure in SetUp makes the framework skip the test body, so nothing is drawn without
    // a context.
    ASSERT_TRUE(gl.isValid());
    manager.setViewportRegion(SbViewportRegion(SIZE, SIZE));
  }
  // Lets go of the scene while the GL context still exists.
  void TearDown() override { manager.setSceneGraph(nullptr); }

  std::vector<GLTestPixel> draw(SoNode * scene)
  {
    manager.setSceneGraph(scene);
    manager.render();
    return gl.pixels();
  }
  static int count(const std::vector<GLTestPixel> & image, const std::function<bool(const GLTestPixel &)> & test)
  {
    int n = 0;
    for (const GLTestPixel & p : image) n += test(p) ? 1 : 0;
    return n;
  }
  // Ignores alpha and counts any colour but black, so it tells shape from background only where
  // the background is black.
  static bool lit(const GLTestPixel & p) { return p.r || p.g || p.b; }
  // Reads the context, not a saved image: after a second draw it no longer describes the first.
  GLTestPixel centre() const { return gl.pixel(SIZE / 2, SIZE / 2); }
};

TEST_F(SceneManager, NewManagerDrawsAsTheBaseManager)
{
  EXPECT_EQ(manager.getRenderMode(), LxSceneManager::AS_IS);
  EXPECT_EQ(manager.getStereoMode(), LxSceneManager::MONO);
  EXPECT_TRUE(manager.isTexturesEnabled());
  EXPECT_FLOAT_EQ(manager.getStereoOffset(), 0.1f);
  EXPECT_EQ(manager.getWireframeOverlayColor(), SbColor(1, 0, 0));

  SoSeparator * scene = cubeScene();
  scene->ref();
  const std::vector<GLTestPixel> ours = draw(scene);
  SoSceneManager base;
  base.setViewportRegion(SbViewportRegion(SIZE, SIZE));
  base.setSceneGraph(scene);
  base.render();
  // Same scene, size and context for both managers, so the images must agree pixel by pixel.
  EXPECT_EQ(ours, gl.pixels());
  // Guards against two equal but blank images: more than 409 of the 4096 pixels must be lit.
  EXPECT_GT(count(ours, lit), SIZE * SIZE / 10);
  base.setSceneGraph(nullptr);
  scene->unref();
}

// The cube's centre lies inside a face: lines and points leave it dark, the
// shaded modes light it.
TEST_F(SceneManager, RenderModesDrawTheCubeAsTheirStyle)
{
  SoSeparator * scene = cubeScene();
  scene->ref();
  // Drawn before any mode is set, this is the shaded cube's area and gives the line modes their
  // upper limit.
  const int filled = count(draw(scene), lit);

  // Both pixel limits are inclusive.
  struct Case {
    LxSceneManager::RenderMode mode;
    bool centreLit;
    int minLit, maxLit;
  };
  // Line drawings may cover at most half of the shaded area. Hidden line gets a lower minimum than
  // wireframe, as the edges behind the faces are missing from it.
  const Case cases[] = {
    {LxSceneManager::WIREFRAME, false, 40, filled / 2},
    {LxSceneManager::POINTS, false, 3, 40},
    {LxSceneManager::HIDDEN_LINE, false, 30, filled / 2},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.mode);
    manager.setRenderMode(c.mode);
    const std::vector<GLTestPixel> image = draw(scene);
    EXPECT_EQ(lit(centre()), c.centreLit) << centre();
    const int n = count(image, lit);
    EXPECT_GE(n, c.minLit);
    EXPECT_LE(n, c.maxLit);
    // Unlit: whatever is drawn has the cube's base colour, white.
    EXPECT_EQ(count(image, [](const GLTestPixel & p) { return lit(p) && !(p.r == p.g && p.g == p.b); }), 0);
  }
  scene->unref();
}

TEST_F(SceneManager, HiddenLineHidesTheBackEdgesThatWireframeShows)
{
  SoSeparator * scene = cubeScene();
  scene->ref();
  manager.setRenderMode(LxSceneManager::WIREFRAME);
  const std::vector<GLTestPixel> wire = draw(scene);
  manager.setRenderMode(LxSceneManager::HIDDEN_LINE);
  // A background without red lets a red value above 0 mark a line pixel below, where lit() would
  // count the background too.
  manager.setBackgroundColor(SbColor(0, 0, 0.5f));
  // Yellow is left in the buffer on purpose: if the manager did not clear, its red would show up
  // as line pixels and in the corner.
  glClearColor(1, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const std::vector<GLTestPixel> hidden = draw(scene);
  int onlyInWire = 0;
  for (size_t i = 0; i < wire.size(); ++i) {
    EXPECT_FALSE(hidden[i].r > 0 && !lit(wire[i])) << "a line pixel wireframe lacks";
    // A pixel lit in wireframe that shows plain background here belongs to a hidden edge. The blue
    // of 0.5 reads back as 128, from 127.5 rounded up, and the clear leaves alpha 0.
    if (lit(wire[i]) && hidden[i] == (GLTestPixel{0, 0, 128, 0})) ++onlyInWire;
  }
  EXPECT_GT(onlyInWire, 10);
  // Cleared to the background first, not the yellow left before.
  EXPECT_EQ(gl.pixel(0, 0), (GLTestPixel{0, 0, 128, 0}));
  scene->unref();
}

TEST_F(SceneManager, OverridesWinOverTheScenesOwnDrawStyle)
{
  SoDrawStyle * style = new SoDrawStyle;
  // On its own this node would fill the cube and light the centre, so a dark centre shows that the
  // manager's wireframe style won.
  style->style = SoDrawStyle::FILLED;
  SoSeparator * scene = cubeScene(style);
  scene->ref();
  manager.setRenderMode(LxSceneManager::WIREFRAME);
  draw(scene);
  EXPECT_FALSE(lit(centre()));
  scene->unref();
}

TEST_F(SceneManager, WireframeOverlayShadesAndOutlinesInTheOverlayColour)
{
  SoSeparator * scene = cubeScene();
  scene->ref();
  manager.setRenderMode(LxSceneManager::WIREFRAME_OVERLAY);
  const std::vector<GLTestPixel> red = draw(scene);
  EXPECT_TRUE(lit(centre()));
  EXPECT_EQ(centre().r, centre().g) << "the face stays shaded white";
  // Needs full red with no green or blue. The shaded white faces have equal channels and never
  // match, so this counts overlay lines alone.
  const auto pureRed = [](const GLTestPixel & p) { return p.r == 255 && p.g == 0 && p.b == 0; };
  EXPECT_GT(count(red, pureRed), 40);

  manager.setWireframeOverlayColor(SbColor(0, 1, 0));
  const std::vector<GLTestPixel> green = draw(scene);
  // The new colour must replace the old one in the very next frame, with no red line left over.
  EXPECT_EQ(count(green, pureRed), 0);
  EXPECT_GT(count(green, [](const GLTestPixel & p) { return p.g == 255 && p.r == 0 && p.b == 0; }), 40);
  scene->unref();
}

TEST_F(SceneManager, BoundingBoxModeDrawsTheBoxOfASphere)
{
  SoSeparator * scene = cubeScene(nullptr, new SoSphere);
  scene->ref();
  // Drawn in the default mode, as the reference outline for the box.
  const std::vector<GLTestPixel> sphere = draw(scene);
  manager.setRenderMode(LxSceneManager::BOUNDING_BOX);
  const std::vector<GLTestPixel> box = draw(scene);
  int cornersOnly = 0;
  for (size_t i = 0; i < box.size(); ++i) {
    // Every sphere pixel must be covered, which also demands a filled box: a bare outline would
    // leave the sphere's middle dark.
    EXPECT_FALSE(lit(sphere[i]) && !lit(box[i])) << "the box holds the sphere";
    if (lit(box[i]) && !lit(sphere[i])) ++cornersOnly;
  }
  EXPECT_GT(cornersOnly, 20);
  scene->unref();
}

TEST_F(SceneManager, TexturesOffDrawTexturedShapesUntextured)
{
  SoTexture2 * texture = new SoTexture2;
  // Four texels of three bytes, all red. The texture takes green and blue out of the white
  // shading, so green at the centre tells whether it was applied.
  const unsigned char red[] = {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0};
  texture->image.setValue(SbVec2s(2, 2), 3, red);
  SoSeparator * scene = cubeScene(texture);
  scene->ref();
  for (LxSceneManager::RenderMode mode : {LxSceneManager::AS_IS, LxSceneManager::WIREFRAME_OVERLAY}) {
    SCOPED_TRACE(mode);
    manager.setRenderMode(mode);
    // Has to be switched on again here, since the previous pass of the loop ends with textures
    // off.
    manager.setTexturesEnabled(TRUE);
    draw(scene);
    EXPECT_GT(centre().r, 0);
    EXPECT_EQ(centre().g, 0);
    manager.setTexturesEnabled(FALSE);
    draw(scene);
    EXPECT_GT(centre().g, 0);
    EXPECT_EQ(centre().r, centre().g);
  }
  scene->unref();
}

// The manager's elements are set outside the scene's caches: the texture
// switch must still reach a render cache built before it.
TEST_F(SceneManager, TextureSwitchReachesACachedScene)
{
  SoTexture2 * texture = new SoTexture2;
  const unsigned char red[] = {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0};
  texture->image.setValue(SbVec2s(2, 2), 3, red);
  SoSeparator * scene = cubeScene(texture);
  scene->ref();
  scene->renderCaching = SoSeparator::ON;
  // Repeated draws give the separator the chance to build its render cache and to draw from it
  // before the switch changes.
  for (int i = 0; i < 3; ++i) draw(scene);
  EXPECT_EQ(centre().g, 0);
  manager.setTexturesEnabled(FALSE);
  draw(scene);
  // A cache replayed without regard to the switch would still be red, with green at 0.
  EXPECT_GT(centre().g, 0);
  manager.setTexturesEnabled(TRUE);
  draw(scene);
  EXPECT_EQ(centre().g, 0);
  scene->unref();
}

TEST_F(SceneManager, AnaglyphPutsEachEyeIntoItsChannels)
{
  SoSeparator * scene = cubeScene();
  scene->ref();
  struct Case {
    LxSceneManager::StereoMode mode;
    bool greenInRight;
  };
  for (const Case c : {Case{LxSceneManager::RED_CYAN, true}, Case{LxSceneManager::RED_BLUE, false}}) {
    SCOPED_TRACE(c.mode);
    manager.setStereoMode(c.mode);
    // Moves the two eyes far apart, so that the two images of the cube overlap only in part and
    // leave pixels that belong to one eye alone.
    manager.setStereoOffset(0.6f);
    const std::vector<GLTestPixel> image = draw(scene);
    // Red without blue is covered by the left eye's image only; blue without red, below, by the
    // right eye's.
    const int leftOnly = count(image, [](const GLTestPixel & p) { return p.r > 0 && p.b == 0; });
    const int rightOnly = count(image, [](const GLTestPixel & p) { return p.r == 0 && p.b > 0; });
    EXPECT_GT(leftOnly, 10);
    EXPECT_GT(rightOnly, 10);
    // With RED_CYAN the right eye writes green and blue together, so they match in every pixel.
    // With RED_BLUE nobody writes green and it stays 0.
    if (c.greenInRight)
      EXPECT_EQ(count(image, [](const GLTestPixel & p) { return p.g != p.b; }), 0);
    else
      EXPECT_EQ(count(image, [](const GLTestPixel & p) { return p.g != 0; }), 0);

    GLboolean mask[4];
    // The colour mask must be open again after the frame, or later clears and draws in this
    // context would lose channels.
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]);
    // The camera belongs to the scene, so it must not be left set to one eye.
    EXPECT_EQ(manager.getCamera()->getStereoMode(), SoCamera::MONOSCOPIC);
  }
  scene->unref();
}

TEST_F(SceneManager, HiddenLineInsideAnEyeKeepsToThatEyesChannels)
{
  SoSeparator * scene = cubeScene();
  scene->ref();
  manager.setStereoMode(LxSceneManager::RED_BLUE);
  manager.setRenderMode(LxSceneManager::HIDDEN_LINE);
  const std::vector<GLTestPixel> image = draw(scene);
  EXPECT_GT(count(image, lit), 30);
  // Guards the mask inside an eye's pass: a hidden-line step that opened all channels again would
  // let the white lines into green.
  EXPECT_EQ(count(image, [](const GLTestPixel & p) { return p.g != 0; }), 0);
  scene->unref();
}

TEST_F(SceneManager, StereoWithoutACameraDrawsNothing)
{
  SoSeparator * scene = new SoSeparator;
  scene->ref();
  scene->addChild(new SoCube);
  manager.setStereoMode(LxSceneManager::RED_CYAN);
  // Green fills the buffer beforehand, and each pixel must keep it: with no camera the manager
  // must not even clear.
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const std::vector<GLTestPixel> image = draw(scene);
  EXPECT_EQ(count(image, [](const GLTestPixel & p) { return p != GLTestPixel{0, 255, 0, 255}; }), 0);
  scene->unref();
}

TEST_F(SceneManager, ReservedStereoValuesDrawAsMono)
{
  SoSeparator * scene = cubeScene();
  scene->ref();
  const std::vector<GLTestPixel> mono = draw(scene);
  // Values beyond the named modes are forced in by a cast, and must give exactly the mono frame
  // drawn just before.
  for (int value : {3, 4, 5}) {
    manager.setStereoMode(static_cast<LxSceneManager::StereoMode>(value));
    EXPECT_EQ(draw(scene), mono) << value;
  }
  scene->unref();
}

TEST_F(SceneManager, SetCameraTwiceWithTheHeldCameraKeepsIt)
{
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  manager.setCamera(camera);
  // The manager holds the camera's only reference. Releasing the held camera before referencing
  // the new one would destroy it here, as both are the same node.
  manager.setCamera(camera);
  EXPECT_EQ(manager.getCamera(), camera);
  EXPECT_EQ(camera->getRefCount(), 1);

  // A set camera is used ahead of the scene's own.
  SoSeparator * scene = cubeScene();
  scene->ref();
  manager.setSceneGraph(scene);
  EXPECT_EQ(manager.getCamera(), camera);
  // Drops the last reference to the set camera, so the pointer must not be used after this. The
  // manager falls back to the scene's own camera.
  manager.setCamera(nullptr);
  EXPECT_EQ(manager.getCamera(), scene->getChild(0));
  scene->unref();
}

} // namespace
