/*
 * Draws text scenes offscreen and reduces the picture to its ink, and measures strings straight
 * from the glyph service so that tests have numbers to compare with. SetUp prepares the renderer,
 * render fills its buffer, and pixel and inkOf read that buffer. bitmapWidth and bitmapInk share
 * one pen walk and differ in what they gather from it.
 */
#include "TextTestSupport.h"

#include "support/TestScenes.h"

#include <algorithm>
#include <cmath>
#include <vector>

SoSeparator *
TextScene::scene(std::initializer_list<SoNode *> nodes)
{
  return orthographicScene(nodes);
}

void
TextScene::SetUp()
{
  // This gives four bytes a pixel, which pixel() counts on when it steps through the buffer.
  renderer.setComponents(SoOffscreenRenderer::RGB_TRANSPARENCY);
  renderer.setBackgroundColor(SbColor(0.0f, 0.0f, 0.0f));
  ASSERT_TRUE(renderer.makeCurrent()) << "no offscreen GL context";
}

Ink
TextScene::render(SoNode * root)
{
  EXPECT_TRUE(renderer.render(root));
  return inkOf();
}

GLTestPixel
TextScene::pixel(const int x, const int y) const
{
  GLTestPixel p;
  const unsigned char * buffer = renderer.getBuffer();
  if (!buffer || x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) {
    ADD_FAILURE() << "no pixel (" << x << ", " << y << ")";
    return p;
  }
  // Rows are WIDTH pixels long with the lowest first, so (3, 2) starts at byte 4 * (2 * 128 + 3) =
  // 1036.
  const unsigned char * at = buffer + 4 * (static_cast<size_t>(y) * WIDTH + x);
  p.r = at[0];
  p.g = at[1];
  p.b = at[2];
  p.a = at[3];
  return p;
}

Ink
TextScene::inkOf(const int y0, const int y1) const
{
  Ink ink;
  int brightest = -1;
  for (int y = std::max(0, y0); y <= std::min(HEIGHT - 1, y1); ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      const GLTestPixel p = pixel(x, y);
      const int sum = p.r + p.g + p.b;
      // Alpha is not looked at, so an opaque black pixel is no ink.
      if (sum == 0) continue;
      if (ink.count == 0) {
        ink.minX = ink.maxX = x;
        ink.minY = ink.maxY = y;
      }
      ++ink.count;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
      if (sum > brightest) {
        brightest = sum;
        ink.sample = p;
      }
    }
  }
  return ink;
}

namespace {

// Kerning against the previous glyph moves the pen before the visit and the advance moves it
// after, both rounded to whole pixels. The previous glyph is released only once its kerning has
// been used. Text is taken byte by byte, so a character of several UTF-8 bytes is looked up as
// several glyphs.
template <class Visit>
void
eachGlyph(const std::string & text, const int pixels, const char * font, Visit visit)
{
  float pen = 0.0f;
  const SoGlyph * previous = nullptr;
  for (const char c : text) {
    const SoGlyph * glyph = SoGlyph::getGlyph(font, SbVec2s(pixels, pixels), static_cast<unsigned char>(c));
    if (previous) {
      pen += std::round(glyph->getKerning(*previous)[0]);
      previous->unref();
    }
    visit(*glyph, pen);
    pen += std::round(glyph->getAdvance()[0]);
    previous = glyph;
  }
  if (previous) previous->unref();
}

} // namespace

float
bitmapWidth(const std::string & text, const int pixels, const char * font)
{
  float width = 0.0f;
  // A later visit overwrites the width, so the last glyph decides it; empty text leaves 0.
  eachGlyph(text, pixels, font,
            [&](const SoGlyph & glyph, const float pen) { width = pen + std::round(glyph.getAdvance()[0]); });
  return width;
}

SbBox2f
bitmapInk(const std::string & text, const int pixels, const char * font)
{
  SbBox2f ink;
  eachGlyph(text, pixels, font, [&](const SoGlyph & glyph, const float pen) {
    const SbBox2f & own = glyph.getBoundingBox();
    // A glyph with an empty box, such as a space, has no real corners to add.
    if (own.isEmpty()) return;
    ink.extendBy(own.getMin() + SbVec2f(pen, 0.0f));
    ink.extendBy(own.getMax() + SbVec2f(pen, 0.0f));
  });
  return ink;
}
