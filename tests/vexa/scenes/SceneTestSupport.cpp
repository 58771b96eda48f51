#include "SceneTestSupport.h"

#include <Inventor/actions/SoGLRenderAction.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>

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
  auto byte = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
  return Rgb{byte(color[0]), byte(color[1]), byte(color[2])};
}

SoOrthographicCamera *
orthoCamera(float height)
{
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->position.setValue(0.0f, 0.0f, 5.0f);
  camera->height = height;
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

void
SceneTest::SetUp()
{
  ASSERT_TRUE(gl.isValid());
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
  glClearColor(BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  SoGLRenderAction action(viewport());
  action.apply(scene);
  glFinish();
}

Rgb
SceneTest::pixel(int x, int y) const
{
  const GLTestPixel p = gl.pixel(x, y);
  return Rgb{p.r, p.g, p.b};
}
