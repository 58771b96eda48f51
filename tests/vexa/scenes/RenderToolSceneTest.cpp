/*
 * Runs the command line renderer in process on example and generated scenes, reads back the centre
 * pixel of the PNG it writes, and checks addHeadlight directly on small graphs. In the tool tests
 * a TempDirectory holds the picture, runTool has to return 0, and centreOf decodes the file while
 * the directory still exists. The headlight tests render nothing: they compare the root's children
 * before and after the call.
 */
#include <lorvex-render/LorvexRender.h>

#include <Inventor/misc/SoImageWriter.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoSpotLight.h>

#include "SceneTestSupport.h"
#include "support/MathAssertions.h"
#include "support/TempDirectory.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

const float QUARTER = static_cast<float>(M_PI / 2);

// Runs the tool quietly; answers its exit code.
int
runTool(const std::vector<std::string> & arguments)
{
  // The first entry takes the place of the program name, as in main. The other pointers borrow
  // from arguments, which outlives the call.
  std::vector<const char *> argv{"lorvex-render"};
  for (const std::string & argument : arguments) argv.push_back(argument.c_str());
  // Files from std::tmpfile are deleted when closed, so whatever the tool prints is dropped.
  FILE * out = std::tmpfile();
  FILE * err = std::tmpfile();
  const int code = lorvexRender(static_cast<int>(argv.size()), argv.data(), out, err);
  std::fclose(out);
  std::fclose(err);
  return code;
}

// The centre pixel of a PNG the tool wrote.
Rgb
centreOf(const std::string & png)
{
  std::vector<unsigned char> pixels;
  int width = 0, height = 0, components = 0;
  // With fewer than three components, at[1] and at[2] below would not belong to the same pixel.
  // The failure recorded here does not stop the caller, which goes on with -1, a value no byte can
  // have.
  if (!SoImageWriter::readPNG(png.c_str(), pixels, width, height, components) || components < 3) {
    ADD_FAILURE() << "cannot read " << png;
    return Rgb{-1, -1, -1};
  }
  // For a 96 x 64 picture with 3 components this is pixel 32 * 96 + 48 = 3120, so byte 9360.
  const unsigned char * at = &pixels[(static_cast<size_t>(height / 2) * width + width / 2) * components];
  return Rgb{at[0], at[1], at[2]};
}

TEST(RenderTool, TheExampleSceneRendersToAPngWithTheSceneInTheMiddle)
{
  TempDirectory directory("vexa-scenes");
  const std::string picture = directory.path() + "/lit-cube.png";
  const std::string example = std::string(LORVEX_SOURCE_DIR) + "/examples/lit-cube.iv";
  ASSERT_EQ(runTool({example, "-o", picture, "--size", "96x64", "--background", "0.1,0.2,0.3"}), 0);
  const Rgb middle = centreOf(picture);
  // The --background values equal SceneTest::BACKGROUND, in bytes (26, 51, 77). A centre that
  // differs by more than 10 in some channel must have been drawn by the scene.
  EXPECT_FALSE(nearRgb(middle, rgbOf(SceneTest::BACKGROUND), 10)) << middle;
}

// The VRML97 example is seen from its "Front" viewpoint, which looks down a
// little at the red box in the middle of the table.
TEST(RenderTool, TheViewpointExampleIsSeenFromItsFirstViewpoint)
{
  TempDirectory directory("vexa-scenes");
  const std::string picture = directory.path() + "/viewpoints.png";
  const std::string example = std::string(LORVEX_SOURCE_DIR) + "/examples/viewpoints.wrl";
  ASSERT_EQ(runTool({example, "-o", picture, "--size", "96x64"}), 0);
  const Rgb middle = centreOf(picture);
  EXPECT_GT(middle.r, 150) << middle;
  EXPECT_LT(middle.g, 80) << middle;
  EXPECT_LT(middle.b, 80) << middle;
}

TEST(RenderTool, ASceneWithoutLightIsLitByTheHeadlight)
{
  TempDirectory directory("vexa-scenes");
  const std::string scene = directory.path() + "/unlit.iv";
  const std::string picture = directory.path() + "/unlit.png";
  // The temporary stream ends with this statement, which flushes and closes the file before the
  // tool opens it.
  std::ofstream(scene) << "#Inventor V2.1 ascii\nSeparator { Material { diffuseColor 1 1 1 } Cube { } }\n";
  ASSERT_EQ(runTool({scene, "-o", picture, "--size", "32x32"}), 0);
  // Without a light only the ambient term (about 10 of 255) would show.
  const Rgb middle = centreOf(picture);
  EXPECT_GT(middle.r, 200) << middle;
}

// Children are traversed in order, so a transform given as above applies to the camera as well as
// to the cube. Either argument may be null and is then left out. The root comes back unreferenced;
// the caller has to ref it.
SoSeparator *
withCamera(SoNode * above, SoCamera * camera)
{
  SoSeparator * root = new SoSeparator;
  if (above) root->addChild(above);
  if (camera) root->addChild(camera);
  root->addChild(new SoCube);
  return root;
}

SoRotation *
rotation(const SbVec3f & axis, float angle)
{
  SoRotation * node = new SoRotation;
  node->rotation.setValue(axis, angle);
  return node;
}

TEST(Headlight, ShinesWhereTheFirstCameraLooks)
{
  SoPerspectiveCamera * turned = new SoPerspectiveCamera;
  turned->orientation.setValue(SbVec3f(0, 1, 0), QUARTER);
  // An unturned camera looks along (0, 0, -1). A quarter turn about y carries that to (-1, 0, 0),
  // and one about x to (0, 1, 0), so both the camera's own orientation and the transforms before
  // it must count.
  const struct {
    const char * name;
    SoSeparator * root;
    SbVec3f direction;
  } cases[] = {
      {"no camera", withCamera(nullptr, nullptr), SbVec3f(0, 0, -1)},
      {"default camera", withCamera(nullptr, new SoPerspectiveCamera), SbVec3f(0, 0, -1)},
      {"turned camera", withCamera(nullptr, turned), SbVec3f(-1, 0, 0)},
      {"camera under a rotation", withCamera(rotation(SbVec3f(1, 0, 0), QUARTER), new SoPerspectiveCamera),
       SbVec3f(0, 1, 0)},
  };
  for (const auto & c : cases) {
    // New nodes have a reference count of zero, so the root is held before other code works on it;
    // the unref below then deletes the graph.
    c.root->ref();
    const int before = c.root->getNumChildren();
    addHeadlight(c.root);
    ASSERT_EQ(c.root->getNumChildren(), before + 1) << c.name;
    // A light reaches only what is traversed after it, so it has to be the first child.
    SoNode * first = c.root->getChild(0);
    ASSERT_EQ(first->getTypeId(), SoDirectionalLight::getClassTypeId()) << c.name;
    EXPECT_TRUE(nearVec3(static_cast<SoDirectionalLight *>(first)->direction.getValue(), c.direction)) << c.name;
    c.root->unref();
  }
}

TEST(Headlight, IsNotAddedWhenTheSceneHasALightOfAnyKind)
{
  for (SoNode * light : {static_cast<SoNode *>(new SoDirectionalLight), static_cast<SoNode *>(new SoSpotLight)}) {
    SoSeparator * root = new SoSeparator;
    root->ref();
    root->addChild(new SoPerspectiveCamera);
    SoSeparator * scene = new SoSeparator;
    SoSeparator * deeper = new SoSeparator;
    // The light sits two separators below the root, so looking at the root's direct children would
    // not find it.
    deeper->addChild(light);
    scene->addChild(deeper);
    root->addChild(scene);
    addHeadlight(root);
    // The camera and the scene; a headlight would make it three.
    EXPECT_EQ(root->getNumChildren(), 2) << light->getTypeId().getName().getString();
    root->unref();
  }
}

} // namespace
