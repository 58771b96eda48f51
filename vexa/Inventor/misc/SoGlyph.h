#ifndef VEXA_SOGLYPH_H
#define VEXA_SOGLYPH_H

#include <Inventor/SbBox2f.h>
#include <Inventor/SbName.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>

class SoGlyphP;
class SoState;

// One character of one font, shared and reference-counted: glyphs are cached
// per face, size, angle and code, and every getGlyph hands out a reference
// that unref gives back. Bitmap glyphs come at a pixel size for 2D text,
// outline glyphs at font size 1 for 3D text. getGlyph never answers NULL: a
// code the face lacks gives a blank glyph with the face's missing-glyph
// advance, and when no font file can be found at all, blank glyphs advance
// 0.6 times the size.
class VEXA_DLL_API SoGlyph {
public:
  // size: the em in pixels (width, height); (0, 0) is the default 10 pixels
  // and a single 0 takes the other side. angle: radians, counter-clockwise.
  static SoGlyph * getGlyph(const SbName & fontName, const SbVec2s & size, unsigned int code,
                            float angle = 0.0f);
  // The bitmap glyph in the traversal's font: the name of
  // SoFontNameElement and, for size (0, 0), the size of SoFontSizeElement
  // in pixels, rounded; any other size is used as above.
  static SoGlyph * getGlyph(SoState * state, unsigned int code, const SbVec2s & size = SbVec2s(0, 0),
                            float angle = 0.0f);
  // complexity from 0 (coarse) to 1 (fine) sets how closely the flattened
  // outline follows the curves.
  static const SoGlyph * getGlyph(unsigned int code, const SbName & fontName,
                                  float complexity = 0.5f);

  void ref() const;
  void unref() const;

  // Bitmap glyphs only. Rows run bottom first, without padding (draw with
  // GL_UNPACK_ALIGNMENT 1): the 1-bit form has ceil(width / 8) bytes a row,
  // leftmost pixel in the most significant bit, as glBitmap takes it; the
  // antialiased form one grey byte a pixel. pos[0] is the offset from the pen
  // to the leftmost column, pos[1] the offset from the baseline up to the top
  // row, so glBitmap(size[0], size[1], -pos[0], size[1] - pos[1], ...) draws
  // the glyph at the pen. NULL, with size (0, 0), for a glyph without pixels.
  const unsigned char * getBitmap(SbVec2s & size, SbVec2s & pos, SbBool antialiased = FALSE) const;

  // In pixels for bitmap glyphs (turned by their angle), in units of the font
  // size for outline glyphs.
  SbVec2f getAdvance() const;
  // The face's kerning of the pair (previous, this), to add to the pen before
  // this glyph, in the units of getAdvance; (0, 0) when the face has none or
  // previous comes from another face, size, angle or kind.
  SbVec2f getKerning(const SoGlyph & previous) const;
  // Outline glyphs: the outline's box in units of the font size. Bitmap
  // glyphs: the 1-bit bitmap's box in pixels, relative to the pen on the
  // baseline.
  const SbBox2f & getBoundingBox() const;

  // The outline flattened into line segments, in units of the font size (for
  // bitmap glyphs at the default complexity 0.5).
  const SbVec2f * getCoords() const;
  int getNumCoords() const;
  // The front face as triangles: index triples into getCoords,
  // counter-clockwise seen from +z, the list ending in -1.
  const int * getFaceIndices() const;
  // The outline as edges: index pairs (from, to) into getCoords, the list
  // ending in -1. A contour's edges follow one another in order, with the
  // glyph's inside to the left of each edge (outer contours run
  // counter-clockwise, holes clockwise).
  const int * getEdgeIndices() const;
  // The pair of the edge before (CW) or after (CCW) edge number edgeidx on its
  // contour, or NULL for an index out of range.
  const int * getNextCWEdge(int edgeidx) const;
  const int * getNextCCWEdge(int edgeidx) const;

  // Vexa extension: the references getGlyph and ref have handed out and unref
  // has not given back; the cache's own are not counted.
  static int getNumHeldReferences();

  // The face's ascent above and descent below the baseline (both positive for
  // ordinary faces) and its baseline-to-baseline distance, scaled to size
  // (pixels for bitmap text, object units for 3D text; 0 is the default 10).
  // Without any font file: 0.8, 0.2 and 1.2 times the size.
  static float getAscent(const SbName & fontName, float size);
  static float getDescent(const SbName & fontName, float size);
  static float getLineHeight(const SbName & fontName, float size);

private:
  friend class SoFontLib;
  friend class SoGlyphP;

  SoGlyph();
  ~SoGlyph();
  SoGlyph(const SoGlyph &) = delete;
  SoGlyph & operator=(const SoGlyph &) = delete;

  // Lets go of every cached glyph: unreferenced ones are deleted, held ones
  // live on detached from their face until their last unref.
  static void releaseCache();

  SoGlyphP * pimpl;
};

#endif
