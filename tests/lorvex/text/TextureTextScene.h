#ifndef LORVEX_TESTS_TEXT_TEXTURETEXTSCENE_H
#define LORVEX_TESTS_TEXT_TEXTURETEXTSCENE_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoSeparator.h>

#include "FontTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

class SoCallback;
class SoNode;

// A scene of texture text in a 128 x 64 viewport seen through an
// orthographic camera at (0, 0, 5) of height 2, so that the origin lands
// on pixel (64, 32) and one object unit is 32 pixels. The library is
// initialised.
class TextureTextScene : public ::testing::Test {
public:
  static constexpr int WIDTH = 128;
  static constexpr int HEIGHT = 64;

protected:
  void SetUp() override;
  // Fails the test on any GL error that the renderer's context raised.
  void TearDown() override;

  // A referenced separator holding the camera, then the nodes.
  static SoSeparator * scene(std::initializer_list<SoNode *> nodes);
  static SbViewportRegion viewport() { return SbViewportRegion(WIDTH, HEIGHT); }

  // Draws root over black; answers the pixels brighter than half grey in
  // red, x and y from the lower left.
  PixelSet render(SoNode * root);

  SoOffscreenRenderer renderer{viewport()};
};

// A callback node that draws text in white through a texture font bundle
// at GL rendering, with pixel coordinates: its lower-left cell corner at
// (x, y). The string lives as long as the node.
SoCallback * bundleText(const std::string & text, int x, int y);

// A font of 4 x 4 cells, ascent 3 and descent 0, whose every glyph is a
// full block, 5 pixels apart: its text cannot be mistaken for the default
// font's.
LxTextureFont::FontImage * blockFont();
// The pixels of count blocks of that font with the first cell's lower-left
// corner at (x, y).
PixelSet blockInk(int count, int x, int y);

// A square with its corners at (x0, y0) and (x1, y1) in object space at
// z = 0, wound counter-clockwise seen from +z when front is TRUE.
SoNode * square(float x0, float y0, float x1, float y1, bool front);

#endif
