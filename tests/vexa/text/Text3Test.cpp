/*
 * Checks the solid text of SoText3 and the flat text of SoAsciiText against outlines taken
 * straight from the glyph service. The expected side adds up triangles, edges, ink and advances
 * per string in em units, which the tests scale by the font size. The actual side comes from a
 * callback action that sorts triangles by text part, and from the box, pick, count and render
 * actions. Glyphs are reference counted, so both the helper and the nodes must release what they
 * fetch.
 */
#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoTextDetail.h>
#include <Inventor/nodes/SoAsciiText.h>
#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoRotationXYZ.h>
#include <Inventor/nodes/SoText3.h>

#include "TextTestSupport.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

// What the glyph service holds for a string's outlines: front triangles
// and outline edges, the ink box in em units along one line.
struct Outlines {
  int faces = 0;
  int edges = 0;
  // Stays empty for a string whose glyphs have no ink.
  SbBox2f ink;
  // The width of the whole line, kerning included; justification and stretching are measured in
  // it.
  float advance = 0.0f;
};

// Walks the string with a pen position, adding kerning before a glyph is placed and its advance
// after. The previous glyph is kept until its successor has read the kerning, then released, so
// each getGlyph() is matched by one unref().
Outlines
outlinesOf(const std::string & text)
{
  Outlines o;
  const SoGlyph * previous = nullptr;
  for (const char c : text) {
    const SoGlyph * glyph = SoGlyph::getGlyph(static_cast<unsigned char>(c), "defaultFont", 0.5f);
    if (previous) {
      o.advance += glyph->getKerning(*previous)[0];
      previous->unref();
    }
    // Both index lists end with a negative number and may be null for a glyph without outlines.
    // Faces take three indices each and edges two: 0, 1, 2, 2, 1, 3, -1 counts as two triangles.
    for (const int * i = glyph->getFaceIndices(); i && i[0] >= 0; i += 3) ++o.faces;
    for (const int * e = glyph->getEdgeIndices(); e && e[0] >= 0; e += 2) ++o.edges;
    const SbBox2f & box = glyph->getBoundingBox();
    // A glyph without ink, such as a space, still moves the pen but must not stretch the ink box.
    if (!box.isEmpty()) {
      o.ink.extendBy(box.getMin() + SbVec2f(o.advance, 0.0f));
      o.ink.extendBy(box.getMax() + SbVec2f(o.advance, 0.0f));
    }
    o.advance += glyph->getAdvance()[0];
    previous = glyph;
  }
  // The loop releases a glyph only when the next one arrives, so the last is left over. For an
  // empty string there is none.
  if (previous) previous->unref();
  return o;
}

// The triangles a callback action sees, by part, with their z range.
struct Seen {
  // Reading a part that was never seen creates an entry of 0, or an empty set below, so tests can
  // compare absent parts directly.
  std::map<int, int> byPart;
  std::map<int, std::set<int>> materialsByPart;
  int total = 0;
  // Starts inverted, so the first vertex sets both ends.
  float minZ = 1e9f, maxZ = -1e9f;
  bool allText = true;
};

// Takes the part from the first vertex, as the three share a triangle, but collects the material
// index of each vertex, so a stray index on one corner is noticed. A triangle without a text
// detail clears allText and still counts in the total.
void
triangleCallback(void * data, SoCallbackAction *, const SoPrimitiveVertex * v1, const SoPrimitiveVertex * v2,
                 const SoPrimitiveVertex * v3)
{
  Seen & seen = *static_cast<Seen *>(data);
  const SoDetail * detail = v1->getDetail();
  if (!detail || !detail->isOfType(SoTextDetail::getClassTypeId())) {
    seen.allText = false;
  } else {
    const int part = static_cast<const SoTextDetail *>(detail)->getPart();
    ++seen.byPart[part];
    for (const SoPrimitiveVertex * v : {v1, v2, v3}) seen.materialsByPart[part].insert(v->getMaterialIndex());
  }
  ++seen.total;
  for (const SoPrimitiveVertex * v : {v1, v2, v3}) {
    seen.minZ = std::min(seen.minZ, v->getPoint()[2]);
    seen.maxZ = std::max(seen.maxZ, v->getPoint()[2]);
  }
}

Seen
trianglesOf(SoNode * root)
{
  Seen seen;
  SoCallbackAction action;
  // Registered for the base class SoShape, so the triangles of both text node types arrive here.
  action.addTriangleCallback(SoShape::getClassTypeId(), &triangleCallback, &seen);
  action.apply(root);
  return seen;
}

// Sets only the size; the name keeps its default, which has to match the font used by
// outlinesOf().
SoFont *
font(float size)
{
  SoFont * node = new SoFont;
  node->size = size;
  return node;
}

class Text3 : public TextScene {};

TEST_F(Text3, PartsGiveFrontBackAndSideTrianglesFromTheOutlines)
{
  const Outlines o = outlinesOf("Ab");
  struct Case {
    int parts;
    int front, sides, back;
  };
  // The parts are bit flags and can be combined. Each outline edge is extruded into a rectangle of
  // two triangles, hence 2 * edges for the sides.
  const Case cases[] = {
      {SoText3::FRONT, o.faces, 0, 0},
      {SoText3::SIDES, 0, 2 * o.edges, 0},
      {SoText3::BACK, 0, 0, o.faces},
      {SoText3::FRONT | SoText3::BACK, o.faces, 0, o.faces},
      {SoText3::ALL, o.faces, 2 * o.edges, o.faces},
  };
  // Without outlines the comparisons below would hold as 0 == 0 and prove nothing.
  ASSERT_GT(o.faces, 0);
  ASSERT_GT(o.edges, 0);
  for (const Case & c : cases) {
    SoText3 * text = new SoText3;
    text->string = "Ab";
    text->parts = c.parts;
    SoSeparator * root = scene({font(2.0f), text});
    Seen seen = trianglesOf(root);
    EXPECT_TRUE(seen.allText) << c.parts;
    EXPECT_EQ(seen.byPart[SoText3::FRONT], c.front) << c.parts;
    EXPECT_EQ(seen.byPart[SoText3::SIDES], c.sides) << c.parts;
    EXPECT_EQ(seen.byPart[SoText3::BACK], c.back) << c.parts;
    // The back lies the font size behind the front.
    EXPECT_FLOAT_EQ(seen.maxZ, c.parts == SoText3::BACK ? -2.0f : 0.0f) << c.parts;
    // Only the front alone stays at z = 0; the sides span the depth from 0 to -2, and the back
    // alone lies wholly at -2.
    EXPECT_FLOAT_EQ(seen.minZ, c.parts == SoText3::FRONT ? 0.0f : -2.0f) << c.parts;

    SoGetPrimitiveCountAction count;
    count.apply(root);
    EXPECT_EQ(count.getTextCount(), 1);
    EXPECT_EQ(count.getTriangleCount(), 0);
    // Solid text counts as text by default. With this switch it counts as triangles, and the
    // number must agree with what the callback action generated.
    count.setCount3DTextAsTriangles(TRUE);
    count.apply(root);
    EXPECT_EQ(count.getTriangleCount(), seen.total) << c.parts;
    root->unref();
  }
}

TEST_F(Text3, PerPartBindingGivesFrontSidesAndBackMaterialsZeroToTwo)
{
  struct Case {
    int binding;
    std::set<int> front, sides, back;
  };
  // Whole sets are compared, so an extra index on any vertex of a part fails as well as a wrong
  // one.
  const Case cases[] = {
      {SoMaterialBinding::OVERALL, {0}, {0}, {0}},
      {SoMaterialBinding::PER_PART, {0}, {1}, {2}},
      {SoMaterialBinding::PER_PART_INDEXED, {0}, {1}, {2}},
  };
  for (const Case & c : cases) {
    SoMaterialBinding * binding = new SoMaterialBinding;
    binding->value = c.binding;
    SoText3 * text = new SoText3;
    text->string = "o";
    text->parts = SoText3::ALL;
    SoSeparator * root = scene({binding, text});
    Seen seen = trianglesOf(root);
    EXPECT_EQ(seen.materialsByPart[SoText3::FRONT], c.front) << c.binding;
    EXPECT_EQ(seen.materialsByPart[SoText3::SIDES], c.sides) << c.binding;
    EXPECT_EQ(seen.materialsByPart[SoText3::BACK], c.back) << c.binding;
    root->unref();
  }
}

TEST_F(Text3, BoxCoversTheScaledOutlinesAndTheExtrusion)
{
  const Outlines o = outlinesOf("Ab");
  const float size = 2.0f;
  struct Case {
    int parts;
    int justification;
    float back;
    float shift;  // in line widths
  };
  // The sides alone already reach the full depth of one font size, as ALL does, while FRONT is
  // flat.
  const Case cases[] = {
      {SoText3::FRONT, SoText3::LEFT, 0.0f, 0.0f},
      {SoText3::ALL, SoText3::RIGHT, -size, -1.0f},
      {SoText3::SIDES, SoText3::CENTER, -size, -0.5f},
  };
  for (const Case & c : cases) {
    SoText3 * text = new SoText3;
    text->string = "Ab";
    text->parts = c.parts;
    text->justification = c.justification;
    SoSeparator * root = scene({font(size), text});
    SoGetBoundingBoxAction action(viewport());
    action.apply(root);
    const SbBox3f box = action.getBoundingBox();
    // The shift is measured in line widths, so it uses the advance, whereas the edges of the box
    // come from the ink. Both are in em units and are multiplied by the size.
    const float shift = c.shift * o.advance * size;
    EXPECT_NEAR(box.getMin()[0], o.ink.getMin()[0] * size + shift, 1e-4f) << c.parts;
    EXPECT_NEAR(box.getMax()[0], o.ink.getMax()[0] * size + shift, 1e-4f) << c.parts;
    EXPECT_NEAR(box.getMin()[1], o.ink.getMin()[1] * size, 1e-4f) << c.parts;
    EXPECT_NEAR(box.getMax()[1], o.ink.getMax()[1] * size, 1e-4f) << c.parts;
    EXPECT_FLOAT_EQ(box.getMin()[2], c.back) << c.parts;
    EXPECT_FLOAT_EQ(box.getMax()[2], 0.0f) << c.parts;
    root->unref();
  }
}

TEST_F(Text3, LinesGoDownAndEmptyStringsHaveNoBox)
{
  SoText3 * text = new SoText3;
  text->string.set1Value(0, "x");
  text->string.set1Value(1, "x");
  text->spacing = 2.0f;
  SoSeparator * root = scene({font(1.0f), text});
  SoGetBoundingBoxAction action(viewport());
  action.apply(root);
  const Outlines o = outlinesOf("x");
  // With spacing 2 the second baseline lies two line heights below the first, and the lower edge
  // of its x is the lowest point.
  EXPECT_NEAR(action.getBoundingBox().getMin()[1], o.ink.getMin()[1] - 2.0f * SoGlyph::getLineHeight("defaultFont", 1.0f),
              1e-4f);
  // setValue() leaves a single empty string and drops the second line. The same action is applied
  // again, so the box has to follow the changed field.
  text->string.setValue("");
  action.apply(root);
  EXPECT_TRUE(action.getBoundingBox().isEmpty());
  EXPECT_EQ(trianglesOf(root).total, 0);
  root->unref();
}

TEST_F(Text3, PickHitsTheFrontWithATextDetail)
{
  SoText3 * text = new SoText3;
  text->string = "HI";
  text->parts = SoText3::ALL;
  SoSeparator * root = scene({font(1.0f), text});
  // Through the middle of the I's stem.
  const Outlines h = outlinesOf("H");
  const Outlines hi = outlinesOf("HI");
  const float x = 0.5f * (h.advance + hi.ink.getMax()[0]);
  SoRayPickAction pick(viewport());
  pick.setRay(SbVec3f(x, 0.3f, 5.0f), SbVec3f(0.0f, 0.0f, -1.0f));
  pick.apply(root);
  const SoPickedPoint * pp = pick.getPickedPoint();
  ASSERT_NE(pp, nullptr);
  // The ray comes from z = 5 towards negative z and meets the front at 0 before the back at -1.
  EXPECT_NEAR(pp->getPoint()[2], 0.0f, 1e-5f);
  const SoDetail * detail = pp->getDetail();
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->isOfType(SoTextDetail::getClassTypeId()));
  const SoTextDetail * textDetail = static_cast<const SoTextDetail *>(detail);
  EXPECT_EQ(textDetail->getStringIndex(), 0);
  EXPECT_EQ(textDetail->getCharacterIndex(), 1);
  EXPECT_EQ(textDetail->getPart(), SoText3::FRONT);
  EXPECT_EQ(pp->getPath()->getTail(), text);
  root->unref();
}

TEST_F(Text3, FrontDrawsWhereItsBoxProjects)
{
  SoText3 * text = new SoText3;
  text->string = "HI";
  SoSeparator * root = scene({font(1.0f), text});
  const Ink ink = render(root);
  const Outlines o = outlinesOf("HI");
  ASSERT_FALSE(ink.empty());
  // The font size is 1, so em units equal scene units and only the scale to pixels is left. The
  // tolerance allows for rasterising the slanted or rounded edges of real outlines.
  EXPECT_NEAR(ink.minX, WIDTH / 2 + o.ink.getMin()[0] * PIXELS_PER_UNIT, 1.5);
  EXPECT_NEAR(ink.maxX + 1, WIDTH / 2 + o.ink.getMax()[0] * PIXELS_PER_UNIT, 1.5);
  EXPECT_NEAR(ink.maxY + 1, HEIGHT / 2 + o.ink.getMax()[1] * PIXELS_PER_UNIT, 1.5);
  root->unref();
}

TEST_F(Text3, EveryActionGivesItsGlyphsBack)
{
  SoText3 * text3 = new SoText3;
  text3->string = "Ab";
  text3->parts = SoText3::ALL;
  SoAsciiText * ascii = new SoAsciiText;
  ascii->string = "cd";
  SoSeparator * root = scene({font(0.5f), text3, ascii});
  // Counted after the scene is built and compared before it is released, so neither a node nor an
  // action still in scope may be holding a glyph.
  const int held = SoGlyph::getNumHeldReferences();
  render(root);
  SoGetBoundingBoxAction box(viewport());
  box.apply(root);
  SoRayPickAction pick(viewport());
  pick.setPoint(SbVec2s(WIDTH / 2 + 4, HEIGHT / 2 + 4));
  pick.apply(root);
  SoGetPrimitiveCountAction count;
  count.setCount3DTextAsTriangles(TRUE);
  count.apply(root);
  // Makes sure the text really was turned into triangles, so that there were glyphs to give back.
  EXPECT_GT(count.getTriangleCount(), 0);
  EXPECT_EQ(SoGlyph::getNumHeldReferences(), held);
  root->unref();
}

TEST_F(Text3, EachPartDrawsInItsMaterial)
{
  struct Case {
    const char * view;
    float turn;  // about y
    int binding;
    GLTestPixel expected;
  };
  const GLTestPixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  // Turned by pi about y, the text shows its back: material 2, blue, when bound per part, but
  // material 0, red, when one material serves the whole.
  const Case cases[] = {
      {"front", 0.0f, SoMaterialBinding::PER_PART, red},
      {"back", static_cast<float>(M_PI), SoMaterialBinding::PER_PART, blue},
      {"back", static_cast<float>(M_PI), SoMaterialBinding::OVERALL, red},
  };
  const Outlines stem = outlinesOf("I");
  const float middle = 0.5f * (stem.ink.getMin()[0] + stem.ink.getMax()[0]);
  for (const Case & c : cases) {
    // Without lighting the diffuse colour reaches the pixel unchanged and can be compared exactly.
    SoLightModel * unlit = new SoLightModel;
    unlit->model = SoLightModel::BASE_COLOR;
    SoMaterial * material = new SoMaterial;
    material->diffuseColor.set1Value(0, SbColor(1, 0, 0));
    material->diffuseColor.set1Value(1, SbColor(0, 1, 0));
    material->diffuseColor.set1Value(2, SbColor(0, 0, 1));
    SoMaterialBinding * binding = new SoMaterialBinding;
    binding->value = c.binding;
    SoRotationXYZ * turn = new SoRotationXYZ;
    turn->axis = SoRotationXYZ::Y;
    turn->angle = c.turn;
    SoText3 * text = new SoText3;
    text->string = "I";
    text->parts = SoText3::ALL;
    SoSeparator * root = scene({unlit, material, binding, turn, font(1.0f), text});
    render(root);
    // Half a turn about y maps x to -x, so the stem has to be sought on the other side of the
    // origin.
    const float x = c.turn == 0.0f ? middle : -middle;
    EXPECT_EQ(pixel(static_cast<int>(WIDTH / 2 + x * PIXELS_PER_UNIT), HEIGHT / 2 + 8), c.expected)
        << c.view << " " << c.binding;
    root->unref();
  }
}

TEST_F(Text3, AsciiTextWidthStretchesEachLineToIt)
{
  const Outlines o = outlinesOf("ab");
  struct Case {
    float width;
    float stretch;
  };
  // At the default font size of 10 units.
  const Case cases[] = {{0.0f, 1.0f}, {3.0f, 3.0f / (10.0f * o.advance)}, {80.0f, 80.0f / (10.0f * o.advance)}};
  for (const Case & c : cases) {
    SoAsciiText * text = new SoAsciiText;
    text->string = "ab";
    text->width = c.width;
    SoSeparator * root = scene({text});
    SoGetBoundingBoxAction action(viewport());
    action.apply(root);
    const SbBox3f box = action.getBoundingBox();
    EXPECT_NEAR(box.getMin()[0], o.ink.getMin()[0] * 10.0f * c.stretch, 1e-3f) << c.width;
    EXPECT_NEAR(box.getMax()[0], o.ink.getMax()[0] * 10.0f * c.stretch, 1e-3f) << c.width;
    // The stretch acts along the line only, so the height stays at the font size.
    EXPECT_NEAR(box.getMax()[1], o.ink.getMax()[1] * 10.0f, 1e-3f) << c.width;
    EXPECT_FLOAT_EQ(box.getMin()[2], 0.0f);
    Seen seen = trianglesOf(root);
    // Flat text has front triangles alone, and stretching moves their corners without changing
    // their number.
    EXPECT_EQ(seen.total, o.faces) << c.width;
    EXPECT_EQ(seen.byPart[SoText3::FRONT], o.faces);
    root->unref();
  }
}

} // namespace
