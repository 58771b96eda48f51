/*
 * Hands out shared, reference-counted glyphs of two kinds: bitmaps at a pixel size and outlines in
 * em units. A request is first normalised into a key, then looked up in a process-wide cache that
 * holds one reference of its own to each entry; a miss creates the glyph. Bitmaps are rendered
 * when first asked for, while an outline glyph is built and triangulated on creation. Releasing
 * the cache detaches glyphs that callers still hold, which then live until their last unref.
 */
#include <Inventor/misc/SoGlyph.h>

#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoFontLib.h>

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Used for a negative size and for (0, 0).
const int DEFAULT_PIXEL_SIZE = 10;
// Bitmaps grow with the square of the size; larger requests are capped.
const int MAX_PIXEL_SIZE = 2048;
const float DEFAULT_FONT_SIZE = 10.0f;
const float DEFAULT_COMPLEXITY = 0.5f;
const unsigned int MAX_CODE = 0x10FFFF;

// Stand-ins when no font file exists, in units of the size.
const float BLANK_ADVANCE = 0.6f;
const float BLANK_ASCENT = 0.8f;
const float BLANK_DESCENT = 0.2f;
const float BLANK_LINE_HEIGHT = 1.2f;

// Glyphs only the cache holds are dropped once it reaches this many entries,
// so that text in ever new sizes cannot grow it without bound.
const size_t MIN_SWEEP_SIZE = 4096;

// An index list without entries, in the form callers expect: just the terminator.
const int END_OF_LIST[] = {-1};

SbVec2f
turned(const SbVec2f & v, float angle)
{
  // Unturned vectors come back exactly, without rounding. Otherwise the turn is counter-clockwise:
  // (6, 0) at a quarter turn becomes about (0, 6).
  if (angle == 0.0f) return v;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return SbVec2f(c * v[0] - s * v[1], s * v[0] + c * v[1]);
}

// How far, in em units, a flattened segment may stray from its curve: from a
// fiftieth of the em at complexity 0 down to a two-thousandth at 1.
float
toleranceFor(float complexity)
{
  // The tolerance falls geometrically rather than linearly: complexity 0.5 gives about 0.0032.
  return 0.02f * std::pow(0.025f, complexity);
}

// Leaves both sizes between 1 and MAX_PIXEL_SIZE. For example (0, 12) becomes (12, 12), (-3, 20)
// becomes (10, 10) and (3000, 100) becomes (2048, 100).
void
checkPixelSize(const SbVec2s & size, int & width, int & height)
{
  width = size[0];
  height = size[1];
  if (width < 0 || height < 0) {
    SoDebugError::postWarning("SoGlyph::getGlyph",
                              "negative size (%d, %d); the default of %d pixels stands in", width,
                              height, DEFAULT_PIXEL_SIZE);
    width = height = DEFAULT_PIXEL_SIZE;
  }
  // Has to precede the next two lines, which copy one side to the other and would leave a pair of
  // zeros as it is.
  if (width == 0 && height == 0) width = height = DEFAULT_PIXEL_SIZE;
  if (width == 0) width = height;
  if (height == 0) height = width;
  if (width > MAX_PIXEL_SIZE || height > MAX_PIXEL_SIZE) {
    SoDebugError::postWarning("SoGlyph::getGlyph", "size (%d, %d) is capped at %d pixels", width,
                              height, MAX_PIXEL_SIZE);
    width = std::min(width, MAX_PIXEL_SIZE);
    height = std::min(height, MAX_PIXEL_SIZE);
  }
}

// The angle is part of the cache key. A NaN is neither less nor greater than any number, so it
// would break the ordering the map depends on.
float
checkAngle(float angle)
{
  if (std::isfinite(angle)) return angle;
  SoDebugError::postWarning("SoGlyph::getGlyph", "angle is not a finite number; 0 stands in");
  return 0.0f;
}

// Only warns: the code goes into the key unchanged.
unsigned int
checkCode(unsigned int code)
{
  if (code > MAX_CODE) {
    SoDebugError::postWarning("SoGlyph::getGlyph",
                              "code 0x%X lies beyond Unicode; a blank glyph stands in", code);
  }
  return code;
}

// Complexities are kept in hundredths, so that the cache holds a bounded
// number of outline resolutions.
float
checkComplexity(float complexity)
{
  if (!std::isfinite(complexity)) {
    SoDebugError::postWarning("SoGlyph::getGlyph",
                              "complexity is not a finite number; %g stands in",
                              double(DEFAULT_COMPLEXITY));
    complexity = DEFAULT_COMPLEXITY;
  } else if (complexity < 0.0f || complexity > 1.0f) {
    SoDebugError::postWarning("SoGlyph::getGlyph", "complexity %g is clamped to [0, 1]",
                              double(complexity));
    complexity = std::clamp(complexity, 0.0f, 1.0f);
  }
  // With the range clamped to 0..1 this leaves 101 possible values; 0.333 and 0.328 both become
  // 0.33 and share one glyph.
  return std::round(complexity * 100.0f) / 100.0f;
}

// Zero asks for the default and is silent; negative and non-finite sizes get it with a warning in
// the name of source, the public method that was called.
float
checkFontSize(float size, const char * source)
{
  if (size == 0.0f) return DEFAULT_FONT_SIZE;
  if (!std::isfinite(size) || size < 0.0f) {
    SoDebugError::postWarning(source, "font size %g is invalid; the default %g stands in",
                              double(size), double(DEFAULT_FONT_SIZE));
    return DEFAULT_FONT_SIZE;
  }
  return size;
}

// Face metrics multiplied by a font size, so in the units of that size.
struct ScaledMetrics {
  float ascent;
  float descent;
  float lineHeight;
};

ScaledMetrics
scaledMetrics(const SbName & fontName, float size, const char * source)
{
  size = checkFontSize(size, source);
  SoFontLib::Face * face = SoFontLib::getFace(fontName);
  // Without a face, size 20 gives ascent 16, descent 4 and line height 24, so text can still be
  // laid out.
  if (!face) return {BLANK_ASCENT * size, BLANK_DESCENT * size, BLANK_LINE_HEIGHT * size};
  ScaledMetrics metrics;
  SoFontLib::getFaceMetrics(face, metrics.ascent, metrics.descent, metrics.lineHeight);
  return {metrics.ascent * size, metrics.descent * size, metrics.lineHeight * size};
}

// Turns closed contours into counter-clockwise triangles with the GLU
// tessellator. Points the tessellator makes where contours cross are
// appended to the coordinates.
class ContourTessellator {
public:
  // Both vectors belong to the caller and must outlive the run; triangles are appended to what is
  // there. The failure flag is not reset, so each polygon takes a new instance.
  ContourTessellator(std::vector<SbVec2f> & coords, std::vector<int> & triangles)
      : coords(coords), triangles(triangles)
  {
  }

  // contours: (first coordinate, count) of each.
  bool run(const std::vector<std::pair<int, int>> & contours, bool evenOdd)
  {
    GLUtesselator * tess = gluNewTess();
    if (!tess) return false;
    // The _DATA forms of the callbacks receive the pointer given to gluTessBeginPolygon, through
    // which the static functions find their instance.
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&begin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&vertex));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&end));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&combine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&error));
    // With an edge-flag callback the tessellator hands out nothing but
    // GL_TRIANGLES, never fans or strips.
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&edgeFlag));
    // The odd rule fills regions enclosed an odd number of times, whatever the contours'
    // directions; the nonzero rule depends on direction, so a hole must run against its outer
    // contour.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE,
                    evenOdd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0.0, 0.0, 1.0);

    gluTessBeginPolygon(tess, this);
    for (const auto & contour : contours) {
      gluTessBeginContour(tess);
      for (int i = contour.first; i < contour.first + contour.second; ++i) {
        // GLU is handed addresses of the location and of the coordinate index, not copies.
        // Appending to a deque leaves existing elements in place, whereas a growing vector would
        // move them.
        std::array<GLdouble, 3> & location = locations.emplace_back();
        location = {double(coords[size_t(i)][0]), double(coords[size_t(i)][1]), 0.0};
        gluTessVertex(tess, location.data(), &ids.emplace_back(i));
      }
      gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    return !failed;
  }

  GLenum getError() const { return errorCode; }

private:
  static ContourTessellator & of(void * data) { return *static_cast<ContourTessellator *>(data); }

  // The primitive type is ignored because only separate triangles arrive.
  static void begin(GLenum, void * data) { of(data).primitiveVertices.clear(); }
  static void vertex(void * vertexData, void * data)
  {
    of(data).primitiveVertices.push_back(*static_cast<int *>(vertexData));
  }
  static void end(void * data) { of(data).addTriangles(); }
  // Called where contours cross. The new point takes the next free coordinate index, 8 after two
  // contours of 4 points, and its address in ids is handed back so that later vertex calls can
  // name it. The blend weights are not needed, as a vertex carries nothing but its position.
  static void combine(GLdouble location[3], void * [4], GLfloat[4], void ** outData, void * data)
  {
    ContourTessellator & t = of(data);
    const int index = static_cast<int>(t.coords.size());
    t.coords.emplace_back(static_cast<float>(location[0]), static_cast<float>(location[1]));
    *outData = &t.ids.emplace_back(index);
  }
  // Only records the failure; run reports it once the polygon has ended.
  static void error(GLenum code, void * data)
  {
    of(data).failed = true;
    of(data).errorCode = code;
  }
  static void edgeFlag(GLboolean, void *) {}

  void addTriangles()
  {
    const std::vector<int> & v = primitiveVertices;
    for (size_t i = 0; i + 2 < v.size(); i += 3) addTriangle(v[i], v[i + 1], v[i + 2]);
  }
  // The tessellator turns every triangle counter-clockwise about the normal
  // given; slivers without area are left out.
  void addTriangle(int a, int b, int c)
  {
    const SbVec2f ab = coords[size_t(b)] - coords[size_t(a)];
    const SbVec2f ac = coords[size_t(c)] - coords[size_t(a)];
    // The cross product is twice the triangle's area, in square em units.
    if (std::fabs(ab[0] * ac[1] - ab[1] * ac[0]) <= 1e-12f) return;
    triangles.insert(triangles.end(), {a, b, c});
  }

  std::vector<SbVec2f> & coords;
  std::vector<int> & triangles;
  // The tessellator keeps pointers to both until the polygon ends.
  std::deque<std::array<GLdouble, 3>> locations;
  std::deque<int> ids;
  std::vector<int> primitiveVertices;
  bool failed = false;
  GLenum errorCode = 0;
};

} // namespace

// The state behind a SoGlyph, together with the cache that shares glyphs among requests.
class SoGlyphP {
public:
  enum Kind { BITMAP, OUTLINE };

  // Everything that tells one glyph from another. Fields that do not apply to a kind keep their
  // defaults: an outline has no size or angle and a bitmap keeps the default complexity, so they
  // never split equal requests.
  struct Key {
    Kind kind = BITMAP;
    SoFontLib::Face * face = nullptr;
    int width = 0;
    int height = 0;
    float angle = 0.0f;
    float complexity = DEFAULT_COMPLEXITY;
    unsigned int code = 0;

    // Faces are compared by address, so two font names that lead to the same face share their
    // glyphs.
    friend bool operator<(const Key & a, const Key & b)
    {
      return std::tie(a.kind, a.face, a.width, a.height, a.angle, a.complexity, a.code) <
             std::tie(b.kind, b.face, b.width, b.height, b.angle, b.complexity, b.code);
    }
  };

  static SoGlyph * fetch(const Key & key);
  static void releaseCache();
  // References held by callers over all glyphs, without the cache's own.
  static int heldReferences;

  // Index 0 is the face's missing glyph; it is left empty instead of drawn, though its advance
  // still counts.
  bool isBlank() const { return !face || glyphIndex == 0; }
  // Kerning pairs share a face, a size and an angle.
  bool canKernWith(const SoGlyphP & other) const
  {
    // The face test rules out glyphs made without a font and those detached from the cache.
    // Complexity is not compared, because it changes the flattening of curves but not the spacing.
    return face && kind == other.kind && face == other.face && width == other.width &&
           height == other.height && angle == other.angle;
  }
  const SoFontLib::GlyphBitmap & getRendered(bool antialiased);
  const SbBox2f & getBox();
  void buildOutline();
  const int * neighbourEdge(int edgeidx, int step, const char * source) const;

  Kind kind = BITMAP;
  SoFontLib::Face * face = nullptr;
  unsigned int code = 0;
  unsigned int glyphIndex = 0;
  int width = 0;
  int height = 0;
  float angle = 0.0f;
  float complexity = DEFAULT_COMPLEXITY;
  // Includes the cache's own reference while cached.
  int refCount = 0;
  // Tells unref that one of the references belongs to the cache.
  bool cached = false;

  // In pixels and already turned for a bitmap glyph, in em units along x for an outline glyph.
  SbVec2f advance;
  bool boxDone = false;
  SbBox2f box;
  // The done flags record that the work was attempted, not that it gave a result, so a glyph that
  // comes out empty is not tried again.
  bool monoDone = false;
  bool grayDone = false;
  SoFontLib::GlyphBitmap mono;
  SoFontLib::GlyphBitmap gray;

  bool outlineDone = false;
  std::vector<SbVec2f> coords;
  // Three coordinate indices per triangle, then -1.
  std::vector<int> faceIndices;
  // Start and end coordinate index of each edge, then -1. Every contour has as many edges as
  // points, so edge i starts at coordinate i.
  std::vector<int> edgeIndices;
  // Per edge, its contour's first edge and edge count.
  std::vector<std::pair<int, int>> edgeContours;

private:
  static SoGlyph * create(const Key & key);
  static void sweepIfFull();
};

namespace {

// Made by the first fetch and deleted by releaseCache, after which the next fetch starts a new
// one.
std::map<SoGlyphP::Key, SoGlyph *> * glyphCache = nullptr;
size_t sweepSize = MIN_SWEEP_SIZE;

} // namespace

int SoGlyphP::heldReferences = 0;

SoGlyph *
SoGlyphP::create(const Key & key)
{
  auto * glyph = new SoGlyph;
  SoGlyphP & p = *glyph->pimpl;
  p.kind = key.kind;
  p.face = key.face;
  p.code = key.code;
  p.width = key.width;
  p.height = key.height;
  p.angle = key.angle;
  p.complexity = key.complexity;
  // Looked up once and kept, so kerning and rendering work with glyph indices rather than
  // character codes.
  p.glyphIndex = SoFontLib::getGlyphIndex(key.face, key.code);

  if (p.kind == BITMAP) {
    if (p.face) {
      float advance[2];
      SoFontLib::getAdvance(p.face, p.glyphIndex, p.width, p.height, p.angle, advance);
      p.advance.setValue(advance[0], advance[1]);
    } else {
      p.advance = turned(SbVec2f(BLANK_ADVANCE * float(p.width), 0.0f), p.angle);
    }
  } else {
    const float advance = p.face ? SoFontLib::getEmAdvance(p.face, p.glyphIndex) : BLANK_ADVANCE;
    p.advance.setValue(advance, 0.0f);
    // Built while the face is certainly at hand, so an outline glyph is complete even if the cache
    // is released later.
    p.buildOutline();
  }
  return glyph;
}

void
SoGlyphP::sweepIfFull()
{
  // Runs before the new glyph is made, so a sweep cannot take the glyph about to be returned.
  if (glyphCache->size() < sweepSize) return;
  for (auto it = glyphCache->begin(); it != glyphCache->end();) {
    // A count of 1 is the cache's own reference: no caller holds the glyph.
    if (it->second->pimpl->refCount == 1) {
      delete it->second;
      it = glyphCache->erase(it);
    } else {
      ++it;
    }
  }
  // Twice the survivors, so that a cache full of glyphs in use is not scanned again on every miss:
  // if all 4096 are held, the next sweep waits for 8192 entries.
  sweepSize = std::max(MIN_SWEEP_SIZE, 2 * glyphCache->size());
}

SoGlyph *
SoGlyphP::fetch(const Key & key)
{
  if (!glyphCache) glyphCache = new std::map<Key, SoGlyph *>;
  const auto found = glyphCache->find(key);
  if (found != glyphCache->end()) {
    found->second->ref();
    return found->second;
  }
  sweepIfFull();
  SoGlyph * glyph = create(key);
  glyph->pimpl->cached = true;
  // Set directly, since ref() would also count it among the callers' references. The ref() below
  // adds the caller's, so a new glyph is returned with a count of 2.
  glyph->pimpl->refCount = 1;
  glyphCache->emplace(key, glyph);
  glyph->ref();
  return glyph;
}

// Glyphs keep plain pointers to their faces, so this has to happen before the faces are freed. One
// held by two callers goes from 3 references to 2 and is deleted by the second unref.
void
SoGlyphP::releaseCache()
{
  if (!glyphCache) return;
  for (const auto & entry : *glyphCache) {
    SoGlyphP & p = *entry.second->pimpl;
    if (p.refCount == 1) {
      delete entry.second;
      continue;
    }
    p.cached = false;
    p.refCount -= 1;
    // Marks the glyph as blank for whatever it has not made yet; bitmaps and outlines already
    // there remain usable.
    p.face = nullptr;
  }
  delete glyphCache;
  glyphCache = nullptr;
  sweepSize = MIN_SWEEP_SIZE;
}

const SoFontLib::GlyphBitmap &
SoGlyphP::getRendered(bool antialiased)
{
  // The 1-bit and the grey form are rendered and kept separately, each on its first use. A blank
  // glyph answers with an empty bitmap.
  SoFontLib::GlyphBitmap & bitmap = antialiased ? gray : mono;
  bool & done = antialiased ? grayDone : monoDone;
  if (!done) {
    done = true;
    if (!isBlank()) {
      SoFontLib::renderBitmap(face, glyphIndex, width, height, angle, antialiased ? TRUE : FALSE,
                              bitmap);
    }
  }
  return bitmap;
}

const SbBox2f &
SoGlyphP::getBox()
{
  if (boxDone) return box;
  boxDone = true;
  if (kind == OUTLINE) {
    // Relies on the outline having been built when the glyph was created. Crossing points added by
    // the tessellator are included.
    for (const SbVec2f & point : coords) box.extendBy(point);
  } else {
    // Measured on the 1-bit form, also for callers that only draw the grey one. With left 1, top
    // 9, width 6 and height 11 the box runs from (1, -2) to (7, 9); without pixels it stays as
    // constructed.
    const SoFontLib::GlyphBitmap & bitmap = getRendered(false);
    if (!bitmap.rows.empty()) {
      box.setBounds(float(bitmap.left), float(bitmap.top - bitmap.height),
                    float(bitmap.left + bitmap.width), float(bitmap.top));
    }
  }
  return box;
}

// Also serves bitmap glyphs: when one is first asked for coordinates or indices, its outline is
// made in em units, unturned and at the default complexity.
void
SoGlyphP::buildOutline()
{
  if (outlineDone) return;
  outlineDone = true;
  SoFontLib::GlyphOutline outline;
  if (!isBlank()) SoFontLib::getOutline(face, glyphIndex, toleranceFor(complexity), outline);

  std::vector<std::pair<int, int>> contours;
  for (const std::vector<float> & contour : outline.contours) {
    const int first = static_cast<int>(coords.size());
    const int count = static_cast<int>(contour.size() / 2);
    // The terminator is appended only after the last contour, so half the list's size is the
    // number of edges so far.
    const int firstEdge = static_cast<int>(edgeIndices.size() / 2);
    contours.emplace_back(first, count);
    for (int i = 0; i < count; ++i) {
      coords.emplace_back(contour[size_t(2 * i)], contour[size_t(2 * i + 1)]);
      // The remainder closes the contour: a triangle after a contour of 4 points gets the edges
      // 4-5, 5-6 and 6-4.
      edgeIndices.insert(edgeIndices.end(), {first + i, first + (i + 1) % count});
      edgeContours.emplace_back(firstEdge, count);
    }
  }
  edgeIndices.push_back(-1);

  // The edges are complete by now, so points the tessellator appends to the coordinates belong to
  // no edge.
  if (!contours.empty()) {
    ContourTessellator tessellator(coords, faceIndices);
    if (!tessellator.run(contours, outline.evenOddFill)) {
      SoDebugError::post("SoGlyph::getFaceIndices",
                         "code 0x%X cannot be triangulated (%s); its front face stays empty", code,
                         reinterpret_cast<const char *>(gluErrorString(tessellator.getError())));
      // Drops triangles made before the error. Coordinates and edges stay, so the contours can
      // still be used, and the terminator is appended in either case.
      faceIndices.clear();
    }
  }
  faceIndices.push_back(-1);
}

// Steps along the edge's own contour in the order its points are stored and wraps at the ends. The
// result points at a pair inside edgeIndices and lives as long as the glyph.
const int *
SoGlyphP::neighbourEdge(int edgeidx, int step, const char * source) const
{
  const int numEdges = static_cast<int>(edgeContours.size());
  if (edgeidx < 0 || edgeidx >= numEdges) {
    SoDebugError::post(source, "edge index %d is out of range (the glyph has %d edges)", edgeidx,
                       numEdges);
    return nullptr;
  }
  const int first = edgeContours[size_t(edgeidx)].first;
  const int count = edgeContours[size_t(edgeidx)].second;
  // Adding count keeps the dividend from going negative. In a contour with first edge 4 and 3
  // edges, stepping back from 4 gives (0 + 3 - 1) % 3 = 2, so edge 6; stepping on from 6 gives 0,
  // so edge 4.
  const int next = first + (edgeidx - first + count + step) % count;
  return &edgeIndices[size_t(2 * next)];
}

SoGlyph::SoGlyph() : pimpl(new SoGlyphP) {}

SoGlyph::~SoGlyph()
{
  delete pimpl;
}

// The result carries a reference for the caller, to be given back with unref().
SoGlyph *
SoGlyph::getGlyph(const SbName & fontName, const SbVec2s & size, unsigned int code, float angle)
{
  SoGlyphP::Key key;
  key.kind = SoGlyphP::BITMAP;
  checkPixelSize(size, key.width, key.height);
  key.angle = checkAngle(angle);
  key.code = checkCode(code);
  key.face = SoFontLib::getFace(fontName);
  return SoGlyphP::fetch(key);
}

SoGlyph *
SoGlyph::getGlyph(SoState * state, unsigned int code, const SbVec2s & size, float angle)
{
  // Only (0, 0) asks for the state's font size; a size with a single zero goes on as it is and
  // becomes square.
  if (size != SbVec2s(0, 0)) return getGlyph(SoFontNameElement::get(state), size, code, angle);
  // Sizes beyond the cap are capped with a warning by the pixel-size check;
  // the clamp only keeps the conversion to short defined.
  const float fontSize = SoFontSizeElement::get(state);
  // Font size 12.6 becomes 13 pixels. Any size that rounds below zero becomes -1, enough to draw
  // the negative-size warning, and a non-finite one becomes 0, which silently means the default.
  const float clamped = std::isfinite(fontSize) ? std::min(std::max(std::round(fontSize), -1.0f), 32767.0f) : 0.0f;
  const short pixels = static_cast<short>(clamped);
  return getGlyph(SoFontNameElement::get(state), SbVec2s(pixels, pixels), code, angle);
}

// Takes no size or angle: callers scale the em-unit outline themselves, and one glyph serves all
// font sizes.
const SoGlyph *
SoGlyph::getGlyph(unsigned int code, const SbName & fontName, float complexity)
{
  SoGlyphP::Key key;
  key.kind = SoGlyphP::OUTLINE;
  key.complexity = checkComplexity(complexity);
  key.code = checkCode(code);
  key.face = SoFontLib::getFace(fontName);
  return SoGlyphP::fetch(key);
}

void
SoGlyph::ref() const
{
  pimpl->refCount += 1;
  SoGlyphP::heldReferences += 1;
}

void
SoGlyph::unref() const
{
  // The cache's reference is not the callers' to give back. A cached glyph with a count of 1 is
  // therefore already fully returned, and one more unref is refused.
  const int ownReferences = pimpl->cached ? 1 : 0;
  if (pimpl->refCount <= ownReferences) {
    SoDebugError::post("SoGlyph::unref",
                       "the glyph of code 0x%X is given back more often than it was handed out",
                       pimpl->code);
    return;
  }
  pimpl->refCount -= 1;
  SoGlyphP::heldReferences -= 1;
  // Reached only by glyphs the cache has let go; a cached one stays at 1, ready for the next
  // request.
  if (pimpl->refCount == 0) delete this;
}

const unsigned char *
SoGlyph::getBitmap(SbVec2s & size, SbVec2s & pos, SbBool antialiased) const
{
  // Cleared first, so that every return without a bitmap leaves both at zero.
  size.setValue(0, 0);
  pos.setValue(0, 0);
  if (pimpl->kind == SoGlyphP::OUTLINE) {
    SoDebugError::post("SoGlyph::getBitmap",
                       "an outline glyph has no bitmap; bitmaps come from glyphs of a pixel size");
    return nullptr;
  }
  const SoFontLib::GlyphBitmap & bitmap = pimpl->getRendered(antialiased != FALSE);
  // Normal for glyphs without ink, such as a space, and for blank ones, so callers must be ready
  // for NULL and still apply the advance.
  if (bitmap.rows.empty()) return nullptr;
  size.setValue(static_cast<short>(bitmap.width), static_cast<short>(bitmap.height));
  pos.setValue(static_cast<short>(bitmap.left), static_cast<short>(bitmap.top));
  // The pixels belong to the glyph: the caller must keep its reference while using them.
  return bitmap.rows.data();
}

SbVec2f
SoGlyph::getAdvance() const
{
  return pimpl->advance;
}

// The previous glyph is the left one of the pair and this one the right. Glyphs that differ in
// kind, face, size or angle get no kerning.
SbVec2f
SoGlyph::getKerning(const SoGlyph & previous) const
{
  if (!pimpl->canKernWith(*previous.pimpl)) return SbVec2f(0.0f, 0.0f);
  if (pimpl->kind == SoGlyphP::OUTLINE) {
    const float kerning =
        SoFontLib::getEmKerning(pimpl->face, previous.pimpl->glyphIndex, pimpl->glyphIndex);
    return SbVec2f(kerning, 0.0f);
  }
  float kerning[2];
  SoFontLib::getKerning(pimpl->face, previous.pimpl->glyphIndex, pimpl->glyphIndex, pimpl->width,
                        pimpl->height, kerning);
  // Font kerning comes unturned, whereas the advance it is added to is turned, so it needs the
  // same angle.
  return turned(SbVec2f(kerning[0], kerning[1]), pimpl->angle);
}

const SbBox2f &
SoGlyph::getBoundingBox() const
{
  return pimpl->getBox();
}

const SbVec2f *
SoGlyph::getCoords() const
{
  pimpl->buildOutline();
  return pimpl->coords.empty() ? nullptr : pimpl->coords.data();
}

// May exceed the number of contour points, as crossing points are appended behind them.
int
SoGlyph::getNumCoords() const
{
  pimpl->buildOutline();
  return static_cast<int>(pimpl->coords.size());
}

const int *
SoGlyph::getFaceIndices() const
{
  pimpl->buildOutline();
  return pimpl->faceIndices.empty() ? END_OF_LIST : pimpl->faceIndices.data();
}

const int *
SoGlyph::getEdgeIndices() const
{
  pimpl->buildOutline();
  return pimpl->edgeIndices.empty() ? END_OF_LIST : pimpl->edgeIndices.data();
}

// One step back in the stored order; an index out of range posts an error and gives NULL.
const int *
SoGlyph::getNextCWEdge(int edgeidx) const
{
  pimpl->buildOutline();
  return pimpl->neighbourEdge(edgeidx, -1, "SoGlyph::getNextCWEdge");
}

// One step on in the stored order, which runs counter-clockwise for outer contours and clockwise
// for holes.
const int *
SoGlyph::getNextCCWEdge(int edgeidx) const
{
  pimpl->buildOutline();
  return pimpl->neighbourEdge(edgeidx, 1, "SoGlyph::getNextCCWEdge");
}

// Comes back to 0 once every glyph handed out has been returned, whether or not the cache still
// keeps it.
int
SoGlyph::getNumHeldReferences()
{
  return SoGlyphP::heldReferences;
}

// Looks the face up by name on every call, as the two methods below do, so a caller laying out
// many lines does better to keep the result.
float
SoGlyph::getAscent(const SbName & fontName, float size)
{
  return scaledMetrics(fontName, size, "SoGlyph::getAscent").ascent;
}

float
SoGlyph::getDescent(const SbName & fontName, float size)
{
  return scaledMetrics(fontName, size, "SoGlyph::getDescent").descent;
}

float
SoGlyph::getLineHeight(const SbName & fontName, float size)
{
  return scaledMetrics(fontName, size, "SoGlyph::getLineHeight").lineHeight;
}

void
SoGlyph::releaseCache()
{
  SoGlyphP::releaseCache();
}
