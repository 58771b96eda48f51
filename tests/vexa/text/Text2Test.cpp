/*
 * Compares what SoText2 draws, bounds and picks with the metrics of the glyph service. The helpers
 * build text and font nodes, scene() puts them under a root, and render() returns the ink, the
 * extent of the drawn pixels. Expected positions come from bitmapInk() and bitmapWidth() in pixels
 * from the text origin, then move to the projected origin, the middle of the viewport unless a
 * translation shifts it. Property nodes must precede the text they affect.
 */
#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoTextDetail.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoText2.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/DebugErrorCapture.h"
#include "TextTestSupport.h"

#include <cmath>

namespace {

const int SIZE = 20;
const int ORIGIN_X = TextScene::WIDTH / 2;
const int ORIGIN_Y = TextScene::HEIGHT / 2;

// Assigning the string leaves one line in the field; tests that need a second line add it with
// set1Value(1, ...). The node is returned without a reference, so it must be put under a parent.
SoText2 *
text2(const char * text, int justification = SoText2::LEFT)
{
  SoText2 * node = new SoText2;
  node->string = text;
  node->justification = justification;
  return node;
}

// The default name is the one the tests pass to SoGlyph for line height, ascent and descent, so
// drawing and expectation use the same font.
SoFont *
font(float size, const char * name = "defaultFont")
{
  SoFont * node = new SoFont;
  node->name = name;
  node->size = size;
  return node;
}

class Text2 : public TextScene {};

TEST_F(Text2, GlyphsInkTheRectangleTheirMetricsGiveAtTheProjectedOrigin)
{
  SoSeparator * root = scene({font(SIZE), text2("Hog")});
  const Ink ink = render(root);
  const SbBox2f expected = bitmapInk("Hog", SIZE);
  ASSERT_FALSE(ink.empty());
  EXPECT_NEAR(ink.minX, ORIGIN_X + expected.getMin()[0], 1.0);
  // The ink's maxX is the last inked column, while the box ends at that column's right edge, hence
  // the + 1. The same holds for maxY.
  EXPECT_NEAR(ink.maxX + 1, ORIGIN_X + expected.getMax()[0], 1.0);
  EXPECT_NEAR(ink.minY, ORIGIN_Y + expected.getMin()[1], 1.0);  // the descender of g
  EXPECT_NEAR(ink.maxY + 1, ORIGIN_Y + expected.getMax()[1], 1.0);
  EXPECT_LE(ink.maxX - ink.minX, bitmapWidth("Hog", SIZE));
  root->unref();
}

TEST_F(Text2, TheMaterialColoursTheGlyphs)
{
  SoBaseColor * color = new SoBaseColor;
  color->rgb.setValue(1.0f, 0.0f, 0.0f);
  SoSeparator * root = scene({color, font(SIZE), text2("M")});
  const Ink ink = render(root);
  ASSERT_FALSE(ink.empty());
  EXPECT_EQ(ink.sample, (GLTestPixel{255, 0, 0, 255}));
  root->unref();
}

TEST_F(Text2, JustificationMovesTheInkAroundTheOrigin)
{
  struct Case {
    int justification;
    float shift;  // of the line's start, in widths
  };
  // RIGHT ends the line at the origin, so it starts one full width to the left; CENTER starts it
  // half a width to the left.
  const Case cases[] = {{SoText2::LEFT, 0.0f}, {SoText2::RIGHT, -1.0f}, {SoText2::CENTER, -0.5f}};
  const float width = bitmapWidth("WWW", SIZE);
  const SbBox2f expected = bitmapInk("WWW", SIZE);
  for (const Case & c : cases) {
    SoSeparator * root = scene({font(SIZE), text2("WWW", c.justification)});
    const Ink ink = render(root);
    // The shift is rounded to whole pixels: a width of 45 centred gives -22.5, which std::round
    // takes away from zero to -23.
    const float start = ORIGIN_X + std::round(c.shift * width);
    ASSERT_FALSE(ink.empty()) << c.justification;
    EXPECT_NEAR(ink.minX, start + expected.getMin()[0], 1.0) << c.justification;
    EXPECT_NEAR(ink.maxX + 1, start + expected.getMax()[0], 1.0) << c.justification;
    root->unref();
  }
}

TEST_F(Text2, LinesGoDownBySpacingTimesTheLineHeight)
{
  const float lineHeight = std::round(SoGlyph::getLineHeight("defaultFont", 12.0f));
  for (const float spacing : {1.0f, 1.5f}) {
    SoText2 * text = text2("");
    text->string.setValue("I");
    text->string.set1Value(1, "I");
    text->spacing = spacing;
    SoSeparator * root = scene({font(12.0f), text});
    SoTranslation * up = new SoTranslation;  // keeps both lines in view
    up->translation.setValue(0.0f, 0.5f, 0.0f);
    // At index 1 the translation is traversed before the text, so it moves both lines.
    root->insertChild(up, 1);
    render(root);
    const Ink top = inkOf(ORIGIN_Y + 16, HEIGHT - 1);
    const Ink all = inkOf();
    ASSERT_FALSE(top.empty()) << spacing;
    // Both lines hold the same letter, so the distance between their lower edges is the distance
    // between the baselines. A line height of 14 with spacing 1.5 would give 21.
    EXPECT_NEAR(top.minY - all.minY, spacing * lineHeight, 1.0) << spacing;
    EXPECT_EQ(all.maxY, top.maxY) << spacing;
    root->unref();
  }
}

TEST_F(Text2, TextWhoseOriginLeavesTheViewStillDrawsWhatIsInside)
{
  SoTranslation * beyond = new SoTranslation;
  beyond->translation.setValue(2.1f, 0.0f, 0.0f);  // 3 pixels right of the viewport
  // GL makes a raster position outside the view volume invalid and then draws no bitmap from it.
  // Text whose origin is off screen therefore needs another way to place its glyphs, and this
  // scene shows whether it has one.
  SoSeparator * root = scene({beyond, font(SIZE), text2("WWW", SoText2::RIGHT)});
  const Ink ink = render(root);
  ASSERT_FALSE(ink.empty());
  // RIGHT puts the end of the line at WIDTH + 3, so its start is one line width before that. The
  // tail is cut at the last column.
  EXPECT_NEAR(ink.minX, WIDTH + 3 - bitmapWidth("WWW", SIZE) + bitmapInk("WWW", SIZE).getMin()[0], 1.0);
  EXPECT_EQ(ink.maxX, WIDTH - 1);
  root->unref();
}

TEST_F(Text2, TextBeforeTheNearPlaneDrawsNothingButKeepsItsBox)
{
  SoTranslation * close = new SoTranslation;
  close->translation.setValue(0.0f, 0.0f, 4.5f);  // half a unit from the camera, whose near plane is at 1
  SoSeparator * root = scene({close, font(SIZE), text2("Hog")});
  EXPECT_TRUE(render(root).empty());
  SoGetBoundingBoxAction box(viewport());
  box.apply(root);
  EXPECT_FALSE(box.getBoundingBox().isEmpty());
  // The box ignores the near plane and stays at the depth of the text's origin.
  EXPECT_NEAR(box.getBoundingBox().getMin()[2], 4.5f, 1e-4f);
  root->unref();
}

TEST_F(Text2, AnUnknownFontFallsBackAndStillDraws)
{
  SoSeparator * root = scene({font(SIZE, "No Such Font Family"), text2("Hog")});
  const Ink ink = render(root);
  ASSERT_FALSE(ink.empty());
  EXPECT_NEAR(ink.minX, ORIGIN_X + bitmapInk("Hog", SIZE).getMin()[0], 1.0);
  root->unref();
}

TEST_F(Text2, ValuesOutOfRangeDrawAsTheDefaults)
{
  // Two lines are needed, because spacing has no effect on a single one. This reference keeps the
  // default spacing and LEFT justification.
  SoText2 * plain = text2("Hog");
  plain->string.set1Value(1, "Hog");
  SoSeparator * reference = scene({font(12.0f), plain});
  const Ink expected = render(reference);
  reference->unref();

  struct Case {
    const char * what;
    int justification;
    float spacing;
    int warnings;
  };
  // An unknown justification falls back to LEFT silently, while a spacing that is not finite falls
  // back with one warning.
  const Case cases[] = {
      {"justification without a name", 7, 1.0f, 0},
      {"NaN spacing", SoText2::LEFT, std::nanf(""), 1},
      {"infinite spacing", SoText2::LEFT, HUGE_VALF, 1},
  };
  for (const Case & c : cases) {
    SoText2 * text = text2("Hog", c.justification);
    text->string.set1Value(1, "Hog");
    text->spacing = c.spacing;
    SoSeparator * root = scene({font(12.0f), text});
    // Created anew for each case and after the scene is built, so the count covers this render
    // alone.
    DebugErrorCapture errors;
    const Ink ink = render(root);
    EXPECT_EQ(errors.count(), c.warnings) << c.what << "\n" << errors.describe();
    EXPECT_EQ(ink.minX, expected.minX) << c.what;
    EXPECT_EQ(ink.minY, expected.minY) << c.what;
    EXPECT_EQ(ink.count, expected.count) << c.what;
    root->unref();
  }
}

TEST_F(Text2, BoundingBoxIsTheScreenRectangleWhateverTheScale)
{
  const float ascent = SoGlyph::getAscent("defaultFont", SIZE);
  const float descent = SoGlyph::getDescent("defaultFont", SIZE);
  const float width = bitmapWidth("Hog", SIZE);
  for (const float factor : {1.0f, 3.0f}) {
    SoTranslation * move = new SoTranslation;
    move->translation.setValue(-1.0f, 0.25f, 0.0f);
    SoScale * scale = new SoScale;
    scale->scaleFactor.setValue(factor, factor, factor);
    // The translation comes before the scale and is not multiplied by it. Only the text is under
    // the scale, and its size in pixels must not change.
    SoSeparator * root = scene({move, scale, font(SIZE), text2("Hog")});
    SoGetBoundingBoxAction action(viewport());
    action.apply(root);
    const SbBox3f box = action.getBoundingBox();
    ASSERT_FALSE(box.isEmpty()) << factor;
    const float pixel = 1.0f / PIXELS_PER_UNIT;
    EXPECT_NEAR(box.getMin()[0], -1.0f, pixel) << factor;
    EXPECT_NEAR(box.getMax()[0], -1.0f + width * pixel, pixel) << factor;
    // The descent is a positive distance below the baseline, so it is subtracted. One pixel of
    // tolerance covers rounding to whole pixels.
    EXPECT_NEAR(box.getMin()[1], 0.25f - descent * pixel, pixel) << factor;
    EXPECT_NEAR(box.getMax()[1], 0.25f + ascent * pixel, pixel) << factor;
    root->unref();
  }
}

TEST_F(Text2, EmptyStringsHaveAnEmptyBoxAndCountAsText)
{
  SoText2 * text = text2("");
  text->string.set1Value(1, "");
  SoSeparator * root = scene({text});
  SoGetBoundingBoxAction box(viewport());
  box.apply(root);
  EXPECT_TRUE(box.getBoundingBox().isEmpty());
  SoGetPrimitiveCountAction count;
  count.apply(root);
  // The text count goes by strings, not by nodes, and includes empty ones.
  EXPECT_EQ(count.getTextCount(), 2);
  EXPECT_EQ(count.getTriangleCount(), 0);
  root->unref();
}

TEST_F(Text2, PickFindsTheStringAndCharacterUnderThePoint)
{
  SoText2 * text = text2("ab");
  text->string.set1Value(1, "xyz");
  SoSeparator * root = scene({font(SIZE), text});
  // Taken before the first render, so that glyphs still held by the node after drawing or picking
  // show up at the end.
  const int held = SoGlyph::getNumHeldReferences();
  render(root);
  const float lineHeight = std::round(SoGlyph::getLineHeight("defaultFont", SIZE));
  struct Case {
    float x, y;  // pixel offsets from the origin
    int string, character;
  };
  const float ab = bitmapWidth("a", SIZE);
  const float xy = bitmapWidth("xy", SIZE);
  // The points lie in the middle of a, 2 pixels into b, and 2 pixels into z one line lower. The
  // expected indices start at 0, so z is character 2 of string 1.
  const Case cases[] = {
      {0.5f * ab, 3.0f, 0, 0},
      {ab + 2.0f, 3.0f, 0, 1},
      {xy + 2.0f, 3.0f - lineHeight, 1, 2},
  };
  for (const Case & c : cases) {
    SoRayPickAction pick(viewport());
    pick.setPoint(SbVec2s(static_cast<short>(ORIGIN_X + c.x), static_cast<short>(ORIGIN_Y + c.y)));
    pick.apply(root);
    const SoPickedPoint * pp = pick.getPickedPoint();
    ASSERT_NE(pp, nullptr) << c.x << ", " << c.y;
    const SoDetail * detail = pp->getDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->isOfType(SoTextDetail::getClassTypeId()));
    EXPECT_EQ(static_cast<const SoTextDetail *>(detail)->getStringIndex(), c.string);
    EXPECT_EQ(static_cast<const SoTextDetail *>(detail)->getCharacterIndex(), c.character);
    EXPECT_EQ(pp->getPath()->getTail(), text);
  }
  SoRayPickAction miss(viewport());
  // Left-justified text starts at the origin, so 10 pixels to its left there is nothing to hit.
  miss.setPoint(SbVec2s(ORIGIN_X - 10, ORIGIN_Y + 3));
  miss.apply(root);
  EXPECT_EQ(miss.getPickedPoint(), nullptr);
  EXPECT_EQ(SoGlyph::getNumHeldReferences(), held) << "glyphs kept after drawing and picking";
  root->unref();
}


TEST_F(Text2, BoundingBoxUnderAPerspectiveCameraLiesAtTheOriginsDepth)
{
  // This test needs its own camera, so it builds the root by hand and takes the reference that the
  // final unref() gives back.
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  camera->position.setValue(0.0f, 0.0f, 5.0f);
  root->addChild(camera);
  root->addChild(font(SIZE));
  root->addChild(text2("Hog"));
  SoGetBoundingBoxAction action(viewport());
  action.apply(root);
  const SbBox3f box = action.getBoundingBox();
  // At distance 5 the view is 2 * 5 * tan(pi / 8) units high.
  const float unitsPerPixel = 2.0f * 5.0f * std::tan(static_cast<float>(M_PI) / 8.0f) / HEIGHT;
  ASSERT_FALSE(box.isEmpty());
  EXPECT_NEAR(box.getMin()[0], 0.0f, 1e-4f);
  // The box has no depth and lies at z = 0, 5 units from the camera, so a pixel there is worth
  // unitsPerPixel.
  EXPECT_NEAR(box.getMax()[0], bitmapWidth("Hog", SIZE) * unitsPerPixel, 1e-3f);
  EXPECT_NEAR(box.getMin()[2], 0.0f, 1e-4f);
  EXPECT_NEAR(box.getMax()[2], 0.0f, 1e-4f);
  root->unref();
}

} // namespace
