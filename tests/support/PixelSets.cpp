/*
 * Converts one-bit bitmaps to sets of viewport pixels and prints such sets as text, so that a
 * mismatch can be read as a picture.
 */
#include "support/PixelSets.h"

#include <algorithm>

PixelSet
bitmapInk(const unsigned char * rows, int width, int height, int rowbytes, int x, int y)
{
  PixelSet ink;
  // Column 10 is tested in byte 1 with mask 0x80 >> 2 = 0x20. Padding bits beyond width are never
  // looked at.
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      if (rows[row * rowbytes + column / 8] & (0x80 >> (column % 8))) ink.insert({x + column, y + row});
  return ink;
}

std::string
picture(const PixelSet & pixels)
{
  if (pixels.empty()) return "(no pixels)\n";
  int minX = pixels.begin()->first, maxX = minX, minY = pixels.begin()->second, maxY = minY;
  for (const auto & p : pixels) {
    minX = std::min(minX, p.first);
    maxX = std::max(maxX, p.first);
    minY = std::min(minY, p.second);
    maxY = std::max(maxY, p.second);
  }
  std::string out = "from (" + std::to_string(minX) + ", " + std::to_string(minY) + "):\n";
  for (int y = maxY; y >= minY; --y) {
    for (int x = minX; x <= maxX; ++x) out += pixels.count({x, y}) ? '#' : '.';
    out += '\n';
  }
  return out;
}
