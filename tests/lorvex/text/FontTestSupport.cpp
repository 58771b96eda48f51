/*
 * Turns the built-in bitmap font into a texture font, draws strings with it, and predicts from the
 * same bitmap rows which pixels should be inked. A test can compare builtInInk with what
 * inkedPixels reads back after drawString. drawString goes through drawWithFont, which clears the
 * buffers and sets up its GL state anew for each drawing.
 */
#include "FontTestSupport.h"

#include <lorvex/misc/bitmapFont8x12.h>

#include <Inventor/SbString.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/misc/SoGLImage.h>

#include <GL/gl.h>

#include <algorithm>

std::unique_ptr<LxTextureFont::FontImage>
builtInFont()
{
  std::unique_ptr<LxTextureFont::FontImage> font(new LxTextureFont::FontImage(SbVec2s(8, 12), 0, 8, 3, 2));
  SbImage glyph;
  // c is an int because an unsigned char would wrap from 255 to 0 and never end the loop.
  for (int c = 0; c < 256; ++c) {
    bitmapFont8x12::makeGlyphImage(bitmapFont8x12::OUTLINE, static_cast<unsigned char>(c), glyph);
    font->addGlyph(static_cast<unsigned char>(c), glyph, 7, 8, 0);
  }
  return font;
}

PixelSet
builtInInk(const std::string & text, int x, int y)
{
  PixelSet ink;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char * rows =
        bitmapFont8x12::characterBitmap(bitmapFont8x12::OUTLINE, static_cast<unsigned char>(text[i]));
    // Bit 6 is the leftmost column: 0x40 >> 0 tests it for column 0, and 0x40 >> 6 tests bit 0 for
    // column 6. For the third character (i = 2), column 3 lands at x + 14 + 3 = x + 17; row 0 lies
    // at y and later rows go up from it.
    for (int row = 0; row < 12; ++row)
      for (int column = 0; column < 7; ++column)
        if (rows[row] & (0x40 >> column)) ink.insert({x + 7 * int(i) + column, y + row});
  }
  return ink;
}

void
drawWithFont(GLTestContext & gl, const LxTextureFont::FontImage & font, const std::function<void()> & draw)
{
  gl.context().makeCurrent();
  glViewport(0, 0, gl.width(), gl.height());
  glClearColor(0, 0, 0, 0);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, gl.width(), 0, gl.height(), -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glColor4f(1, 1, 1, 1);
  font.getGLImage()->bind(nullptr);
  draw();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void
drawString(GLTestContext & gl, const LxTextureFont::FontImage & font, const std::string & text,
           const SbVec3f & pos)
{
  drawWithFont(gl, font, [&] { font.renderString(SbString(text.c_str()), pos); });
}

PixelSet
inkedPixels(const GLTestContext & gl)
{
  PixelSet ink;
  const std::vector<GLTestPixel> all = gl.pixels();
  for (int y = 0; y < gl.height(); ++y)
    for (int x = 0; x < gl.width(); ++x)
      if (all[size_t(y) * size_t(gl.width()) + size_t(x)].r > 128) ink.insert({x, y});
  return ink;
}
