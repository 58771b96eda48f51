/*
 * Draws, hands over, picks and bounds labels whose anchors are 3D points but whose glyphs are laid
 * out in screen pixels. These paths start from readData(), which gathers the virtual getters'
 * arrays into a Data; its entry rules decide which string, position and rotation go together.
 * GLRender() either gives world-space items to the collector element or goes through drawText(),
 * drawEntries() and drawBlock() to drawLine(). Picking rebuilds a label's rectangle in object
 * space with buildStringQuad(), so a layout change in drawBlock() needs a matching one there.
 */
#include <lorvex/nodes/LxTextureText2.h>

#include <lorvex/misc/screenText.h>
#include <lorvex/nodes/LxTextureFont.h>
#include <lorvex/nodes/LxTextureFontBundle.h>
#include <lorvex/nodes/LxTextureText2Collector.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbColor4f.h>
#include <Inventor/SbMatrix.h>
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
#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoState.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using screenText::codeAt;
using screenText::depthInFront;
using screenText::distanceToLine;

const float degreesPerRadian = 57.29578f;

SbBool
perStringMaterial(SoState * state)
{
  return SoMaterialBindingElement::get(state) != SoMaterialBindingElement::OVERALL;
}

SbBool
withinDepth(const SbViewVolume & volume, float depth, float maxrange)
{
  // Written as a negated test so that a NaN depth is rejected too. With a near distance of 1 and a
  // depth of 99, points from just beyond 1 up to 100 pass; a maxrange of 50 then cuts that to 50.
  if (!(depth > volume.getNearDist() && depth <= volume.getNearDist() + volume.getDepth())) return FALSE;
  return maxrange <= 0.0f || depth <= maxrange;
}

// A pixel offset of the pick inside a string, or -1 where it cannot be
// one (a degenerate rectangle can stretch it beyond any string).
int
pixelOffset(float value)
{
  // The upper bound keeps the cast to int within range, and NaN fails the first comparison, so it
  // also gives -1. A value of 12.7 gives pixel 12.
  return value >= 0.0f && value < 1.0e6f ? int(value) : -1;
}

} // namespace

// What the getters give for one traversal, and the entry rules built on it.
struct LxTextureText2::Data {
  // Counts of strings, positions, rotations and indices. The pointers below are borrowed from the
  // getters, so a Data must not outlive a change to the arrays behind them.
  int ns = 0, np = 0, nr = 0, ni = 0;
  const SbString * strings = nullptr;
  const SbVec3f * positions = nullptr;
  const float * rotations = nullptr;
  const int * indices = nullptr;

  int entryCount() const { return ni > 0 ? ni : ns; }
  int entry(int k) const { return ni > 0 ? indices[k] : k; }
  // An entry draws only where it has a position and a string.
  bool drawable(int i) const { return i >= 0 && i < np && ns > 0; }
  // Needs at least one string, or it gives -1. With three strings, entry 5 uses string 2.
  int stringOf(int i) const { return i < ns ? i : ns - 1; }
  float rotationOf(int i) const
  {
    // A single rotation applies to all entries; with two rotations, entry 2 gets 0.
    if (nr < 2) return nr == 1 ? rotations[0] : 0.0f;
    return i < nr ? rotations[i] : 0.0f;
  }
};

// The matrices and sizes that place text on screen.
struct LxTextureText2::View {
  SbMatrix model;
  // Object space to viewport units 0..1 in x and y, device depth in z.
  SbMatrix full;
  SbViewVolume volume;
  SbVec2s size{1, 1};
  float maxRange = -1.0f;
  Justification justification = LEFT;
  VerticalJustification vertical = BOTTOM;
};

SO_NODE_SOURCE(LxTextureText2)

void
LxTextureText2::initClass()
{
  SO_NODE_INIT_CLASS(LxTextureText2, SoShape, "Shape");
}

LxTextureText2::LxTextureText2()
{
  SO_NODE_CONSTRUCTOR(LxTextureText2);
  SO_NODE_ADD_FIELD(string, (""));
  SO_NODE_ADD_FIELD(justification, (LEFT));
  SO_NODE_ADD_FIELD(verticalJustification, (BOTTOM));
  SO_NODE_ADD_FIELD(maxRange, (-1.0f));
  SO_NODE_ADD_FIELD(position, (0.0f, 0.0f, 0.0f));
  SO_NODE_ADD_FIELD(offset, (0.0f, 0.0f, 0.0f));
  SO_NODE_ADD_FIELD(rotation, (0.0f));
  SO_NODE_ADD_FIELD(pickOnPixel, (FALSE));
  SO_NODE_ADD_FIELD(stringIndex, (0));
  // An empty index list means that entry k is string k. setNum() marks the field as changed, so
  // the default flag is set again to keep an untouched field out of written files.
  stringIndex.setNum(0);
  stringIndex.setDefault(TRUE);

  SO_NODE_DEFINE_ENUM_VALUE(Justification, CENTER);
  SO_NODE_DEFINE_ENUM_VALUE(Justification, LEFT);
  SO_NODE_DEFINE_ENUM_VALUE(Justification, RIGHT);
  SO_NODE_SET_SF_ENUM_TYPE(justification, Justification);
  SO_NODE_DEFINE_ENUM_VALUE(VerticalJustification, TOP);
  SO_NODE_DEFINE_ENUM_VALUE(VerticalJustification, BOTTOM);
  SO_NODE_DEFINE_ENUM_VALUE(VerticalJustification, VCENTER);
  SO_NODE_SET_SF_ENUM_TYPE(verticalJustification, VerticalJustification);
}

LxTextureText2::~LxTextureText2() = default;

LxTextureText2::Justification
LxTextureText2::horizontalOf(int value)
{
  return value == RIGHT || value == CENTER ? static_cast<Justification>(value) : LEFT;
}

LxTextureText2::VerticalJustification
LxTextureText2::verticalOf(int value)
{
  return value == TOP || value == VCENTER ? static_cast<VerticalJustification>(value) : BOTTOM;
}

LxTextureText2::Justification
LxTextureText2::currentJustification() const
{
  const int value = justification.getValue();
  if (value != LEFT && value != RIGHT && value != CENTER && value != warnedJustification) {
    warnedJustification = value;
    SoDebugError::postWarning("LxTextureText2::justification", "%d is not LEFT, RIGHT or CENTER; using LEFT",
                              value);
  }
  return horizontalOf(value);
}

LxTextureText2::VerticalJustification
LxTextureText2::currentVerticalJustification() const
{
  const int value = verticalJustification.getValue();
  if (value != BOTTOM && value != TOP && value != VCENTER && value != warnedVerticalJustification) {
    warnedVerticalJustification = value;
    SoDebugError::postWarning("LxTextureText2::verticalJustification",
                              "%d is not BOTTOM, TOP or VCENTER; using BOTTOM", value);
  }
  return verticalOf(value);
}

int
LxTextureText2::getStrings(SoState *, const SbString *& strings)
{
  const int count = string.getNum();
  strings = count > 0 ? string.getValues(0) : nullptr;
  return count;
}

int
LxTextureText2::getPositions(SoState *, const SbVec3f *& positions)
{
  const int count = position.getNum();
  positions = count > 0 ? position.getValues(0) : nullptr;
  return count;
}

int
LxTextureText2::getRotations(SoState *, const float *& rotations)
{
  const int count = rotation.getNum();
  rotations = count > 0 ? rotation.getValues(0) : nullptr;
  return count;
}

int
LxTextureText2::getStringIndices(SoState *, const int *& indices)
{
  const int count = stringIndex.getNum();
  indices = count > 0 ? stringIndex.getValues(0) : nullptr;
  return count;
}

// After this, a count above zero guarantees a non-null array, so the callers can test counts
// alone, even when a subclass overrides the getters.
LxTextureText2::Data
LxTextureText2::readData(SoState * state)
{
  Data data;
  data.ns = getStrings(state, data.strings);
  data.np = getPositions(state, data.positions);
  data.nr = getRotations(state, data.rotations);
  data.ni = getStringIndices(state, data.indices);
  // A subclass's count without values counts as none.
  if (!data.strings) data.ns = 0;
  if (!data.positions) data.np = 0;
  if (!data.rotations) data.nr = 0;
  if (!data.indices) data.ni = 0;
  return data;
}

void
LxTextureText2::GLRender(SoGLRenderAction * action)
{
  SoState * state = action->getState();
  const Data data = readData(state);
  // A lone empty string has nothing to draw, so neither the collector nor GL is touched. Other
  // empty strings are skipped one by one later.
  if (data.ns == 0 || (data.ns == 1 && data.ni == 0 && data.strings[0].getLength() == 0)) return;
  if (handsOver(state, data)) {
    handOver(state, data);
    return;
  }
  drawText(action, data);
}

// Only one string per position travels to a collector: a block of lines at
// one position is drawn here even below one.
bool
LxTextureText2::handsOver(SoState * state, const Data & data)
{
  // Three strings with three positions go to the collector, three strings with one position do
  // not. String indices always qualify, since each index names its own position.
  return (data.np == data.ns || data.ni > 0) && LxTextureText2CollectorElement::isCollecting(state);
}

// Rotation and pickOnPixel stay behind: the collector draws its items
// unrotated.
void
LxTextureText2::handOver(SoState * state, const Data & data)
{
  const SbBool perstring = perStringMaterial(state);
  const SbMatrix & model = SoModelMatrixElement::get(state);
  const LxTextureFont::FontImage * font = LxTextureFontElement::get(state);
  const SbVec3f shift = offset.getValue();
  const Justification horizontal = currentJustification();
  const VerticalJustification vertical = currentVerticalJustification();
  for (int k = 0; k < data.entryCount(); ++k) {
    const int i = data.entry(k);
    if (!data.drawable(i)) continue;
    const int material = perstring ? i : 0;
    const SbColor & diffuse = SoLazyElement::getDiffuse(state, material);
    const SbColor4f color(diffuse, 1.0f - SoLazyElement::getTransparency(state, material));
    SbVec3f world;
    // The collector draws after this node's model matrix has left the state, so the anchor is
    // stored in world space.
    model.multVecMatrix(data.positions[i] + shift, world);
    LxTextureText2CollectorElement::add(state, data.strings[data.stringOf(i)], font, world, maxRange.getValue(),
                                        color, horizontal, vertical);
  }
  // A render cache would replay GL calls without running add(), and the labels would be missing
  // from the collection.
  SoCacheElement::invalidate(state);
}

void
LxTextureText2::drawText(SoGLRenderAction * action, const Data & data)
{
  SoState * state = action->getState();
  // The bundle comes first because its push confines the light model set below. Its destructor
  // runs after that of the material bundle and also pops the state on the early return.
  LxTextureFontBundle bundle(action);
  // Pixel positions depend on the camera, so no render cache may keep them.
  SoCacheElement::invalidate(state);
  if (!shouldGLRender(action)) return;
  SoLightModelElement::set(state, SoLightModelElement::BASE_COLOR);
  SoMaterialBundle materials(action);
  materials.sendFirst();

  View view;
  view.model = SoModelMatrixElement::get(state);
  view.full = screenText::viewportUnits(state, view.model);
  view.volume = SoViewVolumeElement::get(state);
  view.size = SoViewportRegionElement::get(state).getViewportSizePixels();
  view.maxRange = maxRange.getValue();
  view.justification = currentJustification();
  view.vertical = currentVerticalJustification();
  drawEntries(state, view, data, materials, bundle);
}

void
LxTextureText2::drawEntries(SoState * state, const View & view, const Data & data, SoMaterialBundle & materials,
                            const LxTextureFontBundle & bundle)
{
  const screenText::PixelCoordinates pixels(view.size);
  const screenText::DepthAndUnpack depth(4);

  const SbVec3f shift = offset.getValue();
  // Indices or several positions give one string per entry. Otherwise all strings form one block
  // at the single position, or at the offset alone when there is none, and only the first material
  // and the first rotation count.
  if (data.np > 1 || data.ni > 0) {
    const SbBool perstring = perStringMaterial(state);
    for (int k = 0; k < data.entryCount(); ++k) {
      const int i = data.entry(k);
      if (!data.drawable(i)) continue;
      if (perstring) materials.send(i, FALSE);
      drawBlock(view, bundle, &data.strings[data.stringOf(i)], 1, data.positions[i] + shift, data.rotationOf(i));
    }
  } else {
    const SbVec3f anchor = data.np == 1 ? data.positions[0] + shift : shift;
    drawBlock(view, bundle, data.strings, data.ns, anchor, data.nr > 0 ? data.rotations[0] : 0.0f);
  }
}

void
LxTextureText2::drawBlock(const View & view, const LxTextureFontBundle & bundle, const SbString * lines, int count,
                          const SbVec3f & anchor, float angle) const
{
  SbVec3f world;
  view.model.multVecMatrix(anchor, world);
  // Tested in world space before projecting, because a point behind the eye could otherwise land
  // on screen mirrored.
  if (!withinDepth(view.volume, depthInFront(view.volume, world), view.maxRange)) return;
  SbVec3f pixel;
  if (!screenText::pixelPosition(view.full, view.size, anchor, pixel)) return;
  const int X = int(pixel[0]), Y = int(pixel[1]);

  const int ascent = bundle.getAscent(), lineheight = bundle.height(), leading = bundle.getLeading();
  // Height of the first line's upper edge above the anchor. With ascent 10 and line height 14,
  // BOTTOM gives the first line y = Y - 4 and the second Y - 18; TOP gives the first Y - 14.
  int top = ascent;
  const int bottom = ascent - count * (lineheight + leading) + leading;
  const int16_t half = static_cast<int16_t>(static_cast<int16_t>(top - bottom) / 2);
  if (view.vertical == TOP) top -= ascent;
  if (view.vertical == VCENTER) top -= half;

  for (int k = 0; k < count; ++k) {
    const SbString & line = lines[k];
    // A skipped line still uses up its row, since y is counted from k.
    if (line.getLength() == 0) continue;
    const int w = bundle.stringWidth(line);
    // For X = 100 and a width of 15, RIGHT starts at 85 and CENTER at 93.
    const int x = view.justification == RIGHT ? X - w : view.justification == CENTER ? X - w / 2 : X;
    const int y = Y + top - (k + 1) * lineheight;
    // GL applies these in reverse: the anchor moves to the origin, turns, and moves back. Every
    // line turns about the same anchor, so a block rotates as one piece. glRotatef() takes
    // degrees.
    if (angle != 0.0f) {
      glPushMatrix();
      glTranslatef(float(X), float(Y), 0.0f);
      glRotatef(angle * degreesPerRadian, 0.0f, 0.0f, 1.0f);
      glTranslatef(float(-X), float(-Y), 0.0f);
    }
    drawLine(bundle, line, x, y, pixel[2]);
    if (angle != 0.0f) glPopMatrix();
  }
}

void
LxTextureText2::drawLine(const LxTextureFontBundle & bundle, const SbString & line, int x, int y, float z) const
{
  // Each line gets its own glBegin() and glEnd(), because the matrix calls in drawBlock() are not
  // allowed between them.
  bundle.begin();
  bundle.renderString(line, SbVec3f(float(x), float(y), z));
  bundle.end();
}

// Projects the anchor to the 0..1 screen range, lays out the rectangle around it in pixels, and
// carries the corners back through the view volume and the inverse model matrix.
void
LxTextureText2::buildStringQuad(SoAction * action, int index, SbVec3f & p1, SbVec3f & p2, SbVec3f & p3,
                                SbVec3f & p4)
{
  SoState * state = action->getState();
  const Data data = readData(state);
  const SbMatrix & model = SoModelMatrixElement::get(state);
  const SbViewVolume & volume = SoViewVolumeElement::get(state);
  const SbVec2s size = SoViewportRegionElement::get(state).getViewportSizePixels();
  const LxTextureFont::FontImage * font = LxTextureFontElement::get(state);

  // An index without a position or a string gets the rectangle of an empty
  // string at the offset.
  const bool placed = index >= 0 && index < data.np;
  SbVec3f world;
  model.multVecMatrix((placed ? data.positions[index] : SbVec3f(0, 0, 0)) + offset.getValue(), world);
  SbVec3f screen;
  volume.projectToScreen(world, screen);
  // All four corners go on the plane at the anchor's depth, which makes the rectangle face the
  // viewer.
  const float depth = depthInFront(volume, world);

  const int w = placed && data.ns > 0 && font ? font->stringWidth(data.strings[data.stringOf(index)]) : 0;
  const float ascent = font ? float(font->getAscent()) : 0.0f, descent = font ? float(font->getDescent()) : 0.0f;
  const float lineheight = ascent + descent + 1.0f;
  float left = 0.0f, right = float(w);
  if (currentJustification() == RIGHT) {
    left = -(float(w) - 0.4f);
    right = 0.4f;
  } else if (currentJustification() == CENTER) {
    left = -float(w) / 2.0f;
    right = float(w) / 2.0f;
  }
  // Extents are measured upwards from the anchor. With ascent 10 and descent 3, BOTTOM spans -3 to
  // 10, TOP -14 to 0 and VCENTER -7 to 7.
  float low = -descent, high = ascent;
  if (currentVerticalJustification() == TOP) {
    low = -lineheight;
    high = 0.0f;
  } else if (currentVerticalJustification() == VCENTER) {
    low = -lineheight / 2.0f;
    high = lineheight / 2.0f;
  }

  const float angle = placed ? data.rotationOf(index) : 0.0f;
  const float c = std::cos(angle), s = std::sin(angle);
  const SbVec2f corners[4] = {{left, low}, {right, low}, {right, high}, {left, high}};
  const SbMatrix inverse = model.inverse();
  SbVec3f * out[4] = {&p1, &p2, &p3, &p4};
  for (int k = 0; k < 4; ++k) {
    // The turn is done in pixels, before dividing by the viewport size; in 0..1 units a viewport
    // that is not square would skew it. For a width of 800, 40 pixels become 0.05.
    const SbVec2f turned(corners[k][0] * c - corners[k][1] * s, corners[k][0] * s + corners[k][1] * c);
    const SbVec2f point(screen[0] + turned[0] / float(size[0]), screen[1] + turned[1] / float(size[1]));
    inverse.multVecMatrix(volume.getPlanePoint(depth, point), *out[k]);
  }
}

void
LxTextureText2::rayPick(SoRayPickAction * action)
{
  SoState * state = action->getState();
  const Data data = readData(state);
  if (data.ns == 0) return;
  // Puts the ray in object space, where buildStringQuad() places the corners, so it has to run
  // before any intersect() call.
  computeObjectSpaceRay(action);
  for (int k = 0; k < data.entryCount(); ++k) {
    const int i = data.entry(k);
    // Entries are tried in list order and the first one that accepts the pick ends the search, so
    // a traversal adds at most one point for this node.
    if (data.drawable(i) && pickEntry(action, data, i)) return;
  }
}

// TRUE when the pick of this node ends at the entry.
SbBool
LxTextureText2::pickEntry(SoRayPickAction * action, const Data & data, int entry)
{
  SbVec3f corners[4];
  buildStringQuad(action, entry, corners[0], corners[1], corners[2], corners[3]);
  SbVec3f hit, barycentric;
  SbBool front;
  if (!action->intersect(corners[0], corners[1], corners[2], hit, barycentric, front) &&
      !action->intersect(corners[0], corners[2], corners[3], hit, barycentric, front))
    return FALSE;
  if (!action->isBetweenPlanes(hit)) return FALSE;
  SoState * state = action->getState();
  const int stringindex = data.stringOf(entry);
  if (pickOnPixel.getValue() && !inkedAt(state, data.strings[stringindex], hit, corners)) return FALSE;
  // addIntersection() can return null when a closer hit is already known; the entry still counts
  // as picked.
  fillPickedPoint(action->addIntersection(hit, TRUE), state, stringindex);
  return TRUE;
}

void
LxTextureText2::fillPickedPoint(SoPickedPoint * point, SoState * state, int stringindex) const
{
  if (!point) return;
  SoTextDetail * detail = new SoTextDetail;
  detail->setStringIndex(stringindex);
  detail->setCharacterIndex(0);
  // The picked point takes ownership of the detail, so it is not deleted here.
  point->setDetail(detail, const_cast<LxTextureText2 *>(this));
  point->setMaterialIndex(perStringMaterial(state) ? stringindex : 0);
  point->setObjectNormal(SbVec3f(0.0f, 0.0f, 1.0f));
}

// Walks the line to the character under the hit and reads its texel; a
// texel outside the character's own cell is not inked.
SbBool
LxTextureText2::inkedAt(SoState * state, const SbString & line, const SbVec3f & hit,
                        const SbVec3f corners[4]) const
{
  const LxTextureFont::FontImage * font = LxTextureFontElement::get(state);
  if (!font) return FALSE;
  SbVec2s atlassize;
  int components = 0;
  const unsigned char * atlas = font->getValue(atlassize, components);
  if (!atlas) return FALSE;
  const float across = (corners[1] - corners[0]).length(), down = (corners[3] - corners[0]).length();
  if (across <= 0.0f || down <= 0.0f) return FALSE;
  // Scales the distance from the left edge to string pixels: a quarter of the way along a string
  // 40 pixels wide gives 10. The row below is measured from the top edge, so row 0 is the top of
  // the cell.
  const int px = pixelOffset(float(font->stringWidth(line)) * distanceToLine(hit, corners[0], corners[3]) / across);
  const int py = pixelOffset(float(font->height()) * distanceToLine(hit, corners[2], corners[3]) / down);
  if (px < 0 || py < 0) return FALSE;
  const SbVec2s cellsize = font->getGlyphSizePixels();
  int pen = 0;
  for (int i = 0; i < line.getLength(); ++i) {
    const unsigned char c = codeAt(line, i), next = codeAt(line, i + 1);
    // getKerning() with 0 as the next character serves as this character's own advance; a hit
    // beyond it belongs to a later one.
    if (px < pen + font->getKerning(c, 0)) {
      const int column = px - pen - font->getXOffset(c);
      // Keeps the read inside this glyph's cell, so a neighbour in the atlas cannot count as ink.
      if (column >= 0 && column < cellsize[0] && py >= 0 && py < cellsize[1]) {
        const SbVec2s cell = font->getGlyphPositionPixels(c);
        // Rows are atlassize[0] texels wide with components bytes each; only the first byte of the
        // texel is tested.
        const size_t texel = (size_t(cell[1] + py) * size_t(atlassize[0]) + size_t(cell[0] + column)) *
                             size_t(components);
        if (atlas[texel] != 0) return TRUE;
      }
    }
    pen += font->getKerning(c, next);
    if (px < pen + font->getXOffset(next)) break;
  }
  return FALSE;
}

void
LxTextureText2::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (!shouldPrimitiveCount(action)) return;
  const SbVec3f * positions = nullptr;
  action->addNumText(getPositions(action->getState(), positions));
}

void
LxTextureText2::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  SoState * state = action->getState();
  SoCacheElement::invalidate(state);
  const Data data = readData(state);
  const SbVec3f shift = offset.getValue();
  // Every position counts, even one that no entry draws. With no positions the box is left as it
  // came.
  for (int i = 0; i < data.np; ++i) box.extendBy(data.positions[i] + shift);
  if (!box.isEmpty()) center = box.getCenter();
}

// Emits no triangles, so actions that gather primitives get nothing from this node; picking works
// through rayPick() instead.
void
LxTextureText2::generatePrimitives(SoAction *)
{
}
