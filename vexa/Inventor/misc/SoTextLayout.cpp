/*
 * Turns strings into rows of positioned glyphs, in whole pixels for bitmaps or in scaled units for
 * outlines. Both layout methods take the same path: clear the old result, read the face's metrics,
 * decode a string, walk a pen from x 0 over its glyphs, then let finishLine move the finished row
 * into place. The box queries read what the last layout left, with lines and stretches sharing one
 * index.
 */
#include <Inventor/misc/SoTextLayout.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/misc/SoGlyph.h>

#include <algorithm>
#include <cmath>

namespace {

const float MAX_PIXEL_SIZE = 2048.0f;

// The length of the UTF-8 sequence that lead starts, 0 for a byte that
// starts none.
int
sequenceLength(const unsigned char lead)
{
  // The bytes 0xC0 and 0xC1 could only start overlong forms, and those above 0xF4 only codes past
  // 0x10FFFF. ASCII gives 0 as well, and decode then takes the byte itself, which is the same
  // code.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes the sequence at text[i] into code; FALSE when it is not well formed.
bool
decodeSequence(const unsigned char * text, const int length, const int i, const int n, unsigned int & code)
{
  if (i + n > length) return false;
  // The mask keeps the lead's payload bits, five for n = 2. The bytes C3 A9 give 0x03, then 0x03
  // << 6 | 0x29 = 0xE9.
  code = text[i] & (0xFF >> (n + 1));
  for (int k = 1; k < n; ++k) {
    if ((text[i + k] & 0xC0) != 0x80) return false;
    code = (code << 6) | (text[i + k] & 0x3F);
  }
  // Indexed by n, this refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 a three-byte
  // sequence must reach. Surrogates are refused too.
  static const unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return code >= smallest[n] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

float
validSpacing(const float spacing, const char * source)
{
  if (std::isfinite(spacing)) return spacing;
  SoDebugError::postWarning(source, "spacing is not a finite number; 1 stands in");
  return 1.0f;
}

} // namespace

SoTextLayout::SoTextLayout() = default;

SoTextLayout::~SoTextLayout()
{
  clear();
}

void
SoTextLayout::clear()
{
  // A glyph that occurs twice has two entries and is released twice, so each entry must own one
  // reference.
  for (const Line & line : lines)
    for (const Glyph & g : line.glyphs) g.glyph->unref();
  lines.clear();
  stretches.clear();
}

void
SoTextLayout::decode(const SbString & text, std::vector<unsigned int> & codes)
{
  codes.clear();
  const unsigned char * bytes = reinterpret_cast<const unsigned char *>(text.getString());
  const int length = text.getLength();
  for (int i = 0; i < length;) {
    const int n = sequenceLength(bytes[i]);
    unsigned int code = 0;
    if (n > 0 && decodeSequence(bytes, length, i, n, code)) {
      codes.push_back(code);
      i += n;
    } else {
      // Only one byte is consumed, so the next gets its own chance: C3 41 gives 0xC3 and then
      // 0x41.
      codes.push_back(bytes[i]);
      ++i;
    }
  }
}

float
SoTextLayout::justify(const int justification, const float width)
{
  switch (justification) {
  case RIGHT: return -width;
  case CENTER: return -0.5f * width;
  default: return 0.0f;
  }
}

void
SoTextLayout::finishLine(Line & line, const int justification, const float lineHeight, const float spacing,
                         const int index, const SbBool wholePixels)
{
  line.left = justify(justification, line.width);
  line.baseline = -static_cast<float>(index) * spacing * lineHeight;
  // Moving whole pixels keeps every pen the same distance from the next.
  if (wholePixels) {
    line.left = std::round(line.left);
    line.baseline = std::round(line.baseline);
  }
  // The pens still start from 0 here, so this shift must happen just once per line, after the
  // width is known.
  for (Glyph & g : line.glyphs) g.pen += SbVec2f(line.left, line.baseline);
}

void
SoTextLayout::layoutBitmaps(const SoMFString & strings, const SbName & fontName, const float pixelSize,
                            const float spacing, const int justification)
{
  clear();
  // Rounding comes before the range test: 0.4 becomes 0 and is clamped to 1 with a warning, while
  // 2048.4 becomes 2048 and passes. A size that is not finite becomes 10.
  float size = std::isfinite(pixelSize) ? std::round(pixelSize) : 10.0f;
  if (size < 1.0f || size > MAX_PIXEL_SIZE) {
    SoDebugError::postWarning("SoTextLayout::layoutBitmaps", "font size %g is clamped to [1, %g] pixels",
                              double(pixelSize), double(MAX_PIXEL_SIZE));
    size = std::min(MAX_PIXEL_SIZE, std::max(1.0f, size));
  }
  scale = 1.0f;
  ascent = SoGlyph::getAscent(fontName, size);
  descent = SoGlyph::getDescent(fontName, size);
  const float lineHeight = std::round(SoGlyph::getLineHeight(fontName, size));
  const float lineSpacing = validSpacing(spacing, "SoTextLayout::layoutBitmaps");
  const short pixels = static_cast<short>(size);
  std::vector<unsigned int> codes;
  for (int i = 0; i < strings.getNum(); ++i) {
    Line line;
    decode(strings[i], codes);
    float pen = 0.0f;
    const SoGlyph * previous = nullptr;
    for (size_t c = 0; c < codes.size(); ++c) {
      const SoGlyph * glyph = SoGlyph::getGlyph(fontName, SbVec2s(pixels, pixels), codes[c]);
      // Kerning and advance are rounded separately to keep pens whole: an advance of 7.4 and a
      // kerning of -0.6 put the next pen at 7 - 1 = 6.
      if (previous) pen += std::round(glyph->getKerning(*previous)[0]);
      const float advance = std::round(glyph->getAdvance()[0]);
      line.glyphs.push_back(Glyph{glyph, SbVec2f(pen, 0.0f), advance, static_cast<int>(c)});
      pen += advance;
      previous = glyph;
    }
    line.width = pen;
    finishLine(line, justification, lineHeight, lineSpacing, i, TRUE);
    lines.push_back(std::move(line));
    stretches.push_back(1.0f);
  }
}

void
SoTextLayout::layoutOutlines(const SoMFString & strings, const SbName & fontName, const float size,
                             const float spacing, const int justification, const float complexity,
                             const std::vector<float> & widths)
{
  clear();
  scale = size;
  ascent = SoGlyph::getAscent(fontName, size);
  descent = SoGlyph::getDescent(fontName, size);
  const float lineHeight = SoGlyph::getLineHeight(fontName, size);
  const float lineSpacing = validSpacing(spacing, "SoTextLayout::layoutOutlines");
  std::vector<unsigned int> codes;
  for (int i = 0; i < strings.getNum(); ++i) {
    Line line;
    decode(strings[i], codes);
    float pen = 0.0f;
    const SoGlyph * previous = nullptr;
    for (size_t c = 0; c < codes.size(); ++c) {
      const SoGlyph * glyph = SoGlyph::getGlyph(codes[c], fontName, complexity);
      if (previous) pen += glyph->getKerning(*previous)[0] * size;
      const float advance = glyph->getAdvance()[0] * size;
      line.glyphs.push_back(Glyph{glyph, SbVec2f(pen, 0.0f), advance, static_cast<int>(c)});
      pen += advance;
      previous = glyph;
    }
    // A wanted width scales the line along x about its start.
    float stretch = 1.0f;
    // widths may be shorter than strings; a missing, zero, negative or non-finite entry keeps the
    // natural width. With pen 8 and wanted 12 the stretch is 1.5, and a pen at 4 moves to 6. A
    // line with no advance is left alone, which avoids a division by zero.
    const float wanted = i < static_cast<int>(widths.size()) ? widths[i] : 0.0f;
    if (std::isfinite(wanted) && wanted > 0.0f && pen > 0.0f) stretch = wanted / pen;
    for (Glyph & g : line.glyphs) {
      g.pen[0] *= stretch;
      g.advance *= stretch;
    }
    // finishLine justifies by this width, so it has to be the stretched one.
    line.width = pen * stretch;
    finishLine(line, justification, lineHeight, lineSpacing, i, FALSE);
    lines.push_back(std::move(line));
    stretches.push_back(stretch);
  }
}

SbBox2f
SoTextLayout::getCellBox(const int line, const int glyph) const
{
  const Glyph & g = lines[line].glyphs[glyph];
  return SbBox2f(g.pen[0], g.pen[1] - descent, g.pen[0] + g.advance, g.pen[1] + ascent);
}

SbBox2f
SoTextLayout::getInkBox() const
{
  SbBox2f box;
  for (int l = 0; l < getNumLines(); ++l) {
    const float stretch = stretches[l];
    for (const Glyph & g : lines[l].glyphs) {
      const SbBox2f & own = g.glyph->getBoundingBox();
      if (own.isEmpty()) continue;
      // The stretch acts on x alone; g.pen already contains it and is added unscaled.
      const SbVec2f factor(scale * stretch, scale);
      box.extendBy(SbVec2f(own.getMin()[0] * factor[0], own.getMin()[1] * factor[1]) + g.pen);
      box.extendBy(SbVec2f(own.getMax()[0] * factor[0], own.getMax()[1] * factor[1]) + g.pen);
    }
  }
  return box;
}

SbBox2f
SoTextLayout::getLineBox() const
{
  SbBox2f box;
  for (const Line & line : lines) {
    if (line.glyphs.empty()) continue;
    box.extendBy(SbVec2f(line.left, line.baseline - descent));
    box.extendBy(SbVec2f(line.left + line.width, line.baseline + ascent));
  }
  return box;
}
