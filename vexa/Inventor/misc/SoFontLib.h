#ifndef VEXA_SOFONTLIB_H
#define VEXA_SOFONTLIB_H

#include <Inventor/SbName.h>
#include <Inventor/SbString.h>

#include <vector>

// Fonts by name, the ground of the glyph service: fontconfig turns a name into
// a font file and FreeType reads it. A name is a family with an optional style,
// written "Family-Style" ("Times-Roman", "Helvetica-BoldOblique"),
// "Family:Style" ("Arial:Bold", "Arial:Bold:Italic") or "Family Style"
// ("DejaVu Sans Bold Italic"); "defaultFont" and the empty name stand for
// DejaVu Sans. A family the font configuration does not know falls back to
// DejaVu Sans in the requested style. Faces are opened once per file and kept
// until cleanup(). When no font file can be found at all, one warning is
// posted and getFace answers NULL, for which callers lay out blank glyphs.
//
// Pixel sizes are (width, height) of the em square; glyph metrics come in
// pixels, outlines and face metrics in units of the em (font size 1).
class VEXA_DLL_API SoFontLib {
public:
  struct Face;

  struct FontInfo {
    SbString fileName;
    SbString familyName;
    SbString styleName;
    SbBool bold = FALSE;
    SbBool italic = FALSE;
  };

  // A rendered glyph. Rows run bottom first: in the 1-bit form ceil(width / 8)
  // bytes a row with the leftmost pixel in the most significant bit, in the
  // 8-bit form one grey byte a pixel. left is the offset from the pen to the
  // leftmost column, top the offset from the baseline up to the top row.
  struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<unsigned char> rows;
  };

  // Closed contours as (x, y) pairs without a repeated first point, oriented
  // so that the inside of the glyph lies to the left of every edge: outer
  // contours run counter-clockwise, holes clockwise.
  struct GlyphOutline {
    std::vector<std::vector<float>> contours;
    SbBool evenOddFill = FALSE;
  };

  static Face * getFace(const SbName & fontName);
  // FALSE (and an empty info) when the name finds no font file.
  static SbBool getFontInfo(const SbName & fontName, FontInfo & info);

  // The face's glyph index of a Unicode code point; 0 is its missing glyph.
  static unsigned int getGlyphIndex(Face * face, unsigned int code);

  // Pen advance in pixels at the size, turned counter-clockwise by angle
  // (radians), as the glyph's bitmap is.
  static void getAdvance(Face * face, unsigned int glyphIndex, int width, int height, float angle,
                         float advance[2]);
  static SbBool renderBitmap(Face * face, unsigned int glyphIndex, int width, int height,
                             float angle, SbBool antialiased, GlyphBitmap & bitmap);
  // The face's kerning of the pair (left, right) in pixels, unturned; 0 when
  // the face has none.
  static void getKerning(Face * face, unsigned int left, unsigned int right, int width, int height,
                         float kerning[2]);

  // Outlines in em units, curves flattened so that no segment strays further
  // than tolerance (em units) from the curve it replaces.
  static SbBool getOutline(Face * face, unsigned int glyphIndex, float tolerance,
                           GlyphOutline & outline);
  static float getEmAdvance(Face * face, unsigned int glyphIndex);
  static float getEmKerning(Face * face, unsigned int left, unsigned int right);

  // The face's design metrics in em units: ascent above the baseline, descent
  // below it (both positive for ordinary faces) and the baseline-to-baseline
  // distance.
  static void getFaceMetrics(Face * face, float & ascent, float & descent, float & lineHeight);

  // Frees every face, the glyph cache, the FreeType library and the fontconfig
  // configuration, for the database's shutdown; the next use starts over.
  // Glyphs still referenced stay valid: they keep what they have made and
  // are blank for the rest.
  static void cleanup();

  // Vexa extension: the directory searched for the DejaVu Sans files when the
  // font configuration has none (by default the Debian fonts-dejavu-core
  // one), for names looked up from then on.
  static void setFallbackDirectory(const SbString & directory);
  static SbString getFallbackDirectory();
};

#endif
