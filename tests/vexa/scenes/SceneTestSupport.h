#ifndef LORVEX_TESTS_SCENETESTSUPPORT_H
#define LORVEX_TESTS_SCENETESTSUPPORT_H

#include <Inventor/SbColor.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoSeparator.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

// A pixel's colour as three bytes.
struct Rgb {
  int r, g, b;
  friend std::ostream & operator<<(std::ostream & out, const Rgb & c)
  {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

// TRUE when every channel of actual is within tolerance of expected.
::testing::AssertionResult nearRgb(const Rgb & actual, const Rgb & expected, int tolerance = 3);
// The bytes a colour becomes in the framebuffer.
Rgb rgbOf(const SbColor & color);

// An orthographic camera at (0, 0, 5) looking down -z, showing height
// units across the square viewport.
SoOrthographicCamera * orthoCamera(float height);
// A material of one diffuse colour, or of several (per part, per face).
SoMaterial * material(std::initializer_list<SbColor> diffuse);

// The scene of an example file (a path below the source tree's examples
// folder), referenced, or NULL.
SoSeparator * readExampleScene(const char * name);

// The colour of pixel (x, y), counted from the bottom-left, of the
// renderer's last RGB image.
Rgb pixelOf(const SoOffscreenRenderer & renderer, int x, int y);

// A fixture rendering scenes offscreen into a square RGB picture of SIZE
// pixels on the BACKGROUND colour. The root is released after the test.
class SceneTest : public ::testing::Test {
public:
  static constexpr int SIZE = 64;
  static const SbColor BACKGROUND;

protected:
  void SetUp() override;
  void TearDown() override;

  // Renders and expects success.
  void render(SoNode * scene);
  // (x, y) from the bottom-left corner.
  Rgb pixel(int x, int y) const;
  Rgb centre() const { return pixel(SIZE / 2, SIZE / 2); }
  static Rgb background() { return rgbOf(BACKGROUND); }
  // A node running step in GL renders; step lives as long as the fixture.
  SoCallback * onRender(std::function<void(SoGLRenderAction *)> step);
  SbViewportRegion viewport() const { return SbViewportRegion(SIZE, SIZE); }

  SoSeparator * root = nullptr;
  SoOffscreenRenderer renderer{SbViewportRegion(SIZE, SIZE)};

private:
  static void runStep(void * data, SoAction * action);
  std::vector<std::unique_ptr<std::function<void(SoGLRenderAction *)>>> steps;
};

#endif
