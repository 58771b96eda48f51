/*
 * Supplies scene parts, an offscreen renderer and pixel comparisons in bytes for the scene tests.
 * SetUp readies the renderer and a referenced root, a test fills a scene and calls render, and
 * pixel then reads the buffer of that last render through pixelOf.
 */
#include "SceneTestSupport.h"

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>

#include <cmath>
#include <cstdlib>
#include <string>

::testing::AssertionResult
nearRgb(const Rgb & actual, const Rgb & expected, int tolerance)
{
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " instead of " << expected;
}

Rgb
rgbOf(const SbColor & color)
{
  // Rounds to the nearest byte: 0.2 gives 51, and 0.1 gives 25.5 and so 26.
  auto byte = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
  return Rgb{byte(color[0]), byte(color[1]), byte(color[2])};
}

SoOrthographicCamera *
orthoCamera(float height)
{
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->position.setValue(0.0f, 0.0f, 5.0f);
  camera->height = height;
  // Seen from z = 5, these planes keep what lies between z = 4 and z = -5.
  camera->nearDistance = 1.0f;
  camera->farDistance = 10.0f;
  return camera;
}

SoMaterial *
material(std::initializer_list<SbColor> diffuse)
{
  SoMaterial * node = new SoMaterial;
  node->diffuseColor.setValues(0, static_cast<int>(diffuse.size()), diffuse.begin());
  return node;
}

const SbColor SceneTest::BACKGROUND(0.1f, 0.2f, 0.3f);

Rgb
pixelOf(const SoOffscreenRenderer & renderer, int x, int y)
{
  const unsigned char * buffer = renderer.getBuffer();
  const SbVec2s size = renderer.getViewportRegion().getWindowSize();
  if (!buffer || x < 0 || y < 0 || x >= size[0] || y >= size[1]) {
    ADD_FAILURE() << "no pixel (" << x << ", " << y << ") in the renderer's image";
    return Rgb{-1, -1, -1};
  }
  // Three bytes a pixel, rows from the bottom: in a picture 64 wide, (22, 41) is pixel 2646, at
  // byte 7938.
  const unsigned char * at = buffer + (static_cast<size_t>(y) * size[0] + x) * 3;
  return Rgb{at[0], at[1], at[2]};
}

void
SceneTest::SetUp()
{
  // pixelOf steps three bytes a pixel, so the renderer has to deliver RGB.
  renderer.setComponents(SoOffscreenRenderer::RGB);
  renderer.setBackgroundColor(BACKGROUND);
  root = new SoSeparator;
  root->ref();
}

void
SceneTest::TearDown()
{
  if (root) root->unref();
  root = nullptr;
}

void
SceneTest::render(SoNode * scene)
{
  EXPECT_TRUE(renderer.render(scene));
}

Rgb
SceneTest::pixel(int x, int y) const
{
  return pixelOf(renderer, x, y);
}

SoCallback *
SceneTest::onRender(std::function<void(SoGLRenderAction *)> step)
{
  // The node keeps a bare pointer to the function. Holding each one by unique_ptr keeps its
  // address fixed when steps grows.
  steps.push_back(std::make_unique<std::function<void(SoGLRenderAction *)>>(std::move(step)));
  SoCallback * node = new SoCallback;
  node->setCallback(&SceneTest::runStep, steps.back().get());
  return node;
}

void
SceneTest::runStep(void * data, SoAction * action)
{
  // Other actions, such as the bounding box one behind viewAll, traverse the node too; they are
  // passed over, and the cast below relies on this test.
  if (action->isOfType(SoGLRenderAction::getClassTypeId()))
    (*static_cast<std::function<void(SoGLRenderAction *)> *>(data))(static_cast<SoGLRenderAction *>(action));
}

SoSeparator *
readExampleScene(const char * name)
{
  const std::string file = std::string(LORVEX_SOURCE_DIR) + "/examples/" + name;
  SoInput in;
  // The caller owns the reference taken below and has to unref the scene.
  if (!in.openFile(file.c_str())) return nullptr;
  SoSeparator * scene = SoDB::readAll(&in);
  if (scene) scene->ref();
  return scene;
}
