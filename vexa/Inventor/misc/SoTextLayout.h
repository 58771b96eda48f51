#ifndef VEXA_SOTEXTLAYOUT_H
#define VEXA_SOTEXTLAYOUT_H

#include <Inventor/SbBox2f.h>
#include <Inventor/SbName.h>
#include <Inventor/SbString.h>
#include <Inventor/SbVec2f.h>

#include <vector>

class SoGlyph;
class SoMFString;

// The strings of a text node laid out glyph by glyph, as every text shape
// needs them for drawing, bounding and picking alike. The origin is the
// left end of the first baseline before justification; lines go down from
// there, spacing times the face's line height apart, and each line is
// moved left by its whole width (RIGHT) or half of it (CENTER).
//
// Bitmap layouts measure in pixels at a pixel size; outline layouts in
// object units, the glyphs' em-unit outlines scaled by the font size.
// The layout holds a reference to each glyph until it is laid out anew or
// destroyed.
class VEXA_DLL_API SoTextLayout {
public:
  enum Justification { LEFT = 1, RIGHT = 2, CENTER = 3 };

  struct Glyph {
    const SoGlyph * glyph;
    SbVec2f pen;  // where the glyph's origin goes, after kerning
    float advance;  // to the next pen, before kerning
    int character;  // its index among the string's characters
  };
  struct Line {
    std::vector<Glyph> glyphs;
    float left = 0.0f;  // the justified start of the line
    float width = 0.0f;  // from the first pen to the last advance
    float baseline = 0.0f;  // the line's y
  };

  SoTextLayout();
  ~SoTextLayout();
  SoTextLayout(const SoTextLayout &) = delete;
  SoTextLayout & operator=(const SoTextLayout &) = delete;

  // Bitmap glyphs of pixelSize pixels (clamped to 1..2048), pens on whole
  // pixels.
  void layoutBitmaps(const SoMFString & strings, const SbName & fontName, float pixelSize, float spacing,
                     int justification);
  // Outline glyphs at the font size; widths[i] > 0 stretches or squeezes
  // line i to that width (the x of its pens and outlines scale together,
  // see getStretch).
  void layoutOutlines(const SoMFString & strings, const SbName & fontName, float size, float spacing,
                      int justification, float complexity, const std::vector<float> & widths);

  int getNumLines() const { return static_cast<int>(lines.size()); }
  const Line & getLine(int index) const { return lines[index]; }
  // Outline layouts: how much line index's outlines are scaled along x on
  // top of the font size (1 unless a width was given).
  float getStretch(int index) const { return stretches[index]; }
  // The face's extent above and below each baseline at the layout's size.
  float getAscent() const { return ascent; }
  float getDescent() const { return descent; }
  // The outline scale (the font size) of an outline layout, 1 for bitmaps.
  float getScale() const { return scale; }
  // The boxes of the inked glyphs (bitmaps or outlines) around the origin;
  // empty when nothing is inked.
  SbBox2f getInkBox() const;
  // The lines' advance rectangles from descent to ascent; empty when every
  // line is empty.
  SbBox2f getLineBox() const;
  // The advance rectangle of one laid-out glyph.
  SbBox2f getCellBox(int line, int glyph) const;

  // The characters of text: UTF-8 sequences decoded, other bytes taken as
  // Latin-1, so that any string gives codes.
  static void decode(const SbString & text, std::vector<unsigned int> & codes);
  // The offset that justifies a line of the given width; an unknown value
  // counts as LEFT.
  static float justify(int justification, float width);

private:
  void clear();
  void finishLine(Line & line, int justification, float lineHeight, float spacing, int index, SbBool wholePixels);

  std::vector<Line> lines;
  std::vector<float> stretches;
  float ascent = 0.0f;
  float descent = 0.0f;
  float scale = 1.0f;
};

#endif
