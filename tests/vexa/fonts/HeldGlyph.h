#ifndef LORVEX_TESTS_VEXA_FONTS_HELDGLYPH_H
#define LORVEX_TESTS_VEXA_FONTS_HELDGLYPH_H

#include <Inventor/misc/SoGlyph.h>

// A glyph reference that gives itself back when the test lets go of it.
class HeldGlyph {
public:
  explicit HeldGlyph(const SoGlyph * glyph) : glyph(glyph) {}
  ~HeldGlyph()
  {
    if (glyph) glyph->unref();
  }
  HeldGlyph(const HeldGlyph &) = delete;
  HeldGlyph & operator=(const HeldGlyph &) = delete;

  const SoGlyph * operator->() const { return glyph; }
  const SoGlyph & operator*() const { return *glyph; }
  const SoGlyph * get() const { return glyph; }

private:
  const SoGlyph * glyph;
};

// A bitmap glyph of the default font.
inline const SoGlyph *
bitmapGlyph(unsigned int code, short pixels, float angle = 0.0f, const char * font = "defaultFont")
{
  return SoGlyph::getGlyph(font, SbVec2s(pixels, pixels), code, angle);
}

#endif
