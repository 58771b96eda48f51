/*
 * Turns a font name into an open FreeType face: the name is split into family and style,
 * fontconfig looks for a match, and the DejaVu Sans files stand in when that gives nothing usable.
 * The answers are kept in one state made at first use, where several names may share a face. The
 * glyph queries work on that shared face, whose size, rotation and single glyph slot they change,
 * so each sets what it depends on before loading and copies its result out before the next load.
 * Face pointers handed out end with cleanup().
 */
#include <Inventor/misc/SoFontLib.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoGlyph.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

// An open FreeType face with the size and rotation it has at present. FontLibState::faces owns it;
// the name table and the callers only borrow the pointer.
struct SoFontLib::Face {
  FT_Face ft = nullptr;
  SbString fileName;
  // What was last set on ft, so that repeated requests cost nothing.
  int pixelWidth = 0;
  int pixelHeight = 0;
  // In radians; 0 means no transform, which is how FreeType opens a face.
  float angle = 0.0f;
};

namespace {

const char * const GET_FACE = "SoFontLib::getFace";
const char * const DEFAULT_FAMILY = "DejaVu Sans";
const char * const DEFAULT_FONT_NAME = "defaultFont";
const char * const DEFAULT_FALLBACK_DIRECTORY = "/usr/share/fonts/truetype/dejavu";

// Outlines are read in font units; hinting would bend them towards a pixel
// grid that 3D text does not have.
const FT_Int32 OUTLINE_LOAD_FLAGS = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
// The 1-bit and the grey forms come from the same hinted outline, so both
// sit at the same place for the same advance.
const FT_Int32 BITMAP_LOAD_FLAGS = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP;

// A curve is never cut into more pieces than this, whatever the tolerance.
const int MAX_CURVE_SEGMENTS = 64;

// A field at -1 was not asked for: it is left out of the fontconfig pattern, and fallbackFileName
// counts it as neither bold nor slanted.
struct StyleRequest {
  int weight = -1;
  int slant = -1;
};

struct FontRequest {
  std::string family;
  StyleRequest style;
};

struct StyleWord {
  const char * word;
  int weight;
  int slant;
};

// Lower case; -1 leaves weight or slant to the face.
const StyleWord STYLE_WORDS[] = {
    {"thin", FC_WEIGHT_THIN, -1},
    {"extralight", FC_WEIGHT_EXTRALIGHT, -1},
    {"ultralight", FC_WEIGHT_EXTRALIGHT, -1},
    {"light", FC_WEIGHT_LIGHT, -1},
    {"regular", FC_WEIGHT_REGULAR, -1},
    {"normal", FC_WEIGHT_REGULAR, -1},
    {"book", FC_WEIGHT_REGULAR, -1},
    {"plain", FC_WEIGHT_REGULAR, -1},
    {"medium", FC_WEIGHT_MEDIUM, -1},
    {"demibold", FC_WEIGHT_DEMIBOLD, -1},
    {"semibold", FC_WEIGHT_DEMIBOLD, -1},
    {"bold", FC_WEIGHT_BOLD, -1},
    {"extrabold", FC_WEIGHT_EXTRABOLD, -1},
    {"ultrabold", FC_WEIGHT_EXTRABOLD, -1},
    {"black", FC_WEIGHT_BLACK, -1},
    {"heavy", FC_WEIGHT_BLACK, -1},
    {"roman", -1, FC_SLANT_ROMAN},
    {"italic", -1, FC_SLANT_ITALIC},
    {"oblique", -1, FC_SLANT_OBLIQUE},
};

// Either handle may be null when its set-up failed. openFace checks library and the searches check
// config, so a lookup then goes on with what is left.
struct FontLibState {
  FT_Library library = nullptr;
  FcConfig * config = nullptr;
  // By file and face index; faces FreeType refused are not kept.
  std::map<std::pair<std::string, int>, SoFontLib::Face *> faces;
  // By the interned name text; NULL records a name that found no font.
  std::map<const char *, SoFontLib::Face *> byName;
  bool warnedNoFont = false;
};

FontLibState * fontLib = nullptr;
// Kept outside FontLibState, so the directory that was set survives cleanup().
SbString fallbackDirectory = DEFAULT_FALLBACK_DIRECTORY;

FontLibState &
getState()
{
  if (!fontLib) {
    // Stored before the set-up is tried, so a failed start of FreeType or fontconfig is not
    // repeated at each call, but only after cleanup().
    fontLib = new FontLibState;
    if (FT_Init_FreeType(&fontLib->library) != 0) fontLib->library = nullptr;
    fontLib->config = FcInitLoadConfigAndFonts();
  }
  return *fontLib;
}

// ASCII only, so that no locale can change how a name reads.
std::string
lowercase(const std::string & text)
{
  std::string result(text);
  for (char & c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

// Style words and family names compare as fontconfig compares families:
// without blanks and case.
std::string
withoutBlanksAndCase(const std::string & text)
{
  std::string key;
  for (char c : lowercase(text))
    if (c != ' ') key += c;
  return key;
}

// Strips spaces only, not tabs; text made of nothing but spaces becomes empty.
std::string
trimmed(const std::string & text)
{
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Reads text made only of style words, with or without spaces between them
// ("Bold Italic", "BoldOblique", "ExtraLight"), into style. Text that is not
// all style words leaves style as it was and answers false.
bool
parseStyle(const std::string & text, StyleRequest & style, bool romanIsStyle = true)
{
  const std::string rest = withoutBlanksAndCase(text);
  if (rest.empty()) return false;

  // The copy starts from what earlier pieces have set, so in "Arial:Bold:Italic" the last piece
  // adds its slant and keeps the weight.
  StyleRequest parsed = style;
  size_t at = 0;
  // Eats one style word per round. "Bold Oblique" is "boldoblique" here: "bold" matches at 0 and
  // sets the weight, "oblique" matches at 4 and sets the slant, and at 11 the text is used up.
  while (at < rest.size()) {
    const StyleWord * longest = nullptr;
    size_t longestLength = 0;
    for (const StyleWord & word : STYLE_WORDS) {
      const size_t length = std::char_traits<char>::length(word.word);
      // The longest match wins, so the order of the table does not matter.
      if (length > longestLength && rest.compare(at, length, word.word) == 0) {
        longest = &word;
        longestLength = length;
      }
    }
    // FC_SLANT_ROMAN is found in the "roman" row alone, so with romanIsStyle false this refuses
    // just that word.
    if (!longest || (!romanIsStyle && longest->slant == FC_SLANT_ROMAN)) return false;
    if (longest->weight >= 0) parsed.weight = longest->weight;
    if (longest->slant >= 0) parsed.slant = longest->slant;
    at += longestLength;
  }
  style = parsed;
  return true;
}

bool
isDefaultFamily(const std::string & family)
{
  return family.empty() || lowercase(family) == lowercase(DEFAULT_FONT_NAME);
}

// "Family:Style:Style": every piece after the family must be style words.
void
readColonStyles(const std::string & name, size_t colon, FontRequest & request)
{
  request.family = trimmed(name.substr(0, colon));
  // start may equal the length after a trailing colon. For "Arial:Bold:" the pieces start at 6 and
  // 11, the second is empty and is passed over without a warning, and start = 12 ends the loop.
  for (size_t start = colon + 1; start <= name.size();) {
    size_t end = name.find(':', start);
    if (end == std::string::npos) end = name.size();
    const std::string piece = trimmed(name.substr(start, end - start));
    if (!piece.empty() && !parseStyle(piece, request.style)) {
      SoDebugError::postWarning(GET_FACE, "unknown style \"%s\" in font name \"%s\" is ignored",
                                piece.c_str(), name.c_str());
    }
    start = end + 1;
  }
}

// "Family-Style", where the part after the last dash is all style words.
bool
readDashStyle(FontRequest & request)
{
  const size_t dash = request.family.rfind('-');
  // A dash in front would leave no family, so such a name is kept whole.
  if (dash == std::string::npos || dash == 0) return false;
  // parseStyle leaves the style alone when it fails, so a family with a dash of its own, such as
  // "Foo-Bar", comes through unchanged.
  if (!parseStyle(request.family.substr(dash + 1), request.style)) return false;
  request.family = trimmed(request.family.substr(0, dash));
  return true;
}

// "Family Style Style": trailing style words, except that "Roman" stays
// part of the family, as in "Times New Roman".
void
readTrailingStyleWords(FontRequest & request)
{
  // Peels words off the right end: "DejaVu Sans Bold Italic" loses "Italic", then "Bold", and
  // stops at "Sans". The family is trimmed and needs a space to lose a word, so at least one word
  // remains, and a font named just "Bold" stays a family.
  for (size_t space = request.family.rfind(' '); space != std::string::npos && space > 0;
       space = request.family.rfind(' ')) {
    if (!parseStyle(request.family.substr(space + 1), request.style, false)) return;
    request.family = trimmed(request.family.substr(0, space));
  }
}

FontRequest
parseFontName(const std::string & name)
{
  FontRequest request;
  const size_t colon = name.find(':');
  if (colon != std::string::npos) {
    // After a colon form the family is taken as written; dashes and style words inside it are not
    // read as style.
    readColonStyles(name, colon, request);
  } else {
    request.family = trimmed(name);
    // Trailing words are tried only when the dash gave no style. In "Foo-Bar Bold" the text after
    // the dash is not all style words, so "Bold" is taken from the end and "Foo-Bar" remains.
    if (!readDashStyle(request)) readTrailingStyleWords(request);
  }
  // Tested once the style is split off, so "defaultFont:Bold" and ":Bold" both ask for DejaVu Sans
  // in bold.
  if (isDefaultFamily(request.family)) request.family = DEFAULT_FAMILY;
  return request;
}

// A font file chosen by fontconfig, the index of the face within it and the family names it goes
// by. An empty file means that nothing was found.
struct FontMatch {
  std::string file;
  int index = 0;
  std::vector<std::string> families;
};

std::vector<std::string>
familiesOf(const FcPattern * pattern)
{
  std::vector<std::string> families;
  FcChar8 * name = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    // Copied, because the string belongs to the pattern and goes with it.
    families.push_back(reinterpret_cast<const char *>(name));
  }
  return families;
}

// The request as fontconfig's rules complete it, ready for matching; the
// family list then holds the family and every substitute the rules add.
FcPattern *
substitutedPattern(FcConfig * config, const char * family, const StyleRequest & style)
{
  // The caller owns the pattern and must destroy it.
  FcPattern * pattern = FcPatternCreate();
  if (!pattern) return nullptr;
  // Without a family the result shows what the rules give to a request that names none;
  // hasOnlyGenericSubstitutes compares against that.
  if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
  if (style.weight >= 0) FcPatternAddInteger(pattern, FC_WEIGHT, style.weight);
  if (style.slant >= 0) FcPatternAddInteger(pattern, FC_SLANT, style.slant);
  // Steers the match towards outline fonts, since openFace refuses a face that cannot be scaled.
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  // Comes after the configuration's rules, so that it fills in only what they left unset.
  FcDefaultSubstitute(pattern);
  return pattern;
}

bool
matchPattern(FcConfig * config, FcPattern * pattern, FontMatch & match)
{
  FcResult result = FcResultNoMatch;
  // Fontconfig answers with the nearest font it has, which may be of quite another family. Success
  // here therefore says nothing about the family, and the callers check it themselves.
  FcPattern * found = FcFontMatch(config, pattern, &result);
  if (!found) return false;
  FcChar8 * file = nullptr;
  const bool hasFile = FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file;
  if (hasFile) {
    match.file = reinterpret_cast<const char *>(file);
    // A collection file holds several faces and the index picks one; without an index the first is
    // meant.
    if (FcPatternGetInteger(found, FC_INDEX, 0, &match.index) != FcResultMatch) match.index = 0;
    match.families = familiesOf(found);
  }
  // match holds copies by now, so nothing in it points into the destroyed pattern.
  FcPatternDestroy(found);
  return hasFile;
}

bool
isSameFamily(const std::string & a, const std::string & b)
{
  return withoutBlanksAndCase(a) == withoutBlanksAndCase(b);
}

bool
hasFamily(const FontMatch & match, const std::string & family)
{
  // A font may carry several family names, for instance in different languages; one that agrees is
  // enough.
  return std::any_of(match.families.begin(), match.families.end(),
                     [&](const std::string & name) { return isSameFamily(name, family); });
}

SoFontLib::Face *
openFace(FontLibState & state, const std::string & file, int index)
{
  // The index is part of the key because the faces of a collection share one file name.
  const auto key = std::make_pair(file, index);
  const auto known = state.faces.find(key);
  if (known != state.faces.end()) return known->second;
  if (!state.library) return nullptr;

  FT_Face ft = nullptr;
  if (FT_New_Face(state.library, file.c_str(), index, &ft) != 0) return nullptr;
  // Later code divides by units_per_EM, so a face where it is zero must not get through.
  if (!FT_IS_SCALABLE(ft) || ft->units_per_EM == 0) {
    FT_Done_Face(ft);
    return nullptr;
  }
  // Faces without a Unicode map keep the one FreeType chose.
  FT_Select_Charmap(ft, FT_ENCODING_UNICODE);
  auto * face = new SoFontLib::Face;
  face->ft = ft;
  face->fileName = file.c_str();
  // From here the table owns the face, and cleanup() frees it.
  state.faces[key] = face;
  return face;
}

SoFontLib::Face *
openMatch(FontLibState & state, const FontMatch & match)
{
  return match.file.empty() ? nullptr : openFace(state, match.file, match.index);
}

// True when the rules add nothing to the family but what they give a request
// without any family: the configuration knows no substitute for it.
bool
hasOnlyGenericSubstitutes(FcConfig * config, const FcPattern * pattern, const FontRequest & request)
{
  // Built with the same style as pattern, so that the two family lists differ only by what the
  // family itself brought in.
  FcPattern * generic = substitutedPattern(config, nullptr, request.style);
  if (!generic) return false;
  std::vector<std::string> substitutes = familiesOf(pattern);
  const auto own =
      std::find_if(substitutes.begin(), substitutes.end(),
                   [&](const std::string & name) { return isSameFamily(name, request.family); });
  // Takes out just the first mention of the family. If "Foo" gave {Foo, A, B} and the generic list
  // is {A, B}, the rest is equal and Foo has no substitute; a rule that adds C for Foo leaves {C,
  // A, B}, which differs.
  if (own != substitutes.end()) substitutes.erase(own);
  const bool onlyGeneric = substitutes == familiesOf(generic);
  FcPatternDestroy(generic);
  return onlyGeneric;
}

// What fontconfig picks for the family, unless the family has neither a font
// nor a substitute of its own: fontconfig would then answer with its generic
// default, and the family falls back to DejaVu Sans instead.
SoFontLib::Face *
findConfiguredFace(FontLibState & state, const FontRequest & request)
{
  if (!state.config) return nullptr;
  FcPattern * pattern = substitutedPattern(state.config, request.family.c_str(), request.style);
  if (!pattern) return nullptr;
  FontMatch match;
  // A match of the requested family is taken at once. A match of another family counts only if the
  // rules name some substitute for the requested one. The pattern is still needed for that test,
  // so it is destroyed afterwards.
  const bool found = matchPattern(state.config, pattern, match) &&
                     (hasFamily(match, request.family) ||
                      !hasOnlyGenericSubstitutes(state.config, pattern, request));
  FcPatternDestroy(pattern);
  // This can still be null, when FreeType refuses the file; resolveFace then goes on to the
  // fallback.
  return found ? openMatch(state, match) : nullptr;
}

std::string
fallbackFileName(const StyleRequest & style)
{
  // The files come in two weights, so demibold and heavier count as bold and medium counts as
  // regular. Italic and oblique both lead to the oblique file: a bold italic request gives
  // "DejaVuSans-BoldOblique.ttf".
  const bool bold = style.weight >= FC_WEIGHT_DEMIBOLD;
  const bool slanted = style.slant > FC_SLANT_ROMAN;
  const char * suffix = bold ? (slanted ? "-BoldOblique" : "-Bold") : (slanted ? "-Oblique" : "");
  return std::string(fallbackDirectory.getString()) + "/DejaVuSans" + suffix + ".ttf";
}

// Tries DejaVu Sans through fontconfig, then the file of the requested style in the fallback
// directory, then the plain file there.
SoFontLib::Face *
findFallbackFace(FontLibState & state, const StyleRequest & style)
{
  FcPattern * pattern =
      state.config ? substitutedPattern(state.config, DEFAULT_FAMILY, style) : nullptr;
  if (pattern) {
    FontMatch match;
    const bool found =
        matchPattern(state.config, pattern, match) && hasFamily(match, DEFAULT_FAMILY);
    FcPatternDestroy(pattern);
    if (found) {
      if (SoFontLib::Face * face = openMatch(state, match)) return face;
    }
  }
  if (SoFontLib::Face * face = openFace(state, fallbackFileName(style), 0)) return face;
  // Text in the wrong style is preferred to blank glyphs.
  return openFace(state, fallbackFileName(StyleRequest()), 0);
}

SoFontLib::Face *
resolveFace(FontLibState & state, const std::string & name)
{
  const FontRequest request = parseFontName(name);
  if (SoFontLib::Face * face = findConfiguredFace(state, request)) return face;
  if (SoFontLib::Face * face = findFallbackFace(state, request.style)) return face;
  if (!state.warnedNoFont) {
    // Set once for the life of the state, so further names without a font stay silent until
    // cleanup() starts a new one.
    state.warnedNoFont = true;
    SoDebugError::postWarning(GET_FACE,
                              "no font file found for \"%s\", nor any %s file through fontconfig "
                              "or in %s; text is laid out with blank glyphs",
                              name.c_str(), DEFAULT_FAMILY, fallbackDirectory.getString());
  }
  return nullptr;
}

void
setPixelSize(SoFontLib::Face * face, int width, int height)
{
  if (face->pixelWidth == width && face->pixelHeight == height) return;
  if (FT_Set_Pixel_Sizes(face->ft, FT_UInt(width), FT_UInt(height)) != 0) {
    SoDebugError::post("SoFontLib::setPixelSize", "%s refuses the size %d x %d pixels",
                       face->fileName.getString(), width, height);
    // The recorded size is left as it was, so the same request is tried again next time.
    return;
  }
  face->pixelWidth = width;
  face->pixelHeight = height;
}

void
setAngle(SoFontLib::Face * face, float angle)
{
  if (face->angle == angle) return;
  if (angle == 0.0f) {
    // Null pointers restore the identity matrix and a zero shift.
    FT_Set_Transform(face->ft, nullptr, nullptr);
  } else {
    const double c = std::cos(double(angle));
    const double s = std::sin(double(angle));
    FT_Matrix matrix;
    // A counter-clockwise rotation in 16.16 fixed point, where 0x10000 is 1. At a quarter turn c
    // is 0 and s is 1, so an advance of (640, 0) becomes (0, 640).
    matrix.xx = static_cast<FT_Fixed>(std::lround(c * 0x10000));
    matrix.xy = static_cast<FT_Fixed>(std::lround(-s * 0x10000));
    matrix.yx = static_cast<FT_Fixed>(std::lround(s * 0x10000));
    matrix.yy = static_cast<FT_Fixed>(std::lround(c * 0x10000));
    FT_Set_Transform(face->ft, &matrix, nullptr);
  }
  face->angle = angle;
}

bool
loadGlyph(SoFontLib::Face * face, unsigned int glyphIndex, FT_Int32 flags, const char * source)
{
  // The glyph lands in the face's only slot, where the next load on the same face overwrites it.
  // Callers must read the slot first.
  if (FT_Load_Glyph(face->ft, glyphIndex, flags) != 0) {
    SoDebugError::post(source, "glyph %u of %s cannot be loaded", glyphIndex,
                       face->fileName.getString());
    return false;
  }
  return true;
}

bool
loadScaledGlyph(SoFontLib::Face * face, unsigned int glyphIndex, int width, int height,
                float angle, const char * source)
{
  // FreeType applies size and transform while loading, so both must be set before the glyph is
  // loaded.
  setPixelSize(face, width, height);
  setAngle(face, angle);
  return loadGlyph(face, glyphIndex, BITMAP_LOAD_FLAGS, source);
}

bool
loadUnscaledGlyph(SoFontLib::Face * face, unsigned int glyphIndex, const char * source)
{
  // The transform also acts on unscaled loads, so a rotation left by a bitmap request would turn
  // the outline and its advance. The pixel size has no effect here and is left alone.
  setAngle(face, 0.0f);
  return loadGlyph(face, glyphIndex, OUTLINE_LOAD_FLAGS, source);
}

// The address of a bitmap row counted from the top, for either flow.
const unsigned char *
topRow(const FT_Bitmap & bitmap, unsigned int row)
{
  if (bitmap.pitch >= 0) return bitmap.buffer + size_t(row) * size_t(bitmap.pitch);
  // With a negative pitch the buffer starts at the bottom row. For 3 rows and a pitch of -2, the
  // top row lies at byte 4 and the bottom row at byte 0.
  return bitmap.buffer + size_t(bitmap.rows - 1 - row) * size_t(-bitmap.pitch);
}

// Cuts curves into lines while FreeType walks an outline; coordinates stay in
// font units until the contour is stored.
struct OutlineFlattener {
  // Borrowed from getOutline; each finished contour is appended to it.
  std::vector<std::vector<float>> * contours;
  double scale;
  // In font units, like the points; only the stored contours are scaled.
  double tolerance;
  // The end of the previous step. FreeType passes a curve's control and end points but not its
  // start, so each callback must leave its end here.
  double lastX = 0.0;
  double lastY = 0.0;
  // The contour being built, as alternating x and y.
  std::vector<double> points;

  void addPoint(double x, double y)
  {
    // A repeated point would make an edge of no length.
    if (!points.empty() && points[points.size() - 2] == x && points.back() == y) return;
    points.push_back(x);
    points.push_back(y);
  }
  void finishContour()
  {
    const size_t n = points.size();
    // FreeType closes a contour by returning to its start. A square arrives as five points, and
    // dropping the last leaves the four corners.
    if (n >= 4 && points[0] == points[n - 2] && points[1] == points[n - 1]) points.resize(n - 2);
    // Six numbers are three points; with fewer the contour encloses no area and is dropped.
    if (points.size() >= 6) {
      std::vector<float> contour(points.size());
      for (size_t i = 0; i < points.size(); ++i) contour[i] = static_cast<float>(points[i] * scale);
      contours->push_back(std::move(contour));
    }
    points.clear();
  }
  // Enough segments that none strays further than the tolerance from a
  // polynomial curve whose largest second difference of control points is
  // secondDifference and whose degree gives the factor degree(degree-1)/8.
  int segmentsFor(double factor, double secondDifference) const
  {
    // The error falls with the square of the number of segments, hence the root. A quadratic curve
    // has the factor 0.25: with a second difference of 128 and a tolerance of 2 this is sqrt(16),
    // so 4 segments.
    const double n = std::ceil(std::sqrt(factor * secondDifference / tolerance));
    // A curve that is really a straight line gives 0; written this way, the test also sends a NaN
    // to one segment.
    if (!(n >= 1.0)) return 1;
    return n > MAX_CURVE_SEGMENTS ? MAX_CURVE_SEGMENTS : static_cast<int>(n);
  }

  static OutlineFlattener & of(void * user) { return *static_cast<OutlineFlattener *>(user); }

  static int moveTo(const FT_Vector * to, void * user)
  {
    OutlineFlattener & f = of(user);
    // FreeType does not announce the end of a contour, so the start of the next one stores it. For
    // the first contour points is empty and nothing is stored.
    f.finishContour();
    f.addPoint(double(to->x), double(to->y));
    f.lastX = double(to->x);
    f.lastY = double(to->y);
    // Any other value would make FreeType stop the walk with an error.
    return 0;
  }
  static int lineTo(const FT_Vector * to, void * user)
  {
    OutlineFlattener & f = of(user);
    f.addPoint(double(to->x), double(to->y));
    f.lastX = double(to->x);
    f.lastY = double(to->y);
    return 0;
  }
  static int conicTo(const FT_Vector * control, const FT_Vector * to, void * user)
  {
    OutlineFlattener & f = of(user);
    const double x0 = f.lastX, y0 = f.lastY;
    const double x1 = double(control->x), y1 = double(control->y);
    const double x2 = double(to->x), y2 = double(to->y);
    const int n = f.segmentsFor(0.25, std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2));
    // The start point is already stored, so i begins at 1. At i = n, t is exactly 1 and the point
    // is exactly the curve's end, which the equality tests in addPoint and finishContour rely on.
    for (int i = 1; i <= n; ++i) {
      const double t = double(i) / n, u = 1.0 - t;
      const double a = u * u, b = 2 * u * t, c = t * t;
      f.addPoint(a * x0 + b * x1 + c * x2, a * y0 + b * y1 + c * y2);
    }
    f.lastX = x2;
    f.lastY = y2;
    return 0;
  }
  static int cubicTo(const FT_Vector * control1, const FT_Vector * control2, const FT_Vector * to,
                     void * user)
  {
    OutlineFlattener & f = of(user);
    const double x0 = f.lastX, y0 = f.lastY;
    const double x1 = double(control1->x), y1 = double(control1->y);
    const double x2 = double(control2->x), y2 = double(control2->y);
    const double x3 = double(to->x), y3 = double(to->y);
    // A cubic has two second differences of control points; the larger one bounds how far the
    // curve can bend away from its segments.
    const double d = std::max(std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2),
                              std::hypot(x1 - 2 * x2 + x3, y1 - 2 * y2 + y3));
    const int n = f.segmentsFor(0.75, d);
    for (int i = 1; i <= n; ++i) {
      const double t = double(i) / n, u = 1.0 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
      f.addPoint(a * x0 + b * x1 + c * x2 + e * x3, a * y0 + b * y1 + c * y2 + e * y3);
    }
    f.lastX = x3;
    f.lastY = y3;
    return 0;
  }
};

void
reverseContour(std::vector<float> & contour)
{
  const size_t n = contour.size() / 2;
  // Swaps whole pairs from both ends, so x stays before y; with an odd number of points the middle
  // one stays in place.
  for (size_t i = 0; i < n / 2; ++i) {
    std::swap(contour[2 * i], contour[2 * (n - 1 - i)]);
    std::swap(contour[2 * i + 1], contour[2 * (n - 1 - i) + 1]);
  }
}

float
emUnits(const SoFontLib::Face * face, double fontUnits)
{
  // 1024 font units in an em of 2048 give 0.5. The divisor cannot be zero, as openFace refuses
  // such faces.
  return static_cast<float>(fontUnits / double(face->ft->units_per_EM));
}

} // namespace

SoFontLib::Face *
SoFontLib::getFace(const SbName & fontName)
{
  FontLibState & state = getState();
  const auto known = state.byName.find(fontName.getString());
  // A stored null is an answer too: a name that found no font is not searched again until the name
  // table is emptied.
  if (known != state.byName.end()) return known->second;
  Face * face = resolveFace(state, fontName.getString());
  state.byName[fontName.getString()] = face;
  return face;
}

SbBool
SoFontLib::getFontInfo(const SbName & fontName, FontInfo & info)
{
  info = FontInfo();
  const Face * face = getFace(fontName);
  if (!face) return FALSE;
  // Describes the face that was found, not the one asked for, so after a fallback the names and
  // flags are those of the substitute.
  info.fileName = face->fileName;
  info.familyName = face->ft->family_name;
  info.styleName = face->ft->style_name;
  info.bold = (face->ft->style_flags & FT_STYLE_FLAG_BOLD) ? TRUE : FALSE;
  info.italic = (face->ft->style_flags & FT_STYLE_FLAG_ITALIC) ? TRUE : FALSE;
  return TRUE;
}

unsigned int
SoFontLib::getGlyphIndex(Face * face, unsigned int code)
{
  // Without a face the answer is the index of the missing glyph, so callers need no test of their
  // own.
  return face ? FT_Get_Char_Index(face->ft, code) : 0;
}

void
SoFontLib::getAdvance(Face * face, unsigned int glyphIndex, int width, int height, float angle,
                      float advance[2])
{
  advance[0] = advance[1] = 0.0f;
  if (!face || !loadScaledGlyph(face, glyphIndex, width, height, angle, "SoFontLib::getAdvance")) {
    return;
  }
  // The slot counts in 1/64 pixel, so 640 is 10 pixels. The rotation is already in it, which is
  // why y can differ from 0.
  advance[0] = static_cast<float>(face->ft->glyph->advance.x) / 64.0f;
  advance[1] = static_cast<float>(face->ft->glyph->advance.y) / 64.0f;
}

SbBool
SoFontLib::renderBitmap(Face * face, unsigned int glyphIndex, int width, int height, float angle,
                        SbBool antialiased, GlyphBitmap & bitmap)
{
  const char * const source = "SoFontLib::renderBitmap";
  bitmap = GlyphBitmap();
  if (!face || !loadScaledGlyph(face, glyphIndex, width, height, angle, source)) return FALSE;
  FT_GlyphSlot slot = face->ft->glyph;
  // The 1-bit renderer would give an empty outline one blank pixel.
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points == 0) return TRUE;
  if (FT_Render_Glyph(slot, antialiased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) {
    SoDebugError::post(source, "glyph %u of %s cannot be rendered", glyphIndex,
                       face->fileName.getString());
    return FALSE;
  }
  const FT_Bitmap & rendered = slot->bitmap;
  const unsigned char expectedMode = antialiased ? FT_PIXEL_MODE_GRAY : FT_PIXEL_MODE_MONO;
  // The copy below relies on one bit or one byte per pixel, so another layout must not reach it.
  if (rendered.pixel_mode != expectedMode) {
    SoDebugError::post(source, "glyph %u of %s renders in an unsupported pixel mode %d", glyphIndex,
                       face->fileName.getString(), int(rendered.pixel_mode));
    return FALSE;
  }
  bitmap.width = static_cast<int>(rendered.width);
  bitmap.height = static_cast<int>(rendered.rows);
  bitmap.left = slot->bitmap_left;
  bitmap.top = slot->bitmap_top;
  // The packed row length, without the padding that FreeType's pitch may include. A width of 10
  // takes 2 bytes in the 1-bit form and 10 in grey.
  const size_t rowBytes = antialiased ? size_t(bitmap.width) : (size_t(bitmap.width) + 7) / 8;
  bitmap.rows.resize(rowBytes * size_t(bitmap.height));
  for (unsigned int row = 0; row < rendered.rows; ++row) {
    // Turns the order of rows around: for 3 rows, row 0 of the result is row 2 counted from the
    // top.
    const unsigned char * from = topRow(rendered, rendered.rows - 1 - row);
    std::copy(from, from + rowBytes, bitmap.rows.begin() + std::ptrdiff_t(row * rowBytes));
  }
  return TRUE;
}

void
SoFontLib::getKerning(Face * face, unsigned int left, unsigned int right, int width, int height,
                      float kerning[2])
{
  kerning[0] = kerning[1] = 0.0f;
  if (!face || !FT_HAS_KERNING(face->ft)) return;
  // Scaled kerning depends on the size set on the face, which another request may have changed.
  // The face's rotation does not enter into it.
  setPixelSize(face, width, height);
  FT_Vector delta;
  if (FT_Get_Kerning(face->ft, left, right, FT_KERNING_DEFAULT, &delta) != 0) return;
  kerning[0] = static_cast<float>(delta.x) / 64.0f;
  kerning[1] = static_cast<float>(delta.y) / 64.0f;
}

SbBool
SoFontLib::getOutline(Face * face, unsigned int glyphIndex, float tolerance, GlyphOutline & outline)
{
  outline = GlyphOutline();
  if (!face || !loadUnscaledGlyph(face, glyphIndex, "SoFontLib::getOutline")) return FALSE;
  FT_GlyphSlot slot = face->ft->glyph;
  // A glyph without an outline is no failure; it yields no contours.
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return TRUE;

  OutlineFlattener flattener;
  flattener.contours = &outline.contours;
  flattener.scale = 1.0 / double(face->ft->units_per_EM);
  // Converts em units to font units: 0.01 in an em of 2048 is 20.48. The lower bound keeps a zero
  // or negative tolerance out of the division in segmentsFor.
  flattener.tolerance = std::max(double(tolerance), 1e-6) * double(face->ft->units_per_EM);
  FT_Outline_Funcs funcs;
  funcs.move_to = &OutlineFlattener::moveTo;
  funcs.line_to = &OutlineFlattener::lineTo;
  funcs.conic_to = &OutlineFlattener::conicTo;
  funcs.cubic_to = &OutlineFlattener::cubicTo;
  // With shift and delta at 0, FreeType hands the coordinates on unchanged.
  funcs.shift = 0;
  funcs.delta = 0;
  if (FT_Outline_Decompose(&slot->outline, &funcs, &flattener) != 0) {
    SoDebugError::post("SoFontLib::getOutline", "the outline of glyph %u of %s is malformed",
                       glyphIndex, face->fileName.getString());
    // Contours stored before the error are dropped, so a caller never sees part of a glyph.
    outline.contours.clear();
    return FALSE;
  }
  // No further moveTo follows the last contour, so it must be stored here.
  flattener.finishContour();

  // TrueType runs outer contours clockwise, PostScript counter-clockwise.
  if (FT_Outline_Get_Orientation(&slot->outline) == FT_ORIENTATION_TRUETYPE) {
    // Holes are reversed along with the outer contours, so they still run opposite to them.
    for (std::vector<float> & contour : outline.contours) reverseContour(contour);
  }
  outline.evenOddFill = (slot->outline.flags & FT_OUTLINE_EVEN_ODD_FILL) ? TRUE : FALSE;
  return TRUE;
}

float
SoFontLib::getEmAdvance(Face * face, unsigned int glyphIndex)
{
  if (!face || !loadUnscaledGlyph(face, glyphIndex, "SoFontLib::getEmAdvance")) return 0.0f;
  // An unscaled load leaves the advance in font units: 600 in an em of 1000 is 0.6.
  return emUnits(face, double(face->ft->glyph->advance.x));
}

float
SoFontLib::getEmKerning(Face * face, unsigned int left, unsigned int right)
{
  if (!face || !FT_HAS_KERNING(face->ft)) return 0.0f;
  FT_Vector delta;
  // Unscaled kerning is in font units, so no pixel size has to be set first.
  if (FT_Get_Kerning(face->ft, left, right, FT_KERNING_UNSCALED, &delta) != 0) return 0.0f;
  return emUnits(face, double(delta.x));
}

void
SoFontLib::getFaceMetrics(Face * face, float & ascent, float & descent, float & lineHeight)
{
  ascent = descent = lineHeight = 0.0f;
  if (!face) return;
  ascent = emUnits(face, double(face->ft->ascender));
  // Font files count the descender from the baseline upwards, so it is usually negative: -512 in
  // an em of 2048 becomes a descent of 0.25.
  descent = emUnits(face, -double(face->ft->descender));
  lineHeight = emUnits(face, double(face->ft->height));
}

void
SoFontLib::cleanup()
{
  // Comes before the early return, so that the glyph cache is emptied even when no font was looked
  // up, and before the faces are freed.
  SoGlyph::releaseCache();
  if (!fontLib) return;
  // Walks faces and not byName, where one face may stand under several names and would be freed
  // more than once.
  for (const auto & entry : fontLib->faces) {
    FT_Done_Face(entry.second->ft);
    delete entry.second;
  }
  // After the faces, because FreeType frees those still open along with the library.
  if (fontLib->library) FT_Done_FreeType(fontLib->library);
  if (fontLib->config) FcConfigDestroy(fontLib->config);
  delete fontLib;
  // Makes getState() build a new state at the next use.
  fontLib = nullptr;
}

void
SoFontLib::setFallbackDirectory(const SbString & directory)
{
  fallbackDirectory = directory;
  // Forgets faces found as well as failures, so that each name is resolved anew. The faces
  // themselves stay open, and pointers already handed out remain valid.
  if (fontLib) fontLib->byName.clear();
}

SbString
SoFontLib::getFallbackDirectory()
{
  return fallbackDirectory;
}
