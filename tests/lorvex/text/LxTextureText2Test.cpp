/*
 * Checks a text shape whose strings stand at projected anchor points but are laid out in whole
 * pixels. The drawing tests render a small scene and compare its inked pixels with sets computed
 * from the font, while the picking tests send a ray through a pixel centre and read the string
 * index from the hit. Many tests run a table of cases with a fresh scene for each row, so no state
 * passes from one row to the next. The last tests cover the bounding box, the text count and the
 * file format.
 */
#include <lorvex/nodes/LxTextureFont.h>
#include <lorvex/nodes/LxTextureText2.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoTextDetail.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoTranslation.h>

#include "TextureTextScene.h"
#include "support/DebugErrorCapture.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// The origin's pixel in the test scene, and object units per pixel.
const int X0 = 64, Y0 = 32;
const float UNIT = 1.0f / 32.0f;

// Without a second argument there is one position, the origin. An explicit {} leaves the position
// field empty, which is a case of its own.
LxTextureText2 *
text(std::initializer_list<const char *> strings, std::initializer_list<SbVec3f> positions = {SbVec3f(0, 0, 0)})
{
  LxTextureText2 * node = new LxTextureText2;
  node->string.setNum(0);
  for (const char * s : strings) node->string.set1Value(node->string.getNum(), s);
  node->position.setNum(0);
  for (const SbVec3f & p : positions) node->position.set1Value(node->position.getNum(), p);
  return node;
}

// The object-space point of a pixel's lower-left corner in the test scene.
SbVec3f
atPixel(int x, int y, float z = 0.0f)
{
  // Under the scene's orthographic camera z changes the distance only, not the pixel.
  return SbVec3f(float(x - X0) * UNIT, float(y - Y0) * UNIT, z);
}

PixelSet
unite(std::initializer_list<PixelSet> sets)
{
  PixelSet all;
  for (const PixelSet & s : sets) all.insert(s.begin(), s.end());
  return all;
}

// The default font's ink of a single line anchored at pixel (x, y) with
// the bottom of its cells 4 pixels lower, as LEFT and BOTTOM place it.
PixelSet
lineAt(const std::string & s, int x, int y)
{
  // For an anchor at row 40 the cells, 12 pixels high, fill rows 36 to 47.
  return builtInInk(s, x, y - 4);
}

class TextureText2Test : public TextureTextScene {
protected:
  // The picked point at the centre of a pixel, or NULL; the detail's
  // string index goes to *index.
  const SoPickedPoint * pickAt(SoNode * root, int x, int y)
  {
    // The picked point belongs to the action, and replacing the action deletes it. A result of
    // pickAt is therefore valid only until the next call.
    pick.reset(new SoRayPickAction(viewport()));
    // Half a pixel is added to aim at the centre, so the ray does not run along the border between
    // two pixels.
    pick->setNormalizedPoint(SbVec2f((float(x) + 0.5f) / WIDTH, (float(y) + 0.5f) / HEIGHT));
    pick->apply(root);
    return pick->getPickedPoint();
  }
  static int stringIndexOf(const SoPickedPoint * point)
  {
    const SoDetail * detail = point ? point->getDetail() : nullptr;
    // -100 is neither a string index nor the -1 that a test uses for no pick, so a hit without a
    // text detail cannot pass for either.
    if (!detail || !detail->isOfType(SoTextDetail::getClassTypeId())) return -100;
    return static_cast<const SoTextDetail *>(detail)->getStringIndex();
  }

  std::unique_ptr<SoRayPickAction> pick;
};

TEST_F(TextureText2Test, DefaultsDrawNothing)
{
  SoSeparator * root = scene({new LxTextureText2});
  EXPECT_TRUE(render(root).empty());
  root->unref();
}

TEST_F(TextureText2Test, JustificationPlacesTheCellsAgainstTheProjectedAnchor)
{
  struct Case {
    int horizontal, vertical;
    int dx, dy;  // of the first cell's lower-left corner from the anchor pixel
  };
  // "Hi" is 14 pixels wide; the default font's cells are 12 high, ascent 8.
  const Case cases[] = {
      {LxTextureText2::LEFT, LxTextureText2::BOTTOM, 0, -4},   {LxTextureText2::RIGHT, LxTextureText2::BOTTOM, -14, -4},
      {LxTextureText2::CENTER, LxTextureText2::BOTTOM, -7, -4}, {LxTextureText2::LEFT, LxTextureText2::TOP, 0, -12},
      {LxTextureText2::LEFT, LxTextureText2::VCENTER, 0, -10},  {7, LxTextureText2::BOTTOM, 0, -4},
      {LxTextureText2::RIGHT, 9, -14, -4},
  };
  for (const Case & c : cases) {
    LxTextureText2 * node = text({"Hi"}, {atPixel(70, 30)});
    // setValue takes a plain int here, which lets the table store 7 and 9, values outside the
    // enums.
    node->justification.setValue(c.horizontal);
    node->verticalJustification.setValue(c.vertical);
    SoSeparator * root = scene({node});
    // Created after the scene is built and just before the first render, so the counts below
    // belong to this row's rendering.
    DebugErrorCapture errors;
    const PixelSet ink = render(root);
    EXPECT_EQ(ink, builtInInk("Hi", 70 + c.dx, 30 + c.dy)) << c.horizontal << "/" << c.vertical << "\n"
                                                           << picture(ink);
    // Each invalid row has one bad field, 7 or 9, and so expects one warning. The limit of 3 only
    // has to tell these two numbers from the enum values in the table.
    const bool valid = c.horizontal <= 3 && c.vertical <= 3;
    EXPECT_EQ(errors.count(SoDebugError::WARNING), valid ? 0 : 1) << errors.describe();
    // The second render must leave the count as it was: a bad value is reported once and not for
    // each frame.
    render(root);
    EXPECT_EQ(errors.count(SoDebugError::WARNING), valid ? 0 : 1) << "warned once: " << errors.describe();
    root->unref();
  }
}

TEST_F(TextureText2Test, StringsTakeTheCurrentMaterialColour)
{
  SoMaterial * material = new SoMaterial;
  material->diffuseColor.setValue(0.0f, 1.0f, 0.0f);
  SoSeparator * root = scene({material, text({"Hi"})});
  render(root);
  const unsigned char * buffer = renderer.getBuffer();
  int green = 0, other = 0;
  for (int i = 0; i < WIDTH * HEIGHT; ++i) {
    const unsigned char * p = buffer + 4 * i;
    // Only pure green counts as text. Any other lit pixel, such as a blended edge, goes to
    // `other`, which must stay at 0.
    if (p[0] == 0 && p[1] == 255 && p[2] == 0) ++green;
    else if (p[0] || p[1] || p[2]) ++other;
  }
  EXPECT_EQ(green, int(lineAt("Hi", X0, Y0).size()));
  EXPECT_EQ(other, 0);
  root->unref();
}

// Per-part binding gives string i material i, clamped to the last one; the
// picked point carries the index too.
TEST_F(TextureText2Test, PerStringMaterialColoursEachEntry)
{
  SoMaterial * material = new SoMaterial;
  // setValues copies the colours, so the temporary vector may end with this statement.
  material->diffuseColor.setValues(0, 2, std::vector<SbColor>{SbColor(1, 0, 0), SbColor(0, 1, 0)}.data());
  SoMaterialBinding * binding = new SoMaterialBinding;
  binding->value = SoMaterialBinding::PER_PART;
  const int xs[] = {10, 40, 70};
  SoSeparator * root =
      scene({material, binding, text({"H", "H", "H"}, {atPixel(xs[0], 30), atPixel(xs[1], 30), atPixel(xs[2], 30)})});
  render(root);
  const unsigned char * buffer = renderer.getBuffer();
  // There are two materials for three strings. String 2 has none of its own and takes the last, so
  // it is green like string 1.
  const int expectedGreen[] = {0, 255, 255};
  // The buffer holds four bytes for each pixel, row by row from the bottom. The left stroke of an
  // H is one column right of its anchor, so for string 1 the pixel is column 41 of row 30.
  for (int i = 0; i < 3; ++i) {
    // Column 0 of the H is inked from its baseline up.
    const unsigned char * p = buffer + 4 * (size_t(30) * WIDTH + size_t(xs[i] + 1));
    EXPECT_EQ(int(p[0]), i == 0 ? 255 : 0) << "string " << i;
    EXPECT_EQ(int(p[1]), expectedGreen[i]) << "string " << i;
    // The first call only tests for a hit and the second supplies the point that is read. The
    // index is not clamped as the colour is: string 2 reports 2 although only materials 0 and 1
    // exist.
    EXPECT_EQ(pickAt(root, xs[i] + 1, 30) ? pickAt(root, xs[i] + 1, 30)->getMaterialIndex() : -1, i);
  }
  root->unref();
}

TEST_F(TextureText2Test, DrawsWithTheCurrentTextureFont)
{
  LxTextureFont * fontnode = new LxTextureFont;
  fontnode->setFont(blockFont());
  // The separator limits the font node to the first text, so the second one, added after it, must
  // show the default font again.
  SoSeparator * inner = new SoSeparator;
  inner->addChild(fontnode);
  inner->addChild(text({"XX"}, {atPixel(10, 40)}));
  SoSeparator * root = scene({inner, text({"XX"}, {atPixel(10, 20)})});
  // The block font's line is 4 high with ascent 3: its cells start 1 below.
  const PixelSet ink = render(root);
  // With the anchor at row 40 the block cells start at 40 - (4 - 3) = 39.
  EXPECT_EQ(ink, unite({blockInk(2, 10, 39), lineAt("XX", 10, 20)})) << picture(ink);
  root->unref();
}

TEST_F(TextureText2Test, LinesOfABlockAndStringsAtTheirPositions)
{
  struct Case {
    const char * name;
    LxTextureText2 * node;
    PixelSet expected;
  };
  // Index 2 takes string C and position 2, then index 0 takes A at position 0. B is not listed and
  // so is not drawn.
  LxTextureText2 * indexed = text({"A", "B", "C"}, {atPixel(10, 40), atPixel(40, 40), atPixel(70, 40)});
  indexed->stringIndex.setValues(0, 2, std::vector<int32_t>{2, 0}.data());
  LxTextureText2 * beyond = text({"A", "B"}, {atPixel(10, 40), atPixel(40, 40), atPixel(70, 40)});
  // Two strings and three positions: index 2 finds its position at column 70 but no string, and
  // falls back to the last one, B.
  beyond->stringIndex.setValue(2);
  // Lines of a block are one cell height, 12 pixels, apart: from row 40 they go down to 28 and 16.
  // Without a position the block hangs from the origin's pixel, at rows 32 and 20.
  const Case cases[] = {
      {"one position", text({"A", "B", "C"}, {atPixel(10, 40)}),
       unite({lineAt("A", 10, 40), lineAt("B", 10, 28), lineAt("C", 10, 16)})},
      {"no position", text({"A", "B"}, {}), unite({lineAt("A", X0, Y0), lineAt("B", X0, Y0 - 12)})},
      {"three positions", text({"A", "B", "C"}, {atPixel(10, 40), atPixel(40, 20), atPixel(70, 10)}),
       unite({lineAt("A", 10, 40), lineAt("B", 40, 20), lineAt("C", 70, 10)})},
      {"indices 2, 0", indexed, unite({lineAt("C", 70, 40), lineAt("A", 10, 40)})},
      {"index beyond the strings", beyond, lineAt("B", 70, 40)},
  };
  for (const Case & c : cases) {
    // The scene takes over the node, which goes away with the root below, so each row's node can
    // be used only once.
    SoSeparator * root = scene({c.node});
    const PixelSet ink = render(root);
    EXPECT_EQ(ink, c.expected) << c.name << "\n" << picture(ink);
    root->unref();
  }
}

// Entries a file can make invalid are skipped in drawing and picking;
// the valid ones are still drawn and picked.
TEST_F(TextureText2Test, InvalidIndicesRotationsAndPositionsSkipOnlyTheirEntries)
{
  struct Case {
    const char * name;
    std::vector<int32_t> indices;
    std::vector<float> rotations;
    int positions;
    std::vector<int> drawn;  // strings drawn, each at its own position
  };
  // An entry needs a valid index and a position of its own. Missing rotations do not drop an
  // entry, even when the list is empty or shorter than the indices, but the third string without a
  // position is dropped.
  const Case cases[] = {
      {"index 7", {7, 0}, {0.0f}, 3, {0}},
      {"index -1", {-1, 1}, {0.0f}, 3, {1}},
      {"no rotation", {}, {}, 3, {0, 1, 2}},
      {"two rotations for three indices", {0, 1, 2}, {0.0f, 0.0f}, 3, {0, 1, 2}},
      {"three strings, two positions", {}, {0.0f}, 2, {0, 1}},
  };
  const int xs[] = {10, 40, 70};
  for (const Case & c : cases) {
    LxTextureText2 * node = text({"A", "B", "C"}, {});
    for (int i = 0; i < c.positions; ++i) node->position.set1Value(i, atPixel(xs[i], 40));
    node->stringIndex.setValues(0, int(c.indices.size()), c.indices.data());
    // setValues with a count of 0 changes nothing. Setting the number as well cuts the field to
    // the length of the row's list, which leaves it truly empty for an empty list.
    node->stringIndex.setNum(int(c.indices.size()));
    node->rotation.setValues(0, int(c.rotations.size()), c.rotations.data());
    node->rotation.setNum(int(c.rotations.size()));
    SoSeparator * root = scene({node});
    PixelSet expected;
    // String i is the letter 'A' + i, so a string drawn at the position of another one gives a
    // different set of pixels.
    for (int i : c.drawn) expected = unite({expected, lineAt(std::string(1, char('A' + i)), xs[i], 40)});
    const PixelSet ink = render(root);
    EXPECT_EQ(ink, expected) << c.name << "\n" << picture(ink);
    for (int i = 0; i < 3; ++i) {
      const bool shown = std::find(c.drawn.begin(), c.drawn.end(), i) != c.drawn.end();
      // Three pixels right of the anchor and two above it lies inside the rectangle of a single
      // letter.
      const SoPickedPoint * point = pickAt(root, xs[i] + 3, 40 + 2);
      EXPECT_EQ(point != nullptr, shown) << c.name << ", entry " << i;
      if (point && shown) {
        // The detail names the string and not the place in the index list: with indices 7, 0 the
        // second entry reports string 0.
        EXPECT_EQ(stringIndexOf(point), i) << c.name;
      }
    }
    root->unref();
  }
}

TEST_F(TextureText2Test, DepthAndMaxRangeHideStrings)
{
  struct Case {
    float z;  // the camera is at z = 5 with far distance 20
    float maxRange;
    bool drawn;
  };
  // With the camera at z = 5, a string at -4.5 is 9.5 away and within the range of 10, while -5.5
  // is 10.5 away and passes it. A range of 0 or less sets no limit, so the last two rows fail on
  // depth alone: 6 is behind the camera, and -16 is 21 away, past the far distance.
  const Case cases[] = {{-4.5f, 10.0f, true}, {-5.5f, 10.0f, false}, {-5.5f, 0.0f, true},
                        {6.0f, -1.0f, false}, {-16.0f, -1.0f, false}};
  for (const Case & c : cases) {
    LxTextureText2 * node = text({"Hi"}, {SbVec3f(0.0f, 0.0f, c.z)});
    node->maxRange = c.maxRange;
    SoSeparator * root = scene({node});
    // The cast relies on the camera being the first child of the root.
    static_cast<SoOrthographicCamera *>(root->getChild(0))->farDistance = 20.0f;
    const PixelSet ink = render(root);
    EXPECT_EQ(ink, c.drawn ? lineAt("Hi", X0, Y0) : PixelSet()) << "z " << c.z << ", maxRange " << c.maxRange;
    root->unref();
  }
}

// Under a perspective camera and a transformation the string still sits at
// its anchor's projected pixel, and picks where it is drawn.
TEST_F(TextureText2Test, PerspectiveAnchorIsDrawnAndPickedAtItsProjection)
{
  // Builds its own root, since the scene helper brings an orthographic camera.
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  camera->position.setValue(0.0f, 0.0f, 5.0f);
  root->addChild(camera);
  SoTranslation * move = new SoTranslation;
  move->translation.setValue(0.5f, 0.25f, -1.0f);
  root->addChild(move);
  // The translation and the position add up to (1, 0.5, -2), the world point projected below.
  LxTextureText2 * node = text({"Hi"}, {SbVec3f(0.5f, 0.25f, -1.0f)});
  root->addChild(node);
  SbVec3f screen;
  camera->getViewVolume(float(WIDTH) / float(HEIGHT)).projectToScreen(SbVec3f(1.0f, 0.5f, -2.0f), screen);
  // The projection gives 0 to 1 across the view. Cutting off the fraction names the pixel that
  // holds the anchor.
  const int x = int(screen[0] * WIDTH), y = int(screen[1] * HEIGHT);
  const PixelSet ink = render(root);
  EXPECT_EQ(ink, lineAt("Hi", x, y)) << x << ", " << y << "\n" << picture(ink);
  EXPECT_EQ(stringIndexOf(pickAt(root, x + 3, y + 2)), 0);
  // The rectangle ends 8 pixels above the anchor, so 12 above it must miss.
  EXPECT_EQ(pickAt(root, x + 3, y + 12), nullptr);
  root->unref();
}

TEST_F(TextureText2Test, RotationTurnsTheLinesAboutTheAnchorPixel)
{
  LxTextureText2 * node = text({"Hi"}, {atPixel(70, 20)});
  node->rotation.setValue(float(M_PI / 2));
  SoSeparator * root = scene({node});
  PixelSet expected;
  // A quarter turn takes the offset (dx, dy) from the anchor to (-dy, dx). A pixel is named by its
  // lower-left corner, and after the turn that corner lies one column further left, hence the -1.
  // The pixel (70, 16), 4 below the anchor, goes to (73, 20).
  for (const auto & p : lineAt("Hi", 70, 20)) expected.insert({70 - (p.second - 20) - 1, 20 + (p.first - 70)});
  const PixelSet ink = render(root);
  EXPECT_EQ(ink, expected) << picture(ink);
  root->unref();
}

TEST_F(TextureText2Test, SolidShapeHintsDoNotCullTheText)
{
  SoShapeHints * hints = new SoShapeHints;
  hints->vertexOrdering = SoShapeHints::COUNTERCLOCKWISE;
  hints->shapeType = SoShapeHints::SOLID;
  SoLightModel * unlit = new SoLightModel;
  unlit->model = SoLightModel::BASE_COLOR;
  // The back-facing square comes after the text. If drawing the text left culling off, it would
  // fill columns 80 to 111 of rows 16 to 47.
  SoSeparator * root = scene({hints, unlit, text({"Hi"}, {atPixel(10, 30)}), square(0.5f, -0.5f, 1.5f, 0.5f, false)});
  const PixelSet ink = render(root);
  EXPECT_EQ(ink, lineAt("Hi", 10, 30)) << "text drawn, the back face after it culled\n" << picture(ink);
  root->unref();
}

TEST_F(TextureText2Test, PicksHitTheStringRectangleWithItsIndex)
{
  LxTextureText2 * node = text({"AAA", "BBB"}, {atPixel(10, 30), atPixel(60, 30)});
  SoSeparator * root = scene({node});
  struct Case {
    int x, y;
    int stringindex;  // -1: no pick
  };
  // The rectangles span the advances in x and descent below to ascent above
  // the anchor: 10..31 and 60..81, 27..38.
  const Case cases[] = {{11, 30, 0}, {30, 37, 0}, {61, 28, 1}, {80, 37, 1}, {40, 30, -1}, {20, 40, -1}, {20, 25, -1}};
  // The hits include points just inside the corners, such as (30, 37), whose centre (30.5, 37.5)
  // is within 31 and 38. The misses lie between the strings, above them and below them.
  for (const Case & c : cases) {
    const SoPickedPoint * point = pickAt(root, c.x, c.y);
    EXPECT_EQ(point ? stringIndexOf(point) : -1, c.stringindex) << c.x << ", " << c.y;
    if (!point) continue;
    const SoTextDetail * detail = static_cast<const SoTextDetail *>(point->getDetail());
    // A string is picked as one rectangle, so the index is 0 even at column 30, which is over the
    // third A.
    EXPECT_EQ(detail->getCharacterIndex(), 0);
    EXPECT_EQ(point->getObjectNormal(), SbVec3f(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(point->getMaterialIndex(), 0);
  }
  root->unref();
}

// The pick rectangle follows justification and rotation: "AAA" is 21
// pixels wide, the default font 3 below and 8 above the anchor, 12 high.
TEST_F(TextureText2Test, PickRectangleFollowsJustificationAndRotation)
{
  struct Case {
    const char * name;
    int horizontal, vertical;
    float angle;
    int hitx, hity, missx, missy;  // relative to the anchor pixel
  };
  // LEFT and BOTTOM give x from 0 to 21 and y from -3 to 8. RIGHT moves this 21 to the left and
  // CENTER about half as much. TOP lowers it by 8, to -11 to 0, and VCENTER by 6, to -9 to 2. The
  // quarter turn gives x from -8 to 3 and y from 0 to 21, so its miss at (15, 2) would be a hit
  // without the rotation.
  const Case cases[] = {
      {"left bottom", LxTextureText2::LEFT, LxTextureText2::BOTTOM, 0.0f, 19, -2, -3, 2},
      {"right", LxTextureText2::RIGHT, LxTextureText2::BOTTOM, 0.0f, -19, 2, 3, 2},
      {"center", LxTextureText2::CENTER, LxTextureText2::BOTTOM, 0.0f, -9, 2, 12, 2},
      {"top", LxTextureText2::LEFT, LxTextureText2::TOP, 0.0f, 5, -10, 5, 2},
      {"vcenter", LxTextureText2::LEFT, LxTextureText2::VCENTER, 0.0f, 5, -5, 5, 7},
      {"quarter turn", LxTextureText2::LEFT, LxTextureText2::BOTTOM, float(M_PI / 2), -5, 15, 15, 2},
  };
  const int x = 50, y = 30;
  for (const Case & c : cases) {
    LxTextureText2 * node = text({"AAA"}, {atPixel(x, y)});
    node->justification = c.horizontal;
    node->verticalJustification = c.vertical;
    node->rotation.setValue(c.angle);
    SoSeparator * root = scene({node});
    EXPECT_NE(pickAt(root, x + c.hitx, y + c.hity), nullptr) << c.name;
    EXPECT_EQ(pickAt(root, x + c.missx, y + c.missy), nullptr) << c.name;
    root->unref();
  }
}

TEST_F(TextureText2Test, PickOnPixelHitsOnlyInkedTexels)
{
  LxTextureText2 * node = text({"H"}, {atPixel(20, 30)});
  SoSeparator * root = scene({node});
  const PixelSet ink = lineAt("H", 20, 30);
  // Between the strokes of the H (column 3 of the glyph), inside the rectangle.
  const int gapx = 23, y = 31;
  // Confirms with the font's own ink that the two chosen pixels are a gap and a stroke, so the
  // picks below test what they claim to.
  ASSERT_EQ(ink.count({gapx, y}), 0u);
  ASSERT_EQ(ink.count({21, y}), 1u);
  EXPECT_NE(pickAt(root, gapx, y), nullptr) << "the rectangle picks";
  // Only this field changes between the picks, so the different result at the gap comes from it
  // alone.
  node->pickOnPixel = TRUE;
  EXPECT_EQ(pickAt(root, gapx, y), nullptr) << "an uninked texel does not";
  EXPECT_EQ(stringIndexOf(pickAt(root, 21, y)), 0) << "an inked one does";
  root->unref();
}

// A font whose height passes its cells and whose glyphs sit 3 pixels right
// of the pen: texel addresses outside a cell count as not inked.
TEST_F(TextureText2Test, PickOnPixelReadsNoTexelOutsideTheCharactersCell)
{
  // The rectangle reaches 4 below and 15 above the anchor, 19 rows in all, while a cell has only
  // 16.
  LxTextureFont::FontImage * font = new LxTextureFont::FontImage(SbVec2s(8, 16), 0, 15, 4, 2);
  // Two bytes for each of the 8 by 16 texels, all at full value. With each cell completely inked,
  // a lookup that strays into a neighbouring cell would find ink and show up as a hit.
  const std::vector<unsigned char> full(8 * 16 * 2, 255);
  const SbImage block(full.data(), SbVec2s(8, 16), 2);
  // The counter is an int because an unsigned char never reaches 256 and the loop would not end.
  for (int c = 0; c < 256; ++c) font->addGlyph(static_cast<unsigned char>(c), block, 8, 8, 3);
  LxTextureFont * fontnode = new LxTextureFont;
  fontnode->setFont(font);
  // Codes 255 and 1: the last of the 256 characters and one near the start, so that addresses are
  // tried near both ends of the set.
  LxTextureText2 * node = text({"\377", "\001"}, {atPixel(20, 30), atPixel(60, 30)});
  node->pickOnPixel = TRUE;
  SoSeparator * root = scene({fontnode, node});
  // Rectangles: x 20..27 and 60..67, y 26..44.
  for (int x0 : {20, 60}) {
    // The results along the bottom row are not compared; the picks only run the texel lookup
    // there. In the left column the pen is still 3 pixels short of the glyph, so all 19 rows must
    // miss.
    for (int x = x0; x < x0 + 8; ++x) pickAt(root, x, 26);
    for (int y = 26; y < 45; ++y) EXPECT_EQ(pickAt(root, x0, y), nullptr) << "left edge, " << x0 << ", " << y;
    // Column x0 + 4 is the glyph's second column, 4 - 3 = 1, and is inked, so the glyph itself can
    // still be picked.
    EXPECT_EQ(stringIndexOf(pickAt(root, x0 + 4, 40)), x0 == 20 ? 0 : 1);
  }
  root->unref();
}

TEST_F(TextureText2Test, BoundingBoxHoldsTheAnchorsOnly)
{
  LxTextureText2 * node = text({"long string", "x"}, {SbVec3f(1, 2, 3), SbVec3f(-1, 0, 1)});
  node->offset.setValue(0.5f, 0.5f, 0.5f);
  // Applying an action refs and unrefs the node, which would delete it if the test held no
  // reference of its own.
  node->ref();
  SoGetBoundingBoxAction box(viewport());
  box.apply(node);
  // The offset moves both anchors, to (1.5, 2.5, 3.5) and (-0.5, 0.5, 1.5), and the box spans just
  // these two points. The long string adds no width, since its size is fixed in pixels and not in
  // object units.
  EXPECT_EQ(box.getBoundingBox().getMin(), SbVec3f(-0.5f, 0.5f, 1.5f));
  EXPECT_EQ(box.getBoundingBox().getMax(), SbVec3f(1.5f, 2.5f, 3.5f));
  SoGetPrimitiveCountAction count;
  count.apply(node);
  // Each string counts as one text.
  EXPECT_EQ(count.getTextCount(), 2);
  node->unref();
}

TEST_F(TextureText2Test, ReadsAndWritesItsFieldsAndEnumNames)
{
  SoSeparator * root = readScene("#Inventor V2.1 ascii\n"
                                 "LxTextureText2 { string [\"a\", \"b\"] justification CENTER "
                                 "verticalJustification VCENTER maxRange 4 position [1 2 3] offset 0 0 1 "
                                 "rotation [0.5] pickOnPixel TRUE stringIndex [1, 0] }\n");
  ASSERT_NE(root, nullptr);
  // The cast on the next line is valid only for this type, so a different one ends the test here.
  ASSERT_EQ(root->getChild(0)->getTypeId(), LxTextureText2::getClassTypeId());
  LxTextureText2 * node = static_cast<LxTextureText2 *>(root->getChild(0));
  EXPECT_EQ(node->string.getNum(), 2);
  EXPECT_EQ(node->justification.getValue(), LxTextureText2::CENTER);
  EXPECT_EQ(node->verticalJustification.getValue(), LxTextureText2::VCENTER);
  EXPECT_EQ(node->maxRange.getValue(), 4.0f);
  EXPECT_EQ(node->position[0], SbVec3f(1, 2, 3));
  EXPECT_EQ(node->offset.getValue(), SbVec3f(0, 0, 1));
  EXPECT_EQ(node->rotation[0], 0.5f);
  EXPECT_TRUE(node->pickOnPixel.getValue());
  EXPECT_EQ(node->stringIndex.getNum(), 2);
  const std::string written = writeScene(node);
  // The search is case-sensitive, so "justification CENTER" cannot be found inside
  // "verticalJustification VCENTER".
  for (const char * part : {"LxTextureText2 {", "justification CENTER", "verticalJustification VCENTER",
                            "pickOnPixel TRUE", "stringIndex"})
    EXPECT_NE(written.find(part), std::string::npos) << part << " in\n" << written;
  LxTextureText2 * fresh = new LxTextureText2;
  fresh->ref();
  // A field at its default value is left out of the file, so a fresh node must write neither of
  // the names searched for below.
  const std::string defaults = writeScene(fresh);
  fresh->unref();
  EXPECT_EQ(defaults.find("stringIndex"), std::string::npos) << defaults;
  EXPECT_EQ(defaults.find("justification"), std::string::npos) << defaults;
  root->unref();
}

} // namespace
