/*
 * Tests the font node inside scene graphs: which font text is drawn with, how far a node's font
 * reaches, and who deletes it. Most tests build a small scene, render it and compare the ink with
 * pixel sets computed from the bitmaps, while the ownership tests count destructor calls. Nodes
 * that a test still uses after handing them on, or that never enter a scene, are referenced by the
 * test and released at its end.
 */
#include <lorvex/misc/bitmapFont8x12.h>
#include <lorvex/nodes/LxTextureFont.h>

#include <Inventor/SbString.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoShapeHints.h>

#include "TextureTextScene.h"
#include "support/GLSceneTest.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

typedef LxTextureFont::FontImage FontImage;

PixelSet
unite(PixelSet a, const PixelSet & b)
{
  a.insert(b.begin(), b.end());
  return a;
}

// Keeps the pixels whose x lies from x0 to x1, both ends included, whatever their y. This lets one
// rendered picture be checked in separate vertical strips.
PixelSet
within(const PixelSet & pixels, int x0, int x1)
{
  PixelSet part;
  for (const auto & p : pixels)
    if (p.first >= x0 && p.first <= x1) part.insert(p);
  return part;
}

// A font image that counts its destructions.
struct CountedFont : FontImage {
  // The counter is held by reference and raised in the destructor, so it must outlive the font.
  // Tests declare it before the node that will own the font.
  explicit CountedFont(int & count) : FontImage(SbVec2s(8, 12), 0, 8, 3, 2), destroyed(count) {}
  ~CountedFont() override { ++destroyed; }
  int & destroyed;
};

class TextureFontTest : public TextureTextScene {};

TEST_F(TextureFontTest, DefaultFontIsTheOutlineBitmapFontAtAdvanceSeven)
{
  const FontImage * font = LxTextureFont::getDefaultFont();
  ASSERT_NE(font, nullptr);
  SbVec2s atlas;
  int components = 0;
  font->getValue(atlas, components);
  EXPECT_EQ(atlas, SbVec2s(128, 256));
  EXPECT_EQ(components, 2);
  EXPECT_EQ(font->getGlyphSizePixels(), SbVec2s(8, 12));
  EXPECT_EQ(font->getAscent(), 8);
  EXPECT_EQ(font->getDescent(), 3);
  EXPECT_EQ(font->getLeading(), 0);
  EXPECT_EQ(font->height(), 12);
  EXPECT_EQ(font->stringWidth("abc"), 21);
  std::unique_ptr<FontImage> reference = builtInFont();
  // Goes through the complete code range, so a single glyph or metric that differs from the
  // reference font fails with its code in the message.
  for (int c = 0; c < 256; ++c) {
    const unsigned char code = static_cast<unsigned char>(c);
    ASSERT_EQ(font->getKerning(code, 'a'), 7) << c;
    ASSERT_EQ(font->getGlyphWidth(code), 8) << c;
    ASSERT_EQ(font->getXOffset(code), 0) << c;
    SbVec2s size;
    int n;
    const SbImage mine = font->getGlyphImage(code), theirs = reference->getGlyphImage(code);
    // Compares the 8 * 12 * 2 = 192 bytes of each cell. Both images are named locals because the
    // pointers from getValue refer to their storage.
    ASSERT_EQ(0, std::memcmp(mine.getValue(size, n), theirs.getValue(size, n), 8 * 12 * 2)) << c;
  }
}

TEST_F(TextureFontTest, SceneWithoutFontNodeDrawsTheDefaultFont)
{
  // '^' and '~' are the box and the check mark; space and code 1 have no
  // glyph of their own but still advance.
  SoSeparator * root = scene({bundleText("Hi^~ \001B", 10, 20)});
  const PixelSet ink = render(root);
  EXPECT_EQ(ink, builtInInk("Hi^~ \001B", 10, 20)) << picture(ink);
  // States the same picture without the space and code 1: B is the seventh character and stands at
  // 10 + 6 * 7 = 52, and the gap before it must hold no ink. The octal escape ends after three
  // digits, so the B is not drawn into it.
  EXPECT_EQ(ink, unite(builtInInk("Hi^~", 10, 20), builtInInk("B", 10 + 6 * 7, 20))) << picture(ink);
  root->unref();
}

TEST_F(TextureFontTest, FontNodeSetsTheFontUntilItsSeparatorEnds)
{
  LxTextureFont * node = new LxTextureFont;
  node->setFont(blockFont());
  SoSeparator * inner = new SoSeparator;
  inner->addChild(node);
  inner->addChild(bundleText("XX", 10, 10));
  // The second text is traversed after the inner separator has closed, so it shows whether the
  // font was restored. Its different height, y 40, keeps the two lines apart.
  SoSeparator * root = scene({inner, bundleText("XX", 10, 40)});
  const PixelSet ink = render(root);
  EXPECT_EQ(ink, unite(blockInk(2, 10, 10), builtInInk("XX", 10, 40))) << picture(ink);
  root->unref();
}

// The element in every action that enables it: the default font before
// and after a separator holding a font node, the node's font inside.
TEST_F(TextureFontTest, ElementFollowsFontNodesInEachEnablingAction)
{
  LxTextureFont * node = new LxTextureFont;
  node->setFont(blockFont());
  // Keeps the node alive past the release of the scene, until the matching unref at the end.
  node->ref();
  std::vector<const FontImage *> seen;
  // Records the font in force whenever an action reaches a probe. The vector is captured by
  // reference, so it has to be emptied before each action or the entries would pile up.
  Probe probe([&seen](SoAction * action) { seen.push_back(LxTextureFontElement::get(action->getState())); });
  SoSeparator * root = sceneAround(node, probe.node);
  // In order of traversal: before the separator, inside it after the font node, and after it.
  // Comparing whole vectors also fails if an action visits too few or too many probes.
  const std::vector<const FontImage *> expected = {LxTextureFont::getDefaultFont(), node->getFont(),
                                                   LxTextureFont::getDefaultFont()};
  struct Case {
    const char * name;
    std::function<void(SoNode *)> apply;
  };
  const SbViewportRegion vp = viewport();
  const Case cases[] = {
      {"GL render", [&vp](SoNode * r) { SoGLRenderAction(vp).apply(r); }},
      {"ray pick", [&vp](SoNode * r) { SoRayPickAction(vp).apply(r); }},
      {"bounding box", [&vp](SoNode * r) { SoGetBoundingBoxAction(vp).apply(r); }},
  };
  for (const Case & c : cases) {
    seen.clear();
    c.apply(root);
    EXPECT_EQ(seen, expected) << c.name;
  }
  root->unref();
  node->unref();
}

TEST_F(TextureFontTest, SetFontOwnsOneImageAndNeverTheDefault)
{
  int destroyed = 0;
  LxTextureFont * node = new LxTextureFont;
  // Held by the test, so that the unref further down is the one that destroys the node.
  node->ref();
  EXPECT_EQ(node->getFont(), LxTextureFont::getDefaultFont());
  // The count follows each handover: replacing this image gives 1, going back to the default with
  // null deletes the second and gives 2, and destroying the node deletes the third and gives 3.
  CountedFont * first = new CountedFont(destroyed);
  node->setFont(first);
  EXPECT_EQ(node->getFont(), first);
  node->setFont(new CountedFont(destroyed));
  EXPECT_EQ(destroyed, 1) << "the replaced image is deleted";
  node->setFont(nullptr);
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(node->getFont(), LxTextureFont::getDefaultFont());
  node->setFont(new CountedFont(destroyed));
  node->unref();
  EXPECT_EQ(destroyed, 3) << "the node's own image goes with it";
}

TEST_F(TextureFontTest, SetFontWithItsOwnImageKeepsIt)
{
  LxTextureFont * node = new LxTextureFont;
  node->setFont(blockFont());
  const uint32_t before = node->getNodeId();
  // The image passed in is the one the node already owns, so it must not be deleted as the
  // replaced one. The rendering below would then draw from freed memory.
  node->setFont(node->getFont());
  // A changed node id is how caches built on the node learn that they are out of date, and it is
  // expected here even though the font stays the same.
  EXPECT_NE(node->getNodeId(), before) << "the node is touched";
  SoSeparator * root = scene({node, bundleText("XXX", 20, 30)});
  const PixelSet ink = render(root);
  EXPECT_EQ(ink, blockInk(3, 20, 30)) << picture(ink);
  root->unref();
}

TEST_F(TextureFontTest, HandingTheDefaultFontToANodeLeavesItIntact)
{
  LxTextureFont * a = new LxTextureFont;
  LxTextureFont * b = new LxTextureFont;
  a->ref();
  b->ref();
  // Gives b an image of its own first, so the next call both drops an owned image and takes one
  // that b must not own.
  b->setFont(blockFont());
  b->setFont(a->getFont());
  EXPECT_EQ(b->getFont(), LxTextureFont::getDefaultFont());
  // Destroys b while it refers to the default font. That font is shared, so the rendering and the
  // width of 2 * 7 = 14 afterwards show that it was not deleted along with the node.
  b->unref();
  SoSeparator * root = scene({a, bundleText("Ok", 10, 20)});
  const PixelSet ink = render(root);
  EXPECT_EQ(ink, builtInInk("Ok", 10, 20)) << picture(ink);
  EXPECT_EQ(LxTextureFont::getDefaultFont()->stringWidth("Ok"), 14);
  root->unref();
  a->unref();
}

// The font's quads are clockwise on screen; solid counter-clockwise hints
// must not cull them, and must still cull a back face drawn afterwards.
TEST_F(TextureFontTest, SolidShapeHintsCullNeitherTextNorStopCullingAfterIt)
{
  struct Case {
    bool front;
    bool squareDrawn;
  };
  // With these hints a front face has to appear and a back face has to be culled. The front case
  // proves that the square is visible at all; without it, the empty strip in the back case would
  // prove nothing.
  for (const Case & c : {Case{true, true}, Case{false, false}}) {
    SoShapeHints * hints = new SoShapeHints;
    hints->vertexOrdering = SoShapeHints::COUNTERCLOCKWISE;
    hints->shapeType = SoShapeHints::SOLID;
    SoLightModel * unlit = new SoLightModel;
    // Without lighting the square keeps its plain colour, so whether it counts as ink does not
    // depend on a light or a normal.
    unlit->model = SoLightModel::BASE_COLOR;
    // The order matters: the hints must act on the text, and the square must follow the text to
    // show that culling is on again after it.
    SoSeparator * root = scene({hints, unlit, bundleText("Hi", 10, 20), square(0.5f, -0.5f, 1.5f, 0.5f, c.front)});
    const PixelSet ink = render(root);
    // The picture is split at x 64. The two characters take x 10 to 23, so the left strip holds
    // the text and the right strip is left to the square.
    EXPECT_EQ(within(ink, 0, 63), builtInInk("Hi", 10, 20)) << picture(ink);
    EXPECT_EQ(!within(ink, 64, WIDTH - 1).empty(), c.squareDrawn) << (c.front ? "front" : "back") << " face";
    root->unref();
  }
}

TEST_F(TextureFontTest, ReadsAndWritesWithoutFields)
{
  SoSeparator * root = readScene("#Inventor V2.1 ascii\n LxTextureFont {}\n");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->getNumChildren(), 1);
  SoNode * node = root->getChild(0);
  ASSERT_EQ(node->getTypeId(), LxTextureFont::getClassTypeId());
  // A node read from a file has no image of its own and falls back to the shared default.
  EXPECT_EQ(static_cast<LxTextureFont *>(node)->getFont(), LxTextureFont::getDefaultFont());
  // Only the node's name and opening brace are looked for, so the check does not depend on the
  // header or the spacing of the written text.
  const std::string text = writeScene(node);
  EXPECT_NE(text.find("LxTextureFont {"), std::string::npos) << text;
  root->unref();
}

} // namespace
