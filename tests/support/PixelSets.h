#ifndef LORVEX_TESTS_PIXELSETS_H
#define LORVEX_TESTS_PIXELSETS_H

#include <set>
#include <string>
#include <utility>

// Pixels as (x, y) from the lower left of a viewport.
typedef std::set<std::pair<int, int>> PixelSet;

// The pixels a one-bit bitmap of glBitmap layout inks with its lower-left
// corner at (x, y): rows bottom first, rowbytes bytes each, the leftmost
// pixel in the most significant bit.
PixelSet bitmapInk(const unsigned char * rows, int width, int height, int rowbytes, int x, int y);

// Describes a pixel set as rows of '#' and '.', the top row first, for
// failure output.
std::string picture(const PixelSet & pixels);

#endif
