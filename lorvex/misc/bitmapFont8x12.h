#ifndef LORVEX_BITMAPFONT8X12_H
#define LORVEX_BITMAPFONT8X12_H

#include <cstdint>

class SbImage;

// The built-in one-bit font of 8 x 12 pixel glyphs, for text that must draw
// without any font file or font service. A glyph is 12 bytes in glBitmap
// layout for an unpack alignment of 1: the bottom row first, the leftmost
// pixel in the most significant bit. Glyphs ink columns 1 to 7 only (but the
// box of the outline variant), so the seven low bits of each row hold the
// whole glyph; row 2 is the baseline, rows 0 and 1 hold descenders.
// A helper of the library's text classes, not exported.
namespace bitmapFont8x12 {

enum Size { WIDTH = 8, HEIGHT = 12, NUM_GLYPHS = 101 };

// The two variants differ in the glyphs drawn for '^' and '~': the outline
// variant draws a box and a check mark there, the legend variant a caret
// and a tilde.
enum Variant { OUTLINE, LEGEND };

// 0 (blank) for every code without a glyph of its own, space included;
// code - 32 for '!' to '~'; 95 to 100 for the Latin-1 letters
// ae, o with stroke, a with ring, AE, O with stroke and A with ring.
int32_t glyphNumber(unsigned char code);

// The 12 bytes of a glyph; the blank glyph, with a warning, for a number
// outside 0 to NUM_GLYPHS - 1.
const unsigned char * glyphBitmap(Variant variant, int glyph);

// The 12 bytes drawn for a character code.
const unsigned char * characterBitmap(Variant variant, unsigned char code);

// The glyph of a character code as a texture font takes it: an image of
// 8 x 12 pixels with luminance and alpha, the top row first, both
// components 255 where a bit of 0x7F is set and 0 elsewhere. Bit 7 is left
// out, so image column 7 stays clear and characters can sit 7 pixels apart.
void makeGlyphImage(Variant variant, unsigned char code, SbImage & glyph);

} // namespace bitmapFont8x12

#endif
