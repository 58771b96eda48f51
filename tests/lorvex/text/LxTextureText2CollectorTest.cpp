/*
 * Checks how text shapes under a collector node are drawn together, by comparing rendered pixels
 * with pixel sets computed from the fonts. Most tests build a small node tree, render it through
 * the shared fixture and unref the root at the end. Labels reach the collector in two ways: text
 * shapes hand over their strings during traversal, or a callback node adds an item directly to the
 * collector element. RecordingCollector receives the result of both and keeps the items before the
 * real drawing runs, so a test can check the list as well as the picture.
 */
#include <lorvex/nodes/LxTextureFont.h>
#include <lorvex/nodes/LxTextureText2.h>
#include <lorvex/nodes/LxTextureText2Collector.h>

#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoTranslation.h>

#include "TextureTextScene.h"
#include "support/DebugErrorCapture.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

typedef LxTextureText2CollectorElement::TextItem TextItem;

// The origin's pixel in the test scene, and object units per pixel.
const int X0 = 64, Y0 = 32;
// A power of two, so the positions that atPixel computes are exact and can be compared with ==.
const float UNIT = 1.0f / 32.0f;

// Inverts the scene's mapping from units to pixels: pixel (10, 20) becomes (-54/32, -12/32, 0),
// which is (-1.6875, -0.375, 0).
SbVec3f
atPixel(int x, int y)
{
  return SbVec3f(float(x - X0) * UNIT, float(y - Y0) * UNIT, 0.0f);
}

struct Label {
  const char * text;
  int x, y;
};

// One string at each label's pixel.
LxTextureText2 *
labels(std::initializer_list<Label> list)
{
  LxTextureText2 * node = new LxTextureText2;
  // Both fields are emptied first, so that set1Value at getNum() appends from index 0 and string i
  // belongs to position i.
  node->string.setNum(0);
  node->position.setNum(0);
  for (const Label & l : list) {
    node->string.set1Value(node->string.getNum(), l.text);
    node->position.set1Value(node->position.getNum(), atPixel(l.x, l.y));
  }
  return node;
}

// The default font's ink of labels drawn by a collector: the bottom of the
// cells `below` pixels under the anchor.
PixelSet
collectedInk(std::initializer_list<Label> list, int below)
{
  PixelSet all;
  for (const Label & l : list) {
    // An anchor at row 30 with `below` 3 puts the bottom row of the cells at 27. The sets are
    // merged, so a pixel that two labels share counts once.
    const PixelSet ink = builtInInk(l.text, l.x, l.y - below);
    all.insert(ink.begin(), ink.end());
  }
  return all;
}

// A collector that keeps what it was asked to draw.
class RecordingCollector : public LxTextureText2Collector {
public:
  // Copies the items before passing them on, so that they can be read after rendering has ended,
  // then lets the base class draw so that the pixels can be checked too.
  void renderText(SoGLRenderAction * action, const std::vector<TextItem> & items) override
  {
    ++calls;
    recorded = items;
    LxTextureText2Collector::renderText(action, items);
  }

  // Adds up over all renders, while `recorded` holds only the items of the latest call.
  int calls = 0;
  std::vector<TextItem> recorded;
};

// Returns the parent it was given, so that a filled group can be written inside the argument list
// of scene or of another group. Children are traversed in list order, which the tests on drawing
// order and item order rely on.
SoSeparator *
group(std::initializer_list<SoNode *> nodes, SoSeparator * into)
{
  for (SoNode * n : nodes) into->addChild(n);
  return into;
}

// A callback that asks the collector element, at GL rendering, whether a
// collection is under way.
void
noteCollecting(void * data, SoAction * action)
{
  // A callback node is called for other actions as well. Noting those would add entries and upset
  // the expected length of the list.
  if (action->isOfType(SoGLRenderAction::getClassTypeId()))
    static_cast<std::vector<bool> *>(data)->push_back(LxTextureText2CollectorElement::isCollecting(action->getState()));
}

// A string that a callback adds at its pixel, in font (NULL for none).
struct Added {
  int x, y;
  // A plain int, so that a test can pass a value outside the enum, such as 7.
  int justification;
  const char * text = "Hi";
  const LxTextureFont::FontImage * font = nullptr;
};

void
addItem(void * data, SoAction * action)
{
  if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  const Added * a = static_cast<const Added *>(data);
  SoState * state = action->getState();
  // Without a collection under way there is no list to add to, so the callback does nothing.
  if (!LxTextureText2CollectorElement::isCollecting(state)) return;
  LxTextureText2CollectorElement::add(state, SbString(a->text), a->font, atPixel(a->x, a->y), 0.0f,
                                      SbColor4f(1, 1, 1, 1),
                                      static_cast<LxTextureText2::Justification>(a->justification),
                                      LxTextureText2::BOTTOM);
}

// The callback keeps the address and not a copy, so `added` has to stay alive and in place until
// the last render of the scene.
SoCallback *
adding(Added * added)
{
  SoCallback * callback = new SoCallback;
  callback->setCallback(&addItem, added);
  return callback;
}

// With BASE_COLOR the squares show their plain diffuse colour, so their pixels do not depend on
// lights or normals.
SoLightModel *
unlit()
{
  SoLightModel * model = new SoLightModel;
  model->model = SoLightModel::BASE_COLOR;
  return model;
}

// The upper bounds are exclusive: (32, 8, 40, 16) covers columns 32 to 39 and rows 8 to 15, 64
// pixels in all.
PixelSet
squareInk(int x0, int y0, int x1, int y1)
{
  PixelSet ink;
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y) ink.insert({x, y});
  return ink;
}

class TextureText2CollectorTest : public TextureTextScene {};

} // namespace

TEST_F(TextureText2CollectorTest, ReadsAndWritesItsFieldAndChildren)
{
  expectNodeFileRoundTrip({"LxTextureText2Collector", "depthMask TRUE LxTextureText2 { string \"A\" }",
                           "depthMask FALSE"});
}

// The collector puts the bottom of the cells 3 pixels below the anchor,
// where the shape drawing alone puts it 4 pixels below.
TEST_F(TextureText2CollectorTest, DrawsTheSameLabelsAsTheShapesAloneOnePixelHigher)
{
  const std::initializer_list<Label> list = {{"AB", 10, 20}, {"C", 50, 40}, {"xy", 90, 30}};
  SoSeparator * plain = scene({labels(list)});
  EXPECT_EQ(collectedInk(list, 4), render(plain));
  plain->unref();

  // The labels are built again because the first node went away with the plain scene. For "C" at
  // row 40 the cells now start at row 37 and not at 36.
  SoSeparator * root = scene({group({labels(list)}, new LxTextureText2Collector)});
  EXPECT_EQ(collectedInk(list, 3), render(root));
  root->unref();
}

TEST_F(TextureText2CollectorTest, VerticalJustificationPlacesItemsBelowTheAnchor)
{
  struct Case {
    int vertical;
    int below;
  };
  // TOP lies 8 pixels lower than BOTTOM and VCENTER half of that, 4 pixels. With the anchor at row
  // 30 the cells start at rows 27, 19 and 23.
  const Case cases[] = {{LxTextureText2::BOTTOM, 3}, {LxTextureText2::TOP, 11}, {LxTextureText2::VCENTER, 7}};
  for (const Case & c : cases) {
    SCOPED_TRACE(c.vertical);
    LxTextureText2 * node = labels({{"Hq", 40, 30}});
    node->verticalJustification = c.vertical;
    SoSeparator * root = scene({group({node}, new LxTextureText2Collector)});
    EXPECT_EQ(collectedInk({{"Hq", 40, 30}}, c.below), render(root));
    root->unref();
  }
}

// Only one string per position, or an index list, travels; a block of
// lines stays with its shape. Invalid entries are skipped or clamped.
TEST_F(TextureText2CollectorTest, HandsOverOnlyOneStringPerPositionOrIndexedEntries)
{
  struct Case {
    const char * name;
    std::vector<std::string> strings;
    int positions;
    std::vector<int> indices;
    // The strings the collector must receive, in this order. An empty list also means that
    // renderText must not be called.
    std::vector<std::string> handed;
    bool drawnByShape;
  };
  // An index selects the string and the position together. Indices 2, 0 over A, B, C give C and
  // then A. Index 2 with two strings and three positions takes the last string, B, at the third
  // position, but index 7 with two positions has no place to go and is dropped.
  const Case cases[] = {
      {"one string, one position", {"A"}, 1, {}, {"A"}, false},
      {"string per position", {"A", "B"}, 2, {}, {"A", "B"}, false},
      {"block at one position", {"A", "B"}, 1, {}, {}, true},
      {"more positions than strings", {"A"}, 3, {}, {}, true},
      {"three strings, two positions", {"A", "B", "C"}, 2, {}, {}, true},
      {"indices", {"A", "B", "C"}, 3, {2, 0}, {"C", "A"}, false},
      {"index past the strings clamps", {"A", "B"}, 3, {2}, {"B"}, false},
      {"index past the positions is skipped", {"A", "B"}, 2, {7, 1}, {"B"}, false},
      {"negative index is skipped", {"A", "B"}, 2, {-1, 0}, {"A"}, false},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    LxTextureText2 * node = new LxTextureText2;
    node->string.setNum(0);
    for (const std::string & s : c.strings) node->string.set1Value(node->string.getNum(), s.c_str());
    node->position.setNum(0);
    // Anchors at columns 10, 40 and 70 keep the single letters apart.
    for (int i = 0; i < c.positions; ++i) node->position.set1Value(i, atPixel(10 + 30 * i, 30));
    for (size_t i = 0; i < c.indices.size(); ++i) node->stringIndex.set1Value(int(i), c.indices[i]);
    // No case has a rotation value, so the handover has to work with that field empty.
    node->rotation.setNum(0);
    RecordingCollector * collector = new RecordingCollector;
    SoSeparator * root = scene({group({node}, collector)});
    const PixelSet ink = render(root);
    std::vector<std::string> handed;
    for (const TextItem & item : collector->recorded) handed.push_back(item.text.getString());
    EXPECT_EQ(c.handed, handed);
    // However many entries are handed over, they arrive in one call; with none there is no call at
    // all.
    EXPECT_EQ(c.handed.empty() ? 0 : 1, collector->calls);
    // The shape must still draw what it kept. Only the presence of ink is checked here, not its
    // place.
    if (c.drawnByShape) {
      EXPECT_FALSE(ink.empty());
    }
    root->unref();
  }
}

TEST_F(TextureText2CollectorTest, ItemsCarryWorldPositionColourAndRange)
{
  SoMaterial * material = new SoMaterial;
  material->diffuseColor.setValue(0.25f, 0.5f, 1.0f);
  // A transparency of 0.25 has to arrive as an alpha of 1 - 0.25 = 0.75 in the item's colour.
  material->transparency.setValue(0.25f);
  LxTextureText2 * node = labels({{"A", 40, 30}});
  // The offset is added to the position before the item is stored: (-0.75, -0.0625, 0) becomes
  // (-0.75, -0.0625, 1).
  node->offset.setValue(0.0f, 0.0f, 1.0f);
  node->maxRange = 7.0f;
  RecordingCollector * collector = new RecordingCollector;
  SoSeparator * root = scene({group({material, node}, collector)});
  render(root);
  // Stops the test here if the item is missing, since the next line reads element 0.
  ASSERT_EQ(1u, collector->recorded.size());
  const TextItem & item = collector->recorded[0];
  EXPECT_EQ(atPixel(40, 30) + SbVec3f(0, 0, 1), item.worldPosition);
  EXPECT_EQ(SbColor4f(0.25f, 0.5f, 1.0f, 0.75f), item.color);
  EXPECT_FLOAT_EQ(7.0f, item.maxRange);
  EXPECT_EQ(LxTextureFont::getDefaultFont(), item.font);
  root->unref();
}

TEST_F(TextureText2CollectorTest, MaximumRangeHidesItemsFartherInFront)
{
  // The camera is 5 units in front of the labels.
  struct Case {
    float maxRange;
    bool drawn;
  };
  // At a distance of 5 a limit of 4 hides the label and 5.5 shows it. Zero and negative values
  // mean no limit.
  const Case cases[] = {{4.0f, false}, {5.5f, true}, {0.0f, true}, {-1.0f, true}};
  for (const Case & c : cases) {
    SCOPED_TRACE(c.maxRange);
    LxTextureText2 * node = labels({{"A", 40, 30}});
    node->maxRange = c.maxRange;
    SoSeparator * root = scene({group({node}, new LxTextureText2Collector)});
    EXPECT_EQ(c.drawn ? collectedInk({{"A", 40, 30}}, 3) : PixelSet(), render(root));
    root->unref();
  }
}

TEST_F(TextureText2CollectorTest, NestedCollectorsDrawEveryStringOnce)
{
  RecordingCollector * outer = new RecordingCollector;
  RecordingCollector * inner = new RecordingCollector;
  // The inner collector stands between two labels of the outer one, so the order A, B, C shows
  // that its string joins the outer list at its place in the traversal.
  group({labels({{"A", 10, 30}}), group({labels({{"B", 50, 30}})}, inner), labels({{"C", 90, 30}})}, outer);
  SoSeparator * root = scene({outer});
  EXPECT_EQ(collectedInk({{"A", 10, 30}, {"B", 50, 30}, {"C", 90, 30}}, 3), render(root));
  ASSERT_EQ(3u, outer->recorded.size());
  EXPECT_STREQ("A", outer->recorded[0].text.getString());
  EXPECT_STREQ("B", outer->recorded[1].text.getString());
  EXPECT_STREQ("C", outer->recorded[2].text.getString());
  EXPECT_EQ(1, outer->calls);
  // The inner collector leaves its string to the outer one. A call here would mean that B is drawn
  // twice.
  EXPECT_EQ(0, inner->calls);
  root->unref();
}

TEST_F(TextureText2CollectorTest, AddWithoutFontDrawsInTheDefaultFont)
{
  Added added{30, 30, LxTextureText2::LEFT};
  SoCallback * callback = adding(&added);
  RecordingCollector * collector = new RecordingCollector;
  SoSeparator * root = scene({group({callback}, collector)});
  EXPECT_EQ(collectedInk({{"Hi", 30, 30}}, 3), render(root));
  ASSERT_EQ(1u, collector->recorded.size());
  // The NULL font has already been replaced by the default font when the items reach renderText.
  EXPECT_EQ(LxTextureFont::getDefaultFont(), collector->recorded[0].font);
  root->unref();
}

TEST_F(TextureText2CollectorTest, JustificationOutsideItsEnumLaysOutAsLeft)
{
  DebugErrorCapture errors;
  // The invalid value takes both ways into the collector: addItem casts this 7 to the enum and
  // passes it to add, while the text node below holds 7 and 9 in its fields.
  Added added{30, 30, 7};
  SoCallback * callback = adding(&added);
  LxTextureText2 * node = labels({{"C", 80, 30}});
  node->justification.setValue(7);
  node->verticalJustification.setValue(9);
  RecordingCollector * collector = new RecordingCollector;
  SoSeparator * root = scene({group({callback, node}, collector)});
  EXPECT_EQ(collectedInk({{"Hi", 30, 30}, {"C", 80, 30}}, 3), render(root));
  ASSERT_EQ(2u, collector->recorded.size());
  for (const TextItem & item : collector->recorded) {
    // The stored items already hold valid values, so the drawing code does not see the 7 or the 9.
    EXPECT_EQ(LxTextureText2::LEFT, item.justification);
    EXPECT_EQ(LxTextureText2::BOTTOM, item.verticalJustification);
  }
  root->unref();
}

// Back-facing squares inside the collector after the text and after the
// collector stay culled; a front-facing one is drawn.
TEST_F(TextureText2CollectorTest, SolidShapeHintsCullNeitherTheTextNorLessAfterIt)
{
  SoShapeHints * hints = new SoShapeHints;
  // A known vertex ordering together with SOLID turns on back-face culling for the shapes that
  // follow.
  hints->vertexOrdering = SoShapeHints::COUNTERCLOCKWISE;
  hints->shapeType = SoShapeHints::SOLID;
  // The two back-facing squares would fill columns 80 to 87, in rows 40 to 47 and 8 to 15, if
  // drawing the text left culling switched off. The front-facing one shows that culling does not
  // simply remove everything.
  SoSeparator * root = scene({unlit(), hints,
                              group({labels({{"Hi", 10, 30}}), square(0.5f, 0.25f, 0.75f, 0.5f, false)},
                                    new LxTextureText2Collector),
                              square(0.5f, -0.75f, 0.75f, -0.5f, false), square(-1.0f, -0.75f, -0.75f, -0.5f, true)});
  PixelSet expected = collectedInk({{"Hi", 10, 30}}, 3);
  const PixelSet front = squareInk(32, 8, 40, 16);
  expected.insert(front.begin(), front.end());
  EXPECT_EQ(expected, render(root));
  root->unref();
}

TEST_F(TextureText2CollectorTest, EmptyCollectorDrawsNothing)
{
  RecordingCollector * collector = new RecordingCollector;
  SoSeparator * root = scene({unlit(), group({square(-0.25f, -0.25f, 0.25f, 0.25f, true)}, collector)});
  // A child that is not text is drawn as usual: 0.25 units are 8 pixels, so the square spans 16 by
  // 16 pixels around the origin at (64, 32).
  EXPECT_EQ(squareInk(56, 24, 72, 40), render(root));
  EXPECT_EQ(0, collector->calls);
  root->unref();
}

// The main pass puts a transparent collector aside: it still collects (the
// shapes draw nothing) but keeps nothing, and its text is drawn once, in
// the transparency pass.
TEST_F(TextureText2CollectorTest, PutAsidePassCollectsWithoutStoring)
{
  // This type delays transparent objects until the opaque ones are drawn, so the collector is
  // traversed twice in one render.
  renderer.getGLRenderAction()->setTransparencyType(SoGLRenderAction::DELAYED_BLEND);
  SoMaterial * material = new SoMaterial;
  material->diffuseColor.setValue(1.0f, 1.0f, 1.0f);
  material->transparency.setValue(0.1f);
  std::vector<bool> collecting;
  SoCallback * probe = new SoCallback;
  probe->setCallback(&noteCollecting, &collecting);
  RecordingCollector * collector = new RecordingCollector;
  SoSeparator * root = scene({material, group({probe, labels({{"A", 40, 30}})}, collector)});
  EXPECT_EQ(collectedInk({{"A", 40, 30}}, 3), render(root));
  // One entry for each pass. A false would mean that the labels of that pass drew themselves.
  EXPECT_EQ(std::vector<bool>({true, true}), collecting);
  EXPECT_EQ(1, collector->calls);
  root->unref();
}

TEST_F(TextureText2CollectorTest, RenderAlongAPathDrawsNoTexture)
{
  LxTextureText2 * node = labels({{"A", 40, 30}});
  RecordingCollector * collector = new RecordingCollector;
  SoSeparator * root = scene({group({node}, collector)});
  SoPath * path = new SoPath(root);
  // The test holds its own reference, so that the path lasts through the render until the unref
  // below.
  path->ref();
  path->append(collector);
  path->append(node);
  ASSERT_TRUE(renderer.render(path));
  EXPECT_EQ(0, collector->calls);
  path->unref();
  root->unref();
}

// Block, default, block: the texture is bound again at each change, so
// every item shows its own font's ink.
TEST_F(TextureText2CollectorTest, ItemsInDifferentFontsDrawInTheirOwnFont)
{
  // The test owns this font, and the Added records only point to it, so it must outlive the
  // render.
  std::unique_ptr<LxTextureFont::FontImage> blocks(blockFont());
  Added first{10, 40, LxTextureText2::LEFT, "ab", blocks.get()};
  Added second{50, 40, LxTextureText2::LEFT, "Hi", nullptr};
  Added third{90, 40, LxTextureText2::LEFT, "abc", blocks.get()};
  RecordingCollector * collector = new RecordingCollector;
  SoSeparator * root = scene({group({adding(&first), adding(&second), adding(&third)}, collector)});
  // The block font's line starts 1 pixel below the anchor when a shape draws it. The collector is
  // one pixel higher, so the blocks start at the anchor row 40 itself, while "Hi" in the default
  // font starts at 37.
  PixelSet expected = blockInk(2, 10, 40);
  const PixelSet hi = collectedInk({{"Hi", 50, 40}}, 3), abc = blockInk(3, 90, 40);
  expected.insert(hi.begin(), hi.end());
  expected.insert(abc.begin(), abc.end());
  EXPECT_EQ(expected, render(root));
  ASSERT_EQ(3u, collector->recorded.size());
  root->unref();
}

// A square behind the text, drawn after the collector, covers the glyphs
// unless the text wrote depth.
TEST_F(TextureText2CollectorTest, DepthMaskDecidesWhetherTheTextWritesDepth)
{
  for (const bool writes : {false, true}) {
    SCOPED_TRACE(writes);
    LxTextureText2Collector * collector = new LxTextureText2Collector;
    collector->depthMask = writes;
    group({labels({{"Hi", 10, 30}})}, collector);
    // A separator of its own keeps the green colour and the shift in depth away from the rest of
    // the scene.
    SoSeparator * behind = new SoSeparator;
    SoMaterial * green = new SoMaterial;
    green->diffuseColor.setValue(0.0f, 1.0f, 0.0f);
    SoTranslation * back = new SoTranslation;
    back->translation.setValue(0.0f, 0.0f, -1.0f);
    // Covers columns 0 to 63 over the full height, and so the whole label, one unit farther from
    // the camera.
    group({green, back, square(-2.0f, -1.0f, 0.0f, 1.0f, true)}, behind);
    SoSeparator * root = scene({unlit(), collector, behind});
    // The green pixels are in neither expected set; only the ink of the text counts. Without depth
    // values from the text the later square paints over it.
    EXPECT_EQ(writes ? collectedInk({{"Hi", 10, 30}}, 3) : PixelSet(), render(root));
    root->unref();
  }
}
