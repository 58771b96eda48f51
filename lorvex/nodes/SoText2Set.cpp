/*
 * Draws, picks and bounds strings as screen-aligned bitmaps whose size is fixed in pixels, so
 * their extent in object space depends on the camera. Rendering, picking and the bounding box each
 * call update first, which rebuilds the cached glyphs and pixel layout if a field or the font of
 * the traversal state differs from the last build. Drawing then works in pixels from each
 * projected anchor, while picking and the bounding box turn the same layout into object-space
 * rectangles through quad. A notification only marks the cache stale, because the font is known
 * only during a traversal.
 */
#include <lorvex/nodes/SoText2Set.h>

#include <lorvex/misc/screenText.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbName.h>
#include <Inventor/SbPlane.h>
#include <Inventor/SbString.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoTextDetail.h>
#include <Inventor/elements/SoClipPlaneElement.h>
#include <Inventor/elements/SoCullElement.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoGlyph.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoState.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// An anchor this close to the eye plane, relative to the near distance,
// moves forward so that its screen projection stays defined.
const float nearEpsilon = 1.1920929e-7f;

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3 and -2.5 gives -3. The negated
// comparison also catches NaN, so NaN, infinities and magnitudes from a million up give 0 instead
// of an undefined conversion to int.
int
rounded(float value)
{
  if (!(std::fabs(value) < 1.0e6f)) return 0;
  return int(std::lround(value));
}

} // namespace

// The glyph cache: every string's glyphs with their layout, built with the
// fields and font current at the build, and the drawing order.
class SoText2SetP {
public:
  // One placed glyph. The pointer carries a reference that release gives back, so copies of this
  // struct must not unref it on their own.
  struct Glyph {
    SoGlyph * glyph;
    // The bitmap's lower-left corner and the pick cell, in pixels from the
    // string's anchor.
    int x, y;
    // The cell is as wide as the glyph's advance, not its bitmap, so it also covers the spacing
    // after the character; its height is that of the bitmap.
    int extentX, extentY;
  };
  struct Line {
    std::vector<Glyph> glyphs;
    // Bytes in the source string, not glyphs: characters without a glyph still count, so upToDate
    // can compare it with strlen.
    int length = 0;
    // The pixel box of the bitmaps around the anchor; empty without glyphs.
    bool empty = true;
    int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    int width() const { return xmax - xmin; }
    int height() const { return ymax - ymin; }
  };
  // A string index with its eye distance, which stays 0 unless the strings are sorted.
  struct Entry {
    int index;
    float distance;
  };

  explicit SoText2SetP(SoText2Set * owner) : node(owner) {}
  ~SoText2SetP() { release(); }
  SoText2SetP(const SoText2SetP &) = delete;
  SoText2SetP & operator=(const SoText2SetP &) = delete;

  void update(SoState * state);
  bool quad(SoState * state, int index, SbVec3f corners[4]) const;
  void draw(SoGLRenderAction * action);
  void pick(SoRayPickAction * action);

  // Set by the node's notify and cleared at the end of build; it starts TRUE so that the first
  // update builds.
  bool changed = true;
  std::vector<Line> lines;

private:
  bool upToDate(SoState * state) const;
  void build(SoState * state);
  void layOut(SoState * state, int index, Line & line) const;
  void release();
  void sortByDistance(const SbMatrix & model, const SbVec3f & eye);
  void drawLine(int index, const SbVec3f & anchor, SoMaterialBundle & materials) const;
  int characterAt(const Line & line, float fx, float fy) const;

  SoText2Set * node;
  SbName fontName;
  float fontSize = 0.0f;
  bool outlined = false;
  bool built = false;
  // Refilled by each draw; kept as a member so that its storage is reused between frames.
  std::vector<Entry> order;
};

bool
SoText2SetP::upToDate(SoState * state) const
{
  // The outline flag is part of the layout, since it widens the advances, so a switch needs a
  // rebuild and not just another way of drawing.
  if (!built || changed || outlined != bool(node->renderOutline.getValue())) return false;
  if (SoFontNameElement::get(state) != fontName || SoFontSizeElement::get(state) != fontSize) return false;
  // Fields changed without notification must not be read by the old layout.
  if (int(lines.size()) != node->string.getNum()) return false;
  // The string counts are known to be equal here, so indexing the field by the cached line is
  // within range.
  for (size_t i = 0; i < lines.size(); ++i)
    if (int(std::strlen(node->string[int(i)].getString())) != lines[i].length) return false;
  return true;
}

void
SoText2SetP::update(SoState * state)
{
  if (!upToDate(state)) build(state);
}

// Gives back the one reference held per cached glyph. Clearing the lines afterwards keeps a later
// call, such as the destructor's, from releasing them twice.
void
SoText2SetP::release()
{
  for (Line & line : lines)
    for (Glyph & glyph : line.glyphs) glyph.glyph->unref();
  lines.clear();
}

void
SoText2SetP::build(SoState * state)
{
  // The old glyphs must go before the resize; the lines are then all new, with no glyphs and an
  // empty box, which layOut relies on.
  release();
  outlined = node->renderOutline.getValue();
  fontName = SoFontNameElement::get(state);
  fontSize = SoFontSizeElement::get(state);
  built = true;
  lines.resize(size_t(node->string.getNum()));
  for (size_t i = 0; i < lines.size(); ++i) layOut(state, int(i), lines[i]);
  changed = false;
}

// Every glyph sits on the string's one baseline, its pair kerning with the
// glyph before applied ahead of it; the outline widens each advance by a
// pixel.
void
SoText2SetP::layOut(SoState * state, int index, Line & line) const
{
  const SbString & text = node->string[index];
  const float angle = index < node->rotation.getNum() ? node->rotation[index] : 0.0f;
  line.length = int(std::strlen(text.getString()));
  line.glyphs.reserve(size_t(line.length));
  const int widen = outlined ? 1 : 0;
  int penx = 0, peny = 0;
  for (int j = 0; j < line.length; ++j) {
    SoGlyph * glyph = SoGlyph::getGlyph(state, screenText::codeAt(text, j), SbVec2s(0, 0), angle);
    // A character without a glyph takes no space, and the next one is kerned against the last
    // glyph that was placed.
    if (!glyph) continue;
    if (!line.glyphs.empty()) {
      const SbVec2f kerning = glyph->getKerning(*line.glyphs.back().glyph);
      penx += rounded(kerning[0]);
      peny += rounded(kerning[1]);
    }
    SbVec2s size, pos;
    glyph->getBitmap(size, pos);
    const SbVec2f advance = glyph->getAdvance();
    const int ax = rounded(advance[0]) + widen, ay = rounded(advance[1]);
    // The bitmap position names its top edge, so the height is subtracted to get the lower-left
    // corner. With the pen at (10, 0), position (1, 7) and size 5 by 9, the corner is (11, -2) and
    // the box reaches up to 7.
    const Glyph placed{glyph, penx + pos[0], peny + pos[1] - size[1], ax, size[1]};
    line.glyphs.push_back(placed);
    // The first glyph seeds the box with its own corner; starting from 0 would stretch the box to
    // the anchor even where no bitmap touches it.
    if (line.empty) {
      line.xmin = line.xmax = placed.x;
      line.ymin = line.ymax = placed.y;
      line.empty = false;
    }
    line.xmin = std::min(line.xmin, placed.x);
    line.ymin = std::min(line.ymin, placed.y);
    line.xmax = std::max(line.xmax, placed.x + size[0]);
    line.ymax = std::max(line.ymax, placed.y + size[1]);
    penx += ax;
    peny += ay;
  }
}

// The corners upper left, upper right, lower right, lower left on screen,
// in object space; FALSE for a string without glyphs.
bool
SoText2SetP::quad(SoState * state, int index, SbVec3f corners[4]) const
{
  const Line & line = lines[size_t(index)];
  if (line.empty) return false;
  const SbMatrix & model = SoModelMatrixElement::get(state);
  const SbViewVolume & volume = SoViewVolumeElement::get(state);
  const SbVec2s size = SoViewportRegionElement::get(state).getViewportSizePixels();
  SbVec3f anchor;
  model.multVecMatrix(node->positionOf(index), anchor);
  const float depth = screenText::depthInFront(volume, anchor);
  const float nudge = volume.getNearDist() * nearEpsilon;
  if (std::fabs(depth) < nudge) anchor += volume.getProjectionDirection() * nudge;
  SbVec3f screen;
  volume.projectToScreen(anchor, screen);
  float shift = 0.0f;
  const SoText2Set::Justification justification = node->justificationOf(index);
  if (justification == SoText2Set::RIGHT) shift = float(line.width());
  if (justification == SoText2Set::CENTER) shift = float(line.width()) / 2.0f;
  // Screen coordinates run from 0 to 1 across the viewport, so pixel offsets are divided by its
  // size: 50 pixels in a viewport 500 wide become 0.1.
  const float left = (float(line.xmin) - shift) / float(size[0]), right = (float(line.xmax) - shift) / float(size[0]);
  const float top = float(line.ymax) / float(size[1]), bottom = float(line.ymin) / float(size[1]);
  const SbVec2f points[4] = {{screen[0] + left, screen[1] + top},
                             {screen[0] + right, screen[1] + top},
                             {screen[0] + right, screen[1] + bottom},
                             {screen[0] + left, screen[1] + bottom}};
  // The plane points are in world space; the inverse model matrix brings them to the object space
  // in which picks and bounding boxes are expected.
  const SbMatrix inverse = model.inverse();
  for (int k = 0; k < 4; ++k) inverse.multVecMatrix(volume.getPlanePoint(depth, points[k]), corners[k]);
  return true;
}

// Orders the strings nearest first by the world distance of their anchors. The stable sort keeps
// strings at equal distance in index order, so the choice of which ones are drawn does not flicker
// between frames.
void
SoText2SetP::sortByDistance(const SbMatrix & model, const SbVec3f & eye)
{
  for (Entry & entry : order) {
    SbVec3f world;
    model.multVecMatrix(node->positionOf(entry.index), world);
    entry.distance = (world - eye).length();
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const Entry & a, const Entry & b) { return a.distance < b.distance; });
}

// Expects the cache to be current, as GLRender ensures by calling update before it.
void
SoText2SetP::draw(SoGLRenderAction * action)
{
  SoState * state = action->getState();
  SoMaterialBundle materials(action);
  materials.sendFirst();
  const SbMatrix & model = SoModelMatrixElement::get(state);
  const SbMatrix units = screenText::viewportUnits(state, model);
  const SbVec2s size = SoViewportRegionElement::get(state).getViewportSizePixels();
  const screenText::PixelCoordinates pixels(size);
  const screenText::DepthAndUnpack depth(1);

  const int n = int(lines.size());
  order.resize(size_t(n));
  for (int k = 0; k < n; ++k) order[size_t(k)] = Entry{k, 0.0f};
  const int limit = node->maxStringsToRender.getValue();
  // Without a limit the index order set up above stands, and no distances need computing.
  if (limit != -1) sortByDistance(model, SoViewVolumeElement::get(state).getProjectionPoint());
  if (node->position.getNum() < n)
    SoDebugError::postWarning("SoText2Set::GLRender", "Position not specfied for all the strings.");

  // With 5 strings, a limit of 3 draws up to 3 and a limit of 10 up to 5; 0 or another negative
  // limit leaves the loop without a pass. Strings skipped below still use up the limit, as no
  // farther string takes their place.
  const int count = limit == -1 ? n : std::min(limit, n);
  const SoClipPlaneElement * clipping = SoClipPlaneElement::getInstance(state);
  for (int k = 0; k < count; ++k) {
    const int i = order[size_t(k)].index;
    const SbVec3f position = node->positionOf(i);
    SbVec3f anchor;
    if (!screenText::pixelPosition(units, size, position, anchor)) continue;
    // Anchors outside the depth range from -1 to 1 lie before the near or beyond the far plane.
    if (anchor[2] < -1.0f || anchor[2] > 1.0f) continue;
    SbVec3f world;
    // The clip planes are fetched in world space, so the anchor is tested there. Only the anchor
    // counts: a string is drawn whole or not at all.
    model.multVecMatrix(position, world);
    bool clipped = false;
    for (int p = 0; clipping && p < clipping->getNum() && !clipped; ++p)
      clipped = !clipping->get(p, TRUE).isInHalfSpace(world);
    if (!clipped) drawLine(i, anchor, materials);
  }
}

// RIGHT moves the string left by its width, CENTER left and down by half
// its size.
void
SoText2SetP::drawLine(int index, const SbVec3f & anchor, SoMaterialBundle & materials) const
{
  const Line & line = lines[size_t(index)];
  float x = anchor[0], y = anchor[1];
  const SoText2Set::Justification justification = node->justificationOf(index);
  if (justification == SoText2Set::RIGHT) x -= float(line.width());
  if (justification == SoText2Set::CENTER) {
    x -= float(line.width()) / 2.0f;
    y -= float(line.height()) / 2.0f;
  }
  for (const Glyph & glyph : line.glyphs) {
    SbVec2s size, pos;
    const unsigned char * bits = glyph.glyph->getBitmap(size, pos);
    const float gx = x + float(glyph.x), gy = y + float(glyph.y);
    if (outlined)
      screenText::drawOutlinedBitmap(gx, gy, anchor[2], size[0], size[1], bits, materials);
    else
      screenText::drawBitmap(gx, gy, anchor[2], size[0], size[1], bits);
  }
}

// The first character whose cell holds the fractions of the box's width
// and height, or -1.
int
SoText2SetP::characterAt(const Line & line, float fx, float fy) const
{
  // Neither size may be 0; pick drops collapsed rectangles before it calls this.
  const float width = float(line.width()), height = float(line.height());
  for (size_t j = 0; j < line.glyphs.size(); ++j) {
    const Glyph & glyph = line.glyphs[j];
    // With xmin 0, a width of 20 and a glyph at 5 with a 10 pixel cell, the cell runs from 0.25 to
    // 0.75. Bounds are inclusive, so on a shared edge the earlier glyph wins.
    const float x0 = float(glyph.x - line.xmin) / width, x1 = float(glyph.x + glyph.extentX - line.xmin) / width;
    const float y0 = float(glyph.y - line.ymin) / height, y1 = float(glyph.y + glyph.extentY - line.ymin) / height;
    if (fx >= x0 && fx <= x1 && fy >= y0 && fy <= y1) return int(j);
  }
  return -1;
}

// Needs a current cache and a ray in object space, both set up by rayPick.
void
SoText2SetP::pick(SoRayPickAction * action)
{
  SoState * state = action->getState();
  for (int i = 0; i < int(lines.size()); ++i) {
    SbVec3f p[4];
    // A rectangle without width or height can't be hit, and its side lengths are divisors below.
    if (!quad(state, i, p) || p[0] == p[1] || p[0] == p[3]) continue;
    SbVec3f hit, barycentric;
    SbBool front;
    // The rectangle is tested as two triangles that share the diagonal from upper left to lower
    // right.
    if (!action->intersect(p[0], p[1], p[2], hit, barycentric, front) &&
        !action->intersect(p[0], p[2], p[3], hit, barycentric, front))
      continue;
    if (!action->isBetweenPlanes(hit)) continue;
    // Distances from the left and the bottom edge, as fractions of the rectangle's width and
    // height, match the fractions characterAt expects.
    const float fx = screenText::distanceToLine(hit, p[0], p[3]) / (p[1] - p[0]).length();
    const float fy = screenText::distanceToLine(hit, p[2], p[3]) / (p[3] - p[0]).length();
    const int character = characterAt(lines[size_t(i)], fx, fy);
    if (character < 0) continue;
    // A null result means the action doesn't want this hit, for instance because it already has a
    // nearer one.
    SoPickedPoint * point = action->addIntersection(hit, TRUE);
    if (!point) continue;
    SoTextDetail * detail = new SoTextDetail;
    detail->setStringIndex(i);
    detail->setCharacterIndex(character);
    // The picked point takes ownership of the detail, so it is not deleted here.
    point->setDetail(detail, node);
    point->setMaterialIndex(0);
    point->setObjectNormal(SbVec3f(0.0f, 0.0f, 1.0f));
  }
}

SO_NODE_SOURCE(SoText2Set)

void
SoText2Set::initClass()
{
  SO_NODE_INIT_CLASS(SoText2Set, SoShape, "Shape");
}

// The cache object is created before the fields are set up because notify uses it without a check.
SoText2Set::SoText2Set() : pimpl(new SoText2SetP(this))
{
  SO_NODE_CONSTRUCTOR(SoText2Set);
  SO_NODE_ADD_FIELD(position, (0.0f, 0.0f, 0.0f));
  SO_NODE_ADD_FIELD(rotation, (0.0f));
  SO_NODE_ADD_FIELD(justification, (LEFT));
  SO_NODE_ADD_FIELD(string, (""));
  SO_NODE_ADD_FIELD(renderOutline, (FALSE));
  SO_NODE_ADD_FIELD(maxStringsToRender, (-1));
  SO_NODE_DEFINE_ENUM_VALUE(Justification, LEFT);
  SO_NODE_DEFINE_ENUM_VALUE(Justification, RIGHT);
  SO_NODE_DEFINE_ENUM_VALUE(Justification, CENTER);
  // The enum values must be defined before this line, which hands them to the field.
  SO_NODE_SET_MF_ENUM_TYPE(justification, Justification);
}

SoText2Set::~SoText2Set()
{
  delete pimpl;
}

// Maps missing and unknown values to LEFT, so callers need to handle only RIGHT and CENTER.
SoText2Set::Justification
SoText2Set::justificationOf(int index) const
{
  const int value = index < justification.getNum() ? justification[index] : LEFT;
  return value == RIGHT || value == CENTER ? static_cast<Justification>(value) : LEFT;
}

SbVec3f
SoText2Set::positionOf(int index) const
{
  return index < position.getNum() ? position[index] : SbVec3f(0.0f, 0.0f, 0.0f);
}

void
SoText2Set::notify(SoNotList * list)
{
  pimpl->changed = true;
  inherited::notify(list);
}

void
SoText2Set::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action)) return;
  SoState * state = action->getState();
  // The push confines the unlit light model to this node; the pop restores it for what follows.
  state->push();
  SoLazyElement::setLightModel(state, SoLazyElement::BASE_COLOR);
  pimpl->update(state);
  SbBox3f box;
  SbVec3f center;
  computeBBox(action, box, center);
  if (!SoCullElement::cullTest(state, box, TRUE)) pimpl->draw(action);
  // Drawing outlines changes the current colour behind the lazy element's back, so its record of
  // the diffuse colour is dropped and the next shape sends its own again.
  if (renderOutline.getValue()) {
    SoGLLazyElement * lazy = SoGLLazyElement::getInstance(state);
    if (lazy) lazy->reset(state, SoLazyElement::DIFFUSE_MASK);
  }
  state->pop();
  // The pixel layout, culling and choice of nearest strings depend on the camera, so a render
  // cache built here would soon show an outdated picture.
  SoGLCacheContextElement::shouldAutoCache(state, SoGLCacheContextElement::DONT_AUTO_CACHE);
}

void
SoText2Set::rayPick(SoRayPickAction * action)
{
  if (!shouldRayPick(action)) return;
  SoState * state = action->getState();
  pimpl->update(state);
  state->push();
  // Must precede pick, whose rectangles are in object space.
  action->setObjectSpace();
  pimpl->pick(action);
  state->pop();
}

// Counts all strings, including those that culling or the string limit leaves undrawn.
void
SoText2Set::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (shouldPrimitiveCount(action)) action->addNumText(string.getNum());
}

// Calls update itself, since a bounding box action can arrive before any render. All strings
// count, whatever the string limit; if none has glyphs, the box stays empty and center is left
// untouched.
void
SoText2Set::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  SoState * state = action->getState();
  pimpl->update(state);
  box.makeEmpty();
  for (int i = 0; i < int(pimpl->lines.size()); ++i) {
    SbVec3f corners[4];
    if (!pimpl->quad(state, i, corners)) continue;
    for (const SbVec3f & corner : corners) box.extendBy(corner);
  }
  if (!box.isEmpty()) center = box.getCenter();
}

// Deliberately yields no triangles: the text exists only as bitmaps, and rayPick does its own
// intersection.
void
SoText2Set::generatePrimitives(SoAction *)
{
}
