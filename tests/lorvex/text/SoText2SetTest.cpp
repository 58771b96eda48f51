/*
 * Checks SoText2Set against a drawing worked out separately from the glyph service. layOut places
 * the glyphs of a string, boxOf measures them for justification, and Canvas paints them in drawing
 * order; the rendering tests then compare its pixels with those renderColours finds. Most picking
 * tests aim their rays with the same layout. Glyphs from layOut carry references, so a layout must
 * be passed to release once its bitmaps are no longer needed.
 */
#include <lorvex/nodes/SoText2Set.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoTextDetail.h>
#include <Inventor/misc/SoGlyph.h>
#include <Inventor/nodes/SoClipPlane.h>
#include <Inventor/nodes/SoFont.h>

#include "BitmapTextScene.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

// The origin's pixel in the test scene, and pixels per object unit.
const int X0 = 64, Y0 = 32;
const float PIXELS = 32.0f;
// Must match the 16 x 16 size that layOut requests, or the expected glyphs would differ from the
// drawn ones.
const float FONT_SIZE = 16.0f;

// One glyph as the glyph service lays it out: bitmap corner relative to
// the anchor.
struct PlacedGlyph {
  const SoGlyph * glyph;
  int x, y;
};

int
rounded(float value)
{
  return int(std::lround(value));
}

// Bitmaps on one baseline, each after its advance (one more when
// outlined) and its pair kerning with the glyph before.
std::vector<PlacedGlyph>
layOut(const std::string & text, bool outlined)
{
  std::vector<PlacedGlyph> placed;
  const SoGlyph * previous = nullptr;
  int pen = 0;
  for (unsigned char code : text) {
    const SoGlyph * glyph = SoGlyph::getGlyph("defaultFont", SbVec2s(16, 16), code);
    // Kerning is added before the glyph is placed, so it shifts this glyph and all after it.
    if (previous) pen += rounded(glyph->getKerning(*previous)[0]);
    SbVec2s size, pos;
    glyph->getBitmap(size, pos);
    // pos[1] is the top of the bitmap, so taking off the height gives its lower edge: a top of 10
    // and a height of 12 give y = -2, a descender below the baseline.
    placed.push_back({glyph, pen + pos[0], pos[1] - size[1]});
    pen += rounded(glyph->getAdvance()[0]) + (outlined ? 1 : 0);
    previous = glyph;
  }
  return placed;
}

// Drops one reference per placed glyph, repeated letters included, as layOut asked the service
// once for each character.
void
release(const std::vector<PlacedGlyph> & placed)
{
  for (const PlacedGlyph & g : placed) g.glyph->unref();
}

// The pixel box of a layout: x and y minimum, width and height.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

PixelBox
boxOf(const std::vector<PlacedGlyph> & placed)
{
  // The seeds lie far outside the glyph positions, so the first glyph replaces all four. An empty
  // layout would keep them and give a width of -2097152, so callers need at least one glyph.
  int xmin = 1 << 20, ymin = 1 << 20, xmax = -(1 << 20), ymax = -(1 << 20);
  for (const PlacedGlyph & g : placed) {
    SbVec2s size, pos;
    g.glyph->getBitmap(size, pos);
    xmin = std::min(xmin, g.x);
    ymin = std::min(ymin, g.y);
    xmax = std::max(xmax, g.x + size[0]);
    ymax = std::max(ymax, g.y + size[1]);
  }
  return PixelBox{xmin, ymin, xmax - xmin, ymax - ymin};
}

// A canvas on which the expected drawing is painted in GL's order.
struct Canvas {
  std::map<std::pair<int, int>, char> pixels;

  void paint(const PixelSet & ink, char colour, int dx = 0, int dy = 0)
  {
    for (const auto & p : ink) {
      const std::pair<int, int> at(p.first + dx, p.second + dy);
      // Pixels outside the viewport are dropped, since the render buffer cannot show them; a
      // string may therefore start left of the edge.
      if (at.first >= 0 && at.second >= 0 && at.first < BitmapTextScene::WIDTH &&
          at.second < BitmapTextScene::HEIGHT)
        pixels[at] = colour;
    }
  }
  // A string laid out at the anchor pixel, justified and outlined as asked.
  void paintString(const std::string & text, float ax, float ay, int justification, bool outlined)
  {
    const std::vector<PlacedGlyph> placed = layOut(text, outlined);
    const PixelBox box = boxOf(placed);
    // RIGHT moves the string by its whole width and leaves its height alone; CENTER moves it by
    // half in both directions. With a box 30 wide and 12 high, the anchor (60, 40) becomes (30,
    // 40) for RIGHT and (45, 34) for CENTER. Any other value stays at the anchor, so values
    // outside the enum come out as LEFT.
    if (justification == SoText2Set::RIGHT) ax -= float(box.width);
    if (justification == SoText2Set::CENTER) {
      ax -= float(box.width) / 2.0f;
      ay -= float(box.height) / 2.0f;
    }
    for (const PlacedGlyph & g : placed) {
      SbVec2s size, pos;
      const unsigned char * bits = g.glyph->getBitmap(size, pos);
      if (!bits) continue;
      // floor rather than a cast keeps positions left of the edge consistent: -3.5 becomes -4,
      // where a cast gives -3. A row takes whole bytes, so a glyph 9 wide has 2 bytes a row.
      const PixelSet ink = bitmapInk(bits, size[0], size[1], (size[0] + 7) / 8, int(std::floor(ax)) + g.x, int(std::floor(ay)) + g.y);
      // Each glyph paints its ring and then its ink before the next glyph starts, so a ring can
      // cover the ink of the glyph before it. outlineOf cannot express that, as it removes all ink
      // from the ring.
      if (outlined)
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) paint(ink, 'k', dx, dy);
      paint(ink, 'r');
    }
    release(placed);
  }
  PixelSet of(char colour) const
  {
    PixelSet set;
    for (const auto & p : pixels)
      if (p.second == colour) set.insert(p.first);
    return set;
  }
};

SoText2Set *
textSet(std::initializer_list<const char *> strings, std::initializer_list<SbVec3f> positions)
{
  SoText2Set * node = new SoText2Set;
  node->string.setNum(0);
  for (const char * s : strings) node->string.set1Value(node->string.getNum(), s);
  node->position.setNum(0);
  for (const SbVec3f & p : positions) node->position.set1Value(node->position.getNum(), p);
  return node;
}

SoNode *
font()
{
  SoFont * node = new SoFont;
  node->size = FONT_SIZE;
  return node;
}

// The inverse of the scene's mapping: pixel (20, 20) gives ((20 - 64) / 32, (20 - 32) / 32) =
// (-1.375, -0.375).
SbVec3f
atPixel(float x, float y, float z = 0.0f)
{
  return SbVec3f((x - float(X0)) / PIXELS, (y - float(Y0)) / PIXELS, z);
}

class Text2SetTest : public BitmapTextScene {
protected:
  // Applies a new action each time, so the box reflects the fields as they are now. Tests also use
  // it to make the node lay out its strings without rendering.
  SbBox3f box(SoNode * root)
  {
    SoGetBoundingBoxAction action(viewport());
    action.apply(root);
    return action.getBoundingBox();
  }
};

} // namespace

TEST_F(Text2SetTest, UnrotatedStringsLieOnOneBaselineOneGlyphHigh)
{
  const std::vector<PlacedGlyph> placed = layOut("AAAA", false);
  SbVec2s size, pos;
  placed[0].glyph->getBitmap(size, pos);
  for (const PlacedGlyph & g : placed) EXPECT_EQ(g.y, placed[0].y);
  release(placed);

  SoSeparator * root = scene({font(), redMaterial(), textSet({"AAAA"}, {atPixel(20, 20)})});
  Canvas canvas;
  canvas.paintString("AAAA", 20, 20, SoText2Set::LEFT, false);
  // Guards against an empty canvas matching an empty render.
  ASSERT_GT(canvas.of('r').size(), 40u);
  const ColouredPixels drawn = renderColours(root);
  EXPECT_EQ(drawn.red, canvas.of('r')) << "drawn:\n" << picture(drawn.red);
  const SbBox3f bounds = box(root);
  ASSERT_FALSE(bounds.isEmpty());
  // Multiplying by 32 pixels a unit turns the box height back into pixels, which must equal the
  // height of one glyph bitmap.
  EXPECT_NEAR((bounds.getMax()[1] - bounds.getMin()[1]) * PIXELS, float(size[1]), 1e-3f);
  root->unref();
}

// Each string takes its own justification, LEFT beyond the list and for
// values outside the enum; the outline rings every glyph and widens every
// advance by a pixel; a string reaching left of the viewport is drawn
// from the edge.
TEST_F(Text2SetTest, DrawsEachStringJustifiedAndOutlinedAtItsPosition)
{
  struct Case {
    const char * what;
    std::vector<int> justification;
    bool outline;
    float x0, x1;
  };
  const std::vector<Case> cases = {
      {"left by default", {}, false, 20, 70},
      {"right, then left beyond the list", {SoText2Set::RIGHT}, false, 60, 70},
      {"centre, then right", {SoText2Set::CENTER, SoText2Set::RIGHT}, false, 40, 110},
      {"outside the enum as left", {7, 7}, false, 20, 70},
      {"outlined", {SoText2Set::LEFT, SoText2Set::CENTER}, true, 20, 90},
      {"reaching left of the viewport", {SoText2Set::RIGHT}, true, 10, 70},
  };
  for (const Case & c : cases) {
    SoText2Set * node = textSet({"Wave", "Hi"}, {atPixel(c.x0, 40), atPixel(c.x1, 12)});
    node->justification.setNum(0);
    for (int j : c.justification) node->justification.set1Value(node->justification.getNum(), j);
    node->renderOutline = c.outline;
    SoSeparator * root = scene({font(), redMaterial(), node});
    Canvas canvas;
    // Mirrors the rule for short lists: string 0 takes entry 0 if there is one, and string 1 takes
    // entry 1. With the single entry RIGHT, "Wave" is right-justified at 60 and "Hi"
    // left-justified at 70.
    canvas.paintString("Wave", c.x0, 40, node->justification.getNum() > 0 ? c.justification[0] : 1, c.outline);
    const int second = node->justification.getNum() > 1 ? c.justification[1] : SoText2Set::LEFT;
    canvas.paintString("Hi", c.x1, 12, second, c.outline);
    ASSERT_GT(canvas.of('r').size(), 40u) << c.what;
    DebugErrorCapture errors;
    const ColouredPixels drawn = renderColours(root);
    EXPECT_EQ(drawn.red, canvas.of('r')) << c.what << ", drawn:\n" << picture(drawn.red);
    EXPECT_EQ(drawn.black, canvas.of('k')) << c.what << ", drawn:\n" << picture(drawn.black);
    EXPECT_EQ(errors.count(), 0) << c.what << ": " << errors.describe();
    root->unref();
  }
}

TEST_F(Text2SetTest, StringsWithoutAPositionDrawAtTheOriginWithAWarningEachRender)
{
  SoSeparator * root = scene({font(), redMaterial(), textSet({"L", "M", "N"}, {atPixel(10, 40)})});
  Canvas canvas;
  canvas.paintString("L", 10, 40, SoText2Set::LEFT, false);
  canvas.paintString("M", X0, Y0, SoText2Set::LEFT, false);
  canvas.paintString("N", X0, Y0, SoText2Set::LEFT, false);
  // The second pass, with a fresh capture, fails if the warning is given only once per node.
  for (int pass = 0; pass < 2; ++pass) {
    DebugErrorCapture errors;
    const ColouredPixels drawn = renderColours(root);
    EXPECT_EQ(drawn.red, canvas.of('r')) << "drawn:\n" << picture(drawn.red);
    EXPECT_TRUE(errors.onlyFrom("SoText2Set::GLRender")) << errors.describe();
    EXPECT_TRUE(errors.contains("Position not specfied for all the strings.")) << errors.describe();
  }
  root->unref();
}

// Five one-glyph strings side by side, nearer the eye the farther right,
// but listed in another order.
TEST_F(Text2SetTest, ALimitDrawsTheNearestStringsOnly)
{
  struct Case {
    int limit;
    std::vector<int> drawn;
  };
  // The strings have z -2, 1, -3, 2 and 0, so a limit of 2 keeps strings 3 and 1, which have the
  // largest z. -1 means no limit and 1000 exceeds the five strings, so both draw everything; 0 and
  // -3 draw nothing.
  const std::vector<Case> cases = {{-1, {0, 1, 2, 3, 4}}, {2, {3, 1}}, {1000, {0, 1, 2, 3, 4}}, {0, {}}, {-3, {}}};
  const float xs[5] = {20, 84, 4, 100, 52};
  const float zs[5] = {-2, 1, -3, 2, 0};
  for (const Case & c : cases) {
    SoText2Set * node = textSet({"I", "I", "I", "I", "I"}, {});
    for (int i = 0; i < 5; ++i) node->position.set1Value(i, atPixel(xs[i], 30, zs[i]));
    node->maxStringsToRender = c.limit;
    SoSeparator * root = scene({font(), redMaterial(), node});
    Canvas canvas;
    for (int i : c.drawn) canvas.paintString("I", xs[i], 30, SoText2Set::LEFT, false);
    const ColouredPixels drawn = renderColours(root);
    EXPECT_EQ(drawn.red, canvas.of('r')) << "limit " << c.limit << ", drawn:\n" << picture(drawn.red);
    root->unref();
  }
}

TEST_F(Text2SetTest, AnchorsBehindAClipPlaneOrOutsideTheDepthRangeAreNotDrawn)
{
  SoClipPlane * clip = new SoClipPlane;
  clip->plane.setValue(SbPlane(SbVec3f(1, 0, 0), 0.0f));
  // In object x, A lies at -1.375, B at 0.5 and C at 1.125. The plane keeps the side where x is
  // positive, so it removes A alone; C passes it and is dropped for its z of 10.
  SoText2Set * node = textSet({"A", "B", "C"}, {atPixel(20, 30), atPixel(80, 30), atPixel(100, 30, 10.0f)});
  SoSeparator * root = scene({font(), redMaterial(), clip, node});
  Canvas canvas;
  canvas.paintString("B", 80, 30, SoText2Set::LEFT, false);
  const ColouredPixels drawn = renderColours(root);
  EXPECT_EQ(drawn.red, canvas.of('r')) << "drawn:\n" << picture(drawn.red);
  root->unref();
}

TEST_F(Text2SetTest, PicksTheStringAndCharacterUnderTheRayAndEveryStringHit)
{
  SoText2Set * node = textSet({"AB", "xyz"}, {atPixel(20, 30), atPixel(60, 20)});
  node->justification.set1Value(1, SoText2Set::RIGHT);
  SoSeparator * root = scene({font(), node});
  const std::vector<PlacedGlyph> first = layOut("AB", false), second = layOut("xyz", false);
  const PixelBox secondBox = boxOf(second);
  struct Case {
    const char * what;
    int x, y;
    std::vector<std::pair<int, int>> hits;
  };
  SbVec2s bsize, bpos;
  first[1].glyph->getBitmap(bsize, bpos);
  // One pixel in from the left edge of the B and halfway up it. The string is left-justified, so
  // its anchor (20, 30) is added as it is.
  const int bx = 20 + first[1].x + 1, by = 30 + first[1].y + bsize[1] / 2;
  SbVec2s zsize, zpos;
  second[2].glyph->getBitmap(zsize, zpos);
  // The second string is right-justified at 60, so its layout starts one box width to the left of
  // that; its height is not shifted.
  const int zx = 60 - secondBox.width + second[2].x + zsize[0] / 2, zy = 20 + second[2].y + zsize[1] / 2;
  const std::vector<Case> cases = {
      {"the second glyph of the first string", bx, by, {{0, 1}}},
      {"the right-justified string's last glyph", zx, zy, {{1, 2}}},
      {"beside both", 120, 60, {}},
  };
  for (const Case & c : cases) {
    SoRayPickAction pick(viewport());
    pick.setPoint(SbVec2s(short(c.x), short(c.y)));
    pick.setPickAll(TRUE);
    pick.apply(root);
    std::vector<std::pair<int, int>> hits;
    for (int k = 0; k < pick.getPickedPointList().getLength(); ++k) {
      const SoPickedPoint * point = pick.getPickedPointList()[k];
      const SoTextDetail * detail = static_cast<const SoTextDetail *>(point->getDetail());
      ASSERT_NE(detail, nullptr);
      EXPECT_EQ(point->getMaterialIndex(), 0);
      EXPECT_EQ(point->getObjectNormal(), SbVec3f(0, 0, 1));
      hits.push_back({detail->getStringIndex(), detail->getCharacterIndex()});
    }
    EXPECT_EQ(hits, c.hits) << c.what;
  }
  release(first);
  release(second);
  root->unref();
}

TEST_F(Text2SetTest, OverlappingStringsAreAllPicked)
{
  SoSeparator * root = scene({font(), textSet({"MM", "MM"}, {atPixel(30, 30), atPixel(30, 30, 0.5f)})});
  const std::vector<PlacedGlyph> placed = layOut("MM", false);
  SbVec2s size, pos;
  placed[0].glyph->getBitmap(size, pos);
  SoRayPickAction pick(viewport());
  pick.setPoint(SbVec2s(short(30 + placed[0].x + 2), short(30 + placed[0].y + size[1] / 2)));
  // The anchors differ only in depth, so the ray passes through both strings; pick-all is needed
  // for the farther one to be reported too.
  pick.setPickAll(TRUE);
  pick.apply(root);
  EXPECT_EQ(pick.getPickedPointList().getLength(), 2);
  release(placed);
  root->unref();
}

// An empty string has no glyph: it adds nothing to the box and is never
// picked, so the default node has an empty box.
TEST_F(Text2SetTest, EmptyStringsAddNothingToTheBox)
{
  SoSeparator * defaults = scene({font(), new SoText2Set});
  EXPECT_TRUE(box(defaults).isEmpty());
  SoRayPickAction pick(viewport());
  pick.setPoint(SbVec2s(X0, Y0));
  pick.apply(defaults);
  EXPECT_EQ(pick.getPickedPoint(), nullptr);
  defaults->unref();

  // The empty string sits far away at pixel (-300, -300), so the box would grow visibly if its
  // anchor were counted.
  SoSeparator * withEmpty = scene({font(), textSet({"", "A"}, {atPixel(-300, -300), atPixel(70, 20)})});
  SoSeparator * alone = scene({font(), textSet({"A"}, {atPixel(70, 20)})});
  const SbBox3f a = box(withEmpty), b = box(alone);
  ASSERT_FALSE(b.isEmpty());
  EXPECT_EQ(a.getMin(), b.getMin());
  EXPECT_EQ(a.getMax(), b.getMax());
  withEmpty->unref();
  alone->unref();
}

TEST_F(Text2SetTest, AFontSizeChangeRebuildsTheCacheAtTheNextRender)
{
  SoFont * fontNode = new SoFont;
  fontNode->size = 12.0f;
  SoSeparator * root = scene({fontNode, redMaterial(), textSet({"Hg"}, {atPixel(20, 20)})});
  // Fills the cache at size 12, so that the next render has something outdated to replace.
  renderColours(root);
  const float smallHeight = box(root).getSize()[1];
  // The font node is another node: only the state tells the text set.
  fontNode->size = FONT_SIZE;
  Canvas canvas;
  canvas.paintString("Hg", 20, 20, SoText2Set::LEFT, false);
  const ColouredPixels drawn = renderColours(root);
  EXPECT_EQ(drawn.red, canvas.of('r')) << "drawn:\n" << picture(drawn.red);
  EXPECT_GT(box(root).getSize()[1], smallHeight);
  root->unref();
}

// Fields changed without notification must not be read through the
// layout of the old strings: the node lays the new ones out first.
TEST_F(Text2SetTest, StringsChangedWithoutNotificationAreLaidOutBeforeUse)
{
  SoText2Set * node = textSet({"A"}, {atPixel(10, 40)});
  SoSeparator * root = scene({font(), redMaterial(), node});
  renderColours(root);
  // The node goes from one string to two while notification is off, so the old layout has no entry
  // for the second.
  node->string.enableNotify(FALSE);
  node->position.enableNotify(FALSE);
  node->string.set1Value(0, "Longer");
  node->string.set1Value(1, "Strings");
  node->position.set1Value(1, atPixel(20, 10));
  node->string.enableNotify(TRUE);
  node->position.enableNotify(TRUE);
  Canvas canvas;
  canvas.paintString("Longer", 10, 40, SoText2Set::LEFT, false);
  canvas.paintString("Strings", 20, 10, SoText2Set::LEFT, false);
  const ColouredPixels drawn = renderColours(root);
  EXPECT_EQ(drawn.red, canvas.of('r')) << "drawn:\n" << picture(drawn.red);

  const std::vector<PlacedGlyph> placed = layOut("Strings", false);
  SbVec2s size, pos;
  // Index 6 is the final s of "Strings". The old layout held one string of one character, so a
  // pick of string 1, character 6 can only come from the new one.
  placed[6].glyph->getBitmap(size, pos);
  SoRayPickAction pick(viewport());
  pick.setPoint(SbVec2s(short(20 + placed[6].x + size[0] / 2), short(10 + placed[6].y + size[1] / 2)));
  pick.apply(root);
  ASSERT_NE(pick.getPickedPoint(), nullptr);
  const SoTextDetail * detail = static_cast<const SoTextDetail *>(pick.getPickedPoint()->getDetail());
  EXPECT_EQ(detail->getStringIndex(), 1);
  EXPECT_EQ(detail->getCharacterIndex(), 6);
  release(placed);
  root->unref();
}

TEST_F(Text2SetTest, RebuildsGiveBackTheGlyphsTheyReplace)
{
  SoText2Set * node = textSet({"first"}, {atPixel(10, 30)});
  SoSeparator * root = scene({font(), node});
  renderColours(root);
  // Later counts are compared with this one, so references held elsewhere in the process do not
  // matter as long as they stay constant.
  const int afterFirstBuild = SoGlyph::getNumHeldReferences();
  EXPECT_GT(afterFirstBuild, 0);
  for (int i = 0; i < 100; ++i) {
    node->string.setValue(("label " + std::to_string(i)).c_str());
    // Asking for the box makes the node lay out the new label, which must give back the old
    // glyphs.
    box(root);
  }
  node->string = "first";
  box(root);
  EXPECT_EQ(SoGlyph::getNumHeldReferences(), afterFirstBuild);
  root->unref();
  // Deleting the node gives back one reference for each of the five letters of "first".
  EXPECT_EQ(SoGlyph::getNumHeldReferences(), afterFirstBuild - 5);
}

TEST_F(Text2SetTest, CountsOneTextPerString)
{
  // The empty string counts too, and no positions are needed.
  SoSeparator * root = scene({textSet({"a", "", "c"}, {})});
  SoGetPrimitiveCountAction count;
  count.apply(root);
  EXPECT_EQ(count.getTextCount(), 3);
  root->unref();
}

// The angle goes to the glyph service: a quarter turn lays the string out
// upward, its box taller than wide.
TEST_F(Text2SetTest, RotatedStringsFollowTheirTurnedAdvances)
{
  SoText2Set * node = textSet({"WWWW"}, {atPixel(20, 20)});
  SoSeparator * root = scene({font(), node});
  const SbVec3f flat = box(root).getSize();
  node->rotation.setValue(float(M_PI / 2.0));
  const SbVec3f turned = box(root).getSize();
  EXPECT_GT(flat[0], flat[1]);
  EXPECT_GT(turned[1], turned[0]);
  // Four turned advances add up in height; the factor 2 rules out a box that merely grew a little.
  EXPECT_GT(turned[1], 2.0f * flat[1]);
  root->unref();
}
