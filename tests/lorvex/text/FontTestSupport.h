#ifndef LORVEX_TESTS_TEXT_FONTTESTSUPPORT_H
#define LORVEX_TESTS_TEXT_FONTTESTSUPPORT_H

#include <lorvex/nodes/LxTextureFont.h>

#include "support/GLTestContext.h"
#include "support/PixelSets.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

class SbVec3f;

// A font made from the built-in bitmap font as the library's default font
// is: 8 x 12 luminance-alpha cells, ascent 8, descent 3, advance 7, width 8.
std::unique_ptr<LxTextureFont::FontImage> builtInFont();

// The pixels that the outline variant inks for text with the pen starting
// at (x, y) and moving 7 pixels a character: bits 6 to 0 of each row.
PixelSet builtInInk(const std::string & text, int x, int y);

// Clears gl to black, sets up glOrtho(0, W, 0, H, -1, 1), white modulated
// by the font texture (nearest sampling) and blended by its alpha, and the
// depth test (less or equal) against a depth buffer cleared to 1, then runs
// draw.
void drawWithFont(GLTestContext & gl, const LxTextureFont::FontImage & font, const std::function<void()> & draw);
// The same, drawing one string.
void drawString(GLTestContext & gl, const LxTextureFont::FontImage & font, const std::string & text,
                const SbVec3f & pos);

// The pixels of gl brighter than half grey, x and y from the lower left.
PixelSet inkedPixels(const GLTestContext & gl);


#endif
