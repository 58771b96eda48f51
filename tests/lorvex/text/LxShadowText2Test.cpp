/*
 * Checks LxShadowText2 by comparing rendered pixels with pixels computed from the built-in font.
 * lineInk gives the red ink of a line, outlineOf the black ring round it, and renderColours the
 * pixels actually drawn; the layout test then compares the sets exactly. The last two tests need
 * no rendering: one compares the bounding box with that of SoText2, the other reads the node's
 * fields from text.
 */
#include <lorvex/misc/bitmapFont8x12.h>
#include <lorvex/nodes/LxShadowText2.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoText2.h>
#include <Inventor/nodes/SoTranslation.h>

#include "BitmapTextScene.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The origin's pixel in the test scene.
const int X0 = 64, Y0 = 32;

LxShadowText2 *
shadowText(std::initializer_list<const char *> lines)
{
  LxShadowText2 * node = new LxShadowText2;
  // The field is emptied first, so that the loop can append at getNum() and an empty list leaves
  // no line at all.
  node->string.setNum(0);
  for (const char * line : lines) node->string.set1Value(node->string.getNum(), line);
  return node;
}

// The ink of a line of the outline variant, characters 8 pixels apart.
PixelSet
lineInk(const std::string & line, int x, int y)
{
  PixelSet ink;
  for (size_t i = 0; i < line.size(); ++i) {
    const unsigned char * rows = bitmapFont8x12::characterBitmap(bitmapFont8x12::OUTLINE,
                                                                 static_cast<unsigned char>(line[i]));
    // Each row is one byte wide and the pen moves 8 pixels a character, so the third character
    // starts at x + 16.
    const PixelSet glyph = bitmapInk(rows, 8, 12, 1, x + 8 * int(i), y);
    ink.insert(glyph.begin(), glyph.end());
  }
  return ink;
}

class ShadowText2Test : public BitmapTextScene {};

} // namespace

// Each glyph is drawn in the material's colour, unlit though the scene is
// lit and has no light, and ringed by black on all eight sides; overlapping
// rings of neighbours are covered by the neighbours' ink.
TEST_F(ShadowText2Test, DrawsMaterialGlyphsRingedInBlackWhereLayoutPutsThem)
{
  struct Case {
    const char * what;
    std::vector<const char *> lines;
    int justification;
    float spacing;
    SbVec2f offset;
    // Where each line's first glyph corner lies.
    std::vector<std::pair<int, int>> starts;
  };
  const std::vector<Case> cases = {
      {"left", {"AB"}, SoText2::LEFT, 1.0f, {0, 0}, {{X0, Y0}}},
      {"right", {"ABC"}, SoText2::RIGHT, 1.0f, {0, 0}, {{X0 - 24, Y0}}},
      {"centre", {"ABC"}, SoText2::CENTER, 1.0f, {0, 0}, {{X0 - 12, Y0}}},
      {"outside the enum as left", {"AB"}, 9, 1.0f, {0, 0}, {{X0, Y0}}},
      {"pixel offset", {"AB"}, SoText2::LEFT, 1.0f, {10, 5}, {{X0 + 10, Y0 + 5}}},
      {"spacing 1", {"A", "g"}, SoText2::LEFT, 1.0f, {0, 0}, {{X0, Y0}, {X0, Y0 - 12}}},
      {"spacing 2", {"A", "g"}, SoText2::LEFT, 2.0f, {0, 0}, {{X0, Y0}, {X0, Y0 - 24}}},
      {"blank and glyphless codes move the pen", {" \xE9W"}, SoText2::LEFT, 1.0f, {0, 0}, {{X0, Y0}}},
      {"check mark of the outline variant", {"~"}, SoText2::LEFT, 1.0f, {-20, 0}, {{X0 - 20, Y0}}},
  };
  for (const Case & c : cases) {
    LxShadowText2 * node = new LxShadowText2;
    node->string.setNum(0);
    for (const char * line : c.lines) node->string.set1Value(node->string.getNum(), line);
    node->justification = c.justification;
    node->spacing = c.spacing;
    node->pixelOffset = c.offset;
    SoSeparator * root = scene({redMaterial(), node});
    PixelSet ink;
    for (size_t k = 0; k < c.lines.size(); ++k) {
      // The ink of all lines is gathered before the ring is taken, so a ring pixel that falls on
      // any glyph's ink is expected red, not black.
      const PixelSet line = lineInk(c.lines[k], c.starts[k].first, c.starts[k].second);
      ink.insert(line.begin(), line.end());
    }
    const ColouredPixels drawn = renderColours(root);
    EXPECT_EQ(drawn.red, ink) << c.what << ", drawn:\n" << picture(drawn.red);
    EXPECT_EQ(drawn.black, outlineOf(ink)) << c.what << ", drawn:\n" << picture(drawn.black);
    EXPECT_TRUE(drawn.other.empty()) << c.what;
    root->unref();
  }
}

TEST_F(ShadowText2Test, OnlyTheFilledDrawStyleDraws)
{
  for (int style : {SoDrawStyle::LINES, SoDrawStyle::POINTS, SoDrawStyle::INVISIBLE}) {
    SoDrawStyle * drawStyle = new SoDrawStyle;
    drawStyle->style = style;
    SoSeparator * root = scene({drawStyle, redMaterial(), shadowText({"AB"})});
    const ColouredPixels drawn = renderColours(root);
    // Both sets are checked, since a style that dropped only the ink would still leave the black
    // ring.
    EXPECT_TRUE(drawn.red.empty() && drawn.black.empty()) << "style " << style;
    root->unref();
  }
}

// The glyphs lie at the origin's depth: a square in front hides them, one
// behind does not.
TEST_F(ShadowText2Test, IsDepthTestedAtTheAnchorsDepth)
{
  for (float z : {1.0f, -1.0f}) {
    // The translation sits in its own separator, so it moves the square alone and the text stays
    // at the origin.
    SoSeparator * shield = new SoSeparator;
    SoTranslation * move = new SoTranslation;
    move->translation.setValue(0.0f, 0.0f, z);
    shield->addChild(move);
    shield->addChild(square(-1.0f, -1.0f, 1.0f, 1.0f, true));
    SoSeparator * root = scene({shield, redMaterial(), shadowText({"AB"})});
    const ColouredPixels drawn = renderColours(root);
    EXPECT_EQ(drawn.red, z > 0.0f ? PixelSet() : lineInk("AB", X0, Y0)) << "square at z " << z;
    root->unref();
  }
}

TEST_F(ShadowText2Test, BoxesAreThoseOfText2)
{
  SoSeparator * shadowRoot = scene({shadowText({"Label", "two"})});
  SoText2 * plain = new SoText2;
  plain->string.set1Value(0, "Label");
  plain->string.set1Value(1, "two");
  SoSeparator * plainRoot = scene({plain});
  // Both boxes use the same viewport, because text of fixed pixel size has an object-space size
  // that depends on it.
  SoGetBoundingBoxAction shadowBox(viewport()), plainBox(viewport());
  shadowBox.apply(shadowRoot);
  plainBox.apply(plainRoot);
  // Two empty boxes would agree as well, so the test first makes sure there is something to
  // compare.
  EXPECT_FALSE(shadowBox.getBoundingBox().isEmpty());
  EXPECT_EQ(shadowBox.getBoundingBox().getMin(), plainBox.getBoundingBox().getMin());
  EXPECT_EQ(shadowBox.getBoundingBox().getMax(), plainBox.getBoundingBox().getMax());
  shadowRoot->unref();
  plainRoot->unref();
}

TEST_F(ShadowText2Test, ReadsItsPixelOffsetAfterTheText2Fields)
{
  SoNode * node = readOneNode("LxShadowText2 { string [\"a\", \"b\"] justification RIGHT pixelOffset 10 -5 }");
  ASSERT_NE(node, nullptr);
  node->ref();
  // The type is checked before the static_cast, which would not itself notice a wrong node.
  ASSERT_TRUE(node->isOfType(LxShadowText2::getClassTypeId()));
  LxShadowText2 * text = static_cast<LxShadowText2 *>(node);
  EXPECT_EQ(text->string.getNum(), 2);
  EXPECT_EQ(text->justification.getValue(), SoText2::RIGHT);
  EXPECT_EQ(text->pixelOffset.getValue(), SbVec2f(10.0f, -5.0f));
  node->unref();
}
