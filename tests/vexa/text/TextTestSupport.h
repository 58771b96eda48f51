#ifndef VEXA_TESTS_TEXT_TEXTTESTSUPPORT_H
#define VEXA_TESTS_TEXT_TEXTTESTSUPPORT_H

#include <Inventor/SbBox2f.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/misc/SoGlyph.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/GLTestContext.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

class SoNode;

// The pixels of a picture that differ from the black background: their
// bounding rectangle and count, x and y counted from the lower left.
struct Ink {
  int count = 0;
  int minX = 0, minY = 0, maxX = -1, maxY = -1;
  GLTestPixel sample;  // the brightest inked pixel

  bool empty() const { return count == 0; }
};

// A scene of text in a 128 x 64 viewport seen through an orthographic
// camera at (0, 0, 5) of height 2, so that the origin lands on pixel
// (64, 32) and one object unit is 32 pixels.
class TextScene : public ::testing::Test {
public:
  static constexpr int WIDTH = 128;
  static constexpr int HEIGHT = 64;
  static constexpr float PIXELS_PER_UNIT = 32.0f;

protected:

  void SetUp() override;

  // A referenced separator holding the camera, then the nodes.
  static SoSeparator * scene(std::initializer_list<SoNode *> nodes);
  static SbViewportRegion viewport() { return SbViewportRegion(WIDTH, HEIGHT); }

  // Draws root over black; answers the ink, optionally only in the rows
  // from y0 to y1.
  Ink render(SoNode * root);
  Ink inkOf(int y0 = 0, int y1 = HEIGHT - 1) const;
  // A pixel of the last picture, (0, 0) at the lower left.
  GLTestPixel pixel(int x, int y) const;

  SoOffscreenRenderer renderer{viewport()};
};

// The pixel width of a string in the default font at a pixel size, as
// the glyph service measures it (whole-pixel advances and kerning).
float bitmapWidth(const std::string & text, int pixels, const char * font = "defaultFont");
// The inked box of a string's glyphs relative to the pen origin.
SbBox2f bitmapInk(const std::string & text, int pixels, const char * font = "defaultFont");

#endif
