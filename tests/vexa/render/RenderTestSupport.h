#ifndef LORVEX_TESTS_RENDERTESTSUPPORT_H
#define LORVEX_TESTS_RENDERTESTSUPPORT_H

#include <Inventor/SbColor.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoSeparator.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A rectangle in normalised device coordinates (-1..1 on both axes).
struct NdcRect {
  float left, bottom, right, top;
};

// Draws a flat quad with raw GL, whatever the matrices hold, at depth 0.
void drawQuad(const NdcRect & rect, const SbColor & color, float alpha = 1.0f);

// The bytes of pixel (x, y), counted from the bottom-left, of the renderer's
// last image with the given number of components.
std::vector<int> pixelAt(const SoOffscreenRenderer & renderer, int x, int y, int components);

// TRUE when every component is within 1 of the expected one: blending
// rounds either way.
bool nearPixel(const std::vector<int> & pixel, const std::vector<int> & expected);

// A scene root for one test and SoCallback nodes running test code; the
// code lives as long as the fixture, the root is released before it.
class RenderTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Runs step in every action that reaches the node.
  SoCallback * callback(std::function<void(SoAction *)> step);
  // Runs step in GL renders only.
  SoCallback * onRender(std::function<void(SoGLRenderAction *)> step);
  // A quad drawn in GL renders.
  SoCallback * quad(const NdcRect & rect, const SbColor & color, float alpha = 1.0f);

  SoSeparator * root = nullptr;

private:
  static void run(void * data, SoAction * action);
  std::vector<std::unique_ptr<std::function<void(SoAction *)>>> steps;
};

#endif
