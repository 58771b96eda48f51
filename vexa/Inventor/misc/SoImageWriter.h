#ifndef VEXA_SOIMAGEWRITER_H
#define VEXA_SOIMAGEWRITER_H

#include <Inventor/SbBasic.h>

#include <cstdio>
#include <vector>

// Image files of 8-bit pixels, tightly packed with 1 (grey), 2 (grey and
// alpha), 3 (RGB) or 4 (RGBA) components. Pixels come bottom row first, as GL
// reads them, unless bottomRowFirst is FALSE. Every failure posts one message
// and answers FALSE.
class VEXA_DLL_API SoImageWriter {
public:
  static SbBool writePNG(const char * fileName, const unsigned char * pixels, int width,
                         int height, int components, SbBool bottomRowFirst = TRUE);

  // SGI RGB, stored verbatim with one byte per channel: the 512-byte header,
  // then each channel's plane, rows bottom-up. Sides are at most 65535.
  static SbBool writeRGB(FILE * file, const unsigned char * pixels, int width, int height,
                         int components, SbBool bottomRowFirst = TRUE);
  static SbBool writeRGB(const char * fileName, const unsigned char * pixels, int width,
                         int height, int components, SbBool bottomRowFirst = TRUE);

  // Palette, low-bit-depth and 16-bit images come as 8-bit grey, grey and
  // alpha, RGB or RGBA; a transparency chunk becomes an alpha channel. On
  // failure pixels is empty and the sizes are 0.
  static SbBool readPNG(const char * fileName, std::vector<unsigned char> & pixels, int & width,
                        int & height, int & components, SbBool bottomRowFirst = TRUE);
};

#endif
