/*
 * Checks, without any GL, what the material, hint and style nodes leave in the traversal state. A
 * test builds a small scene, places a probe after the nodes of interest and applies an action, and
 * the probe reads the elements while the state is alive. Most of the values meet in the lazy
 * element, which holds colours as floats or packed integers and clamps indices into its lists. The
 * tests also cover empty input, ignored and overriding fields, actions that do not enable the lazy
 * element, and values out of range. Scenes come with a reference that the test gives back with
 * unref.
 */
#include <Inventor/SbColor.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoColorPacker.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/elements/SoShapeStyleElement.h>
#include <Inventor/elements/SoTransparencyTypeElement.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPackedColor.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoTransparencyType.h>

#include "support/DebugErrorCapture.h"
#include "vexa/material/MaterialTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const SbColor RED(1, 0, 0);
const SbColor GREEN(0, 1, 0);
const SbColor BLUE(0, 0, 1);

// The callback action is used as a plain traversal that needs no window or context. The state goes
// away with the action on return, so whatever a test wants to keep has to be copied out by its
// probe.
void
applyCallback(SoNode * root)
{
  SoCallbackAction action;
  action.apply(root);
}

TEST(LazyElement, LookUpsClampIndicesIntoTheCurrentLists)
{
  struct Case {
    int index;
    SbColor diffuse;
    float transparency;
  };
  // The lists hold two entries, so -3 falls to index 0 while 2 and 1000 fall to index 1. Colour
  // and transparency clamp alike.
  const Case cases[] = {{-3, RED, 0.5f}, {0, RED, 0.5f}, {1, GREEN, 0.25f}, {2, GREEN, 0.25f}, {1000, GREEN, 0.25f}};
  std::vector<std::string> failures;
  std::function<void(SoAction *)> check = [&](SoAction * action) {
    SoState * state = action->getState();
    for (const Case & c : cases) {
      EXPECT_EQ(SoLazyElement::getDiffuse(state, c.index), c.diffuse) << c.index;
      EXPECT_FLOAT_EQ(SoLazyElement::getTransparency(state, c.index), c.transparency) << c.index;
    }
    const SoLazyElement * lazy = SoLazyElement::getInstance(state);
    // A fatal assertion in a probe ends that call of the lambda, not the test; it is here to
    // protect the dereferences that follow.
    ASSERT_NE(lazy, nullptr);
    ASSERT_EQ(lazy->getNumDiffuse(), 2);
    ASSERT_EQ(lazy->getNumPacked(), 2);
    // A packed value joins the colour with the transparency of the same index, and its alpha byte
    // is the complement of the transparency. The packed list can be read even though the colours
    // were given as floats, which is why isPacked still says no.
    EXPECT_EQ(lazy->getPackedPointer()[0], RED.getPackedValue(0.5f));
    EXPECT_EQ(lazy->getPackedPointer()[1], GREEN.getPackedValue(0.25f));
    EXPECT_FALSE(lazy->isPacked());
  };
  SoSeparator * root = scene({made<SoMaterial>("diffuseColor [ 1 0 0, 0 1 0 ] transparency [ 0.5, 0.25 ]"),
                              probe(&check)});
  applyCallback(root);
  root->unref();
}

// A node with an empty list leaves the colour already in force. Blue is set first because it
// differs from the default, so keeping it can be told from falling back. One stored colour also
// means that index 3 clamps to blue.
TEST(LazyElement, EmptyListsLeaveUsableColours)
{
  struct Case {
    const char * name;
    std::function<SoNode *()> make;
  };
  const Case cases[] = {
      {"BaseColor", [] { return made<SoBaseColor>("rgb [ ]"); }},
      {"PackedColor", [] { return made<SoPackedColor>("orderedRGBA [ ]"); }},
      {"Material", [] { return made<SoMaterial>("diffuseColor [ ] transparency [ ]"); }},
  };
  for (const Case & c : cases) {
    // Counts the probe's calls, since its expectations would otherwise pass unseen if the
    // traversal stopped early.
    int visits = 0;
    std::function<void(SoAction *)> check = [&](SoAction * action) {
      ++visits;
      SoState * state = action->getState();
      EXPECT_EQ(SoLazyElement::getDiffuse(state, 3), BLUE) << c.name;
      EXPECT_EQ(SoLazyElement::getInstance(state)->getNumDiffuse(), 1) << c.name;
      EXPECT_EQ(SoLazyElement::getPackedColors(state)[0], BLUE.getPackedValue()) << c.name;
    };
    SoSeparator * root = scene({made<SoBaseColor>("rgb 0 0 1"), c.make(), probe(&check)});
    applyCallback(root);
    EXPECT_EQ(visits, 1) << c.name;
    root->unref();
  }
}

TEST(LazyElement, ColourNodesSetItWhenAnotherNodeRunsTheirDoAction)
{
  // A node may hold colour nodes of its own and apply them in its traversal.
  SoBaseColor * base = made<SoBaseColor>("rgb 0 1 0");
  SoPackedColor * packed = made<SoPackedColor>("orderedRGBA 0x0000ff80");
  // Neither node is put into the scene, so no parent holds a reference to them; the test has to
  // keep its own for as long as the probe uses them.
  base->ref();
  packed->ref();
  std::vector<uint32_t> seen;
  std::function<void(SoAction *)> apply = [&](SoAction * action) {
    base->doAction(action);
    // The packed value is copied at once, because the next doAction replaces the colours this
    // pointer leads to.
    seen.push_back(SoLazyElement::getPackedColors(action->getState())[0]);
    packed->doAction(action);
    seen.push_back(SoLazyElement::getPackedColors(action->getState())[0]);
  };
  SoSeparator * root = scene({probe(&apply)});
  applyCallback(root);
  // The bytes run red, green, blue, alpha, so 0x0000ff80 is blue at about half opacity. It
  // replaces the green set just before by the other node.
  EXPECT_EQ(seen, (std::vector<uint32_t>{GREEN.getPackedValue(), 0x0000ff80u}));
  root->unref();
  base->unref();
  packed->unref();
}

// Calling a setter with a count of zero or less differs from traversing an empty node: the colours
// in force are dropped for one default entry, so the lists are never left empty. The scene starts
// with two colours, so a count of 1 cannot be a leftover.
TEST(LazyElement, SettersWithoutValuesStoreOneDefault)
{
  std::function<void(SoAction *)> check = [](SoAction * action) {
    SoState * state = action->getState();
    SoLazyElement::setDiffuse(state, nullptr, 0, nullptr);
    SoLazyElement::setTransparency(state, nullptr, -2, nullptr);
    const SoLazyElement * lazy = SoLazyElement::getInstance(state);
    EXPECT_EQ(lazy->getNumDiffuse(), 1);
    EXPECT_EQ(lazy->getNumTransparencies(), 1);
    EXPECT_EQ(lazy->getDiffusePointer()[0], SoLazyElement::getDefaultDiffuse());
    EXPECT_EQ(lazy->getPackedPointer()[0], SoLazyElement::getDefaultPacked());
    // The packed setter is tried last, after the float lists have been checked, because it changes
    // which representation is in use.
    SoLazyElement::setPacked(state, nullptr, 0, nullptr);
    EXPECT_EQ(SoLazyElement::getInstance(state)->getNumPacked(), 1);
    EXPECT_EQ(SoLazyElement::getPackedColors(state)[0], SoLazyElement::getDefaultPacked());
  };
  SoSeparator * root = scene({made<SoBaseColor>("rgb [ 1 0 0, 0 1 0 ]"), probe(&check)});
  applyCallback(root);
  root->unref();
}

// Packed colours have to answer the float getters as well. The first alpha byte, 0x80, is 128,
// giving a transparency of 1 - 128 / 255, about 0.498; the second, 0xff, gives 0. A single
// transparent entry is enough for isTransparent.
TEST(LazyElement, PackedColoursAndTransparenciesAgree)
{
  std::function<void(SoAction *)> check = [](SoAction * action) {
    SoState * state = action->getState();
    const SoLazyElement * lazy = SoLazyElement::getInstance(state);
    EXPECT_TRUE(lazy->isPacked());
    EXPECT_EQ(lazy->getNumDiffuse(), 2);
    EXPECT_EQ(SoLazyElement::getDiffuse(state, 0), RED);
    EXPECT_NEAR(SoLazyElement::getTransparency(state, 0), 1.0f - 0x80 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(SoLazyElement::getTransparency(state, 1), 0.0f);
    EXPECT_TRUE(SoLazyElement::isTransparent(state));
  };
  SoSeparator * root = scene({made<SoPackedColor>("orderedRGBA [ 0xff000080, 0x0000ffff ]"), probe(&check)});
  applyCallback(root);
  root->unref();
}

TEST(LazyElement, ColorPackerReceivesThePackedColoursOfItsNode)
{
  // The element ends up pointing into the packer's memory, so the packer is declared out here,
  // where it outlives the traversal.
  SoColorPacker packer;
  SoBaseColor * node = new SoBaseColor;
  // The node stands in as the owner of the colours and is not part of the scene, so the test holds
  // the reference.
  node->ref();
  const SbColor colors[2] = {RED, BLUE};
  std::function<void(SoAction *)> check = [&](SoAction * action) {
    SoState * state = action->getState();
    SoLazyElement::setDiffuse(state, node, 2, colors, &packer);
    ASSERT_EQ(packer.getSize(), 2);
    EXPECT_EQ(packer.getPackedColors()[1], BLUE.getPackedValue());
    // The packer remembers the id of the node it packed for, which lets a caller find out whether
    // the packed colours still belong to it.
    EXPECT_TRUE(packer.diffuseMatch(node->getNodeId()));
    // This compares addresses and not colours: the state uses the packer's array itself, without a
    // copy.
    EXPECT_EQ(SoLazyElement::getPackedColors(state), packer.getPackedColors());
  };
  SoSeparator * root = scene({probe(&check)});
  applyCallback(root);
  root->unref();
  node->unref();
}

// Transparency has several sources, and any one of them is enough. The two flag rows use an opaque
// base colour, so the flag is the only thing that can make them transparent.
TEST(ShapeStyleElement, TransparencyComesFromTheMaterialOrTheFlags)
{
  struct Case {
    const char * name;
    // Makes the node traversed ahead of the two probes.
    std::function<SoNode *()> before;
    // Changes the state directly, for the flags that no node in this table sets.
    std::function<void(SoState *)> mark;
    bool transparent;
  };
  // For the rows in which the material alone decides.
  const auto none = [](SoState *) {};
  const Case cases[] = {
      {"opaque material", [] { return made<SoMaterial>("transparency 0"); }, none, false},
      {"transparent material", [] { return made<SoMaterial>("transparency [ 0, 0.5 ]"); }, none, true},
      {"packed alpha", [] { return made<SoPackedColor>("orderedRGBA 0xffffff10"); }, none, true},
      {"material flag", [] { return new SoBaseColor; },
       [](SoState * s) { SoShapeStyleElement::setTransparentMaterial(s, TRUE); }, true},
      {"alpha texture flag", [] { return new SoBaseColor; },
       [](SoState * s) { SoShapeStyleElement::setTransparentTexture(s, TRUE); }, true},
  };
  for (const Case & c : cases) {
    std::vector<bool> seen;
    std::function<void(SoAction *)> mark = [&](SoAction * action) { c.mark(action->getState()); };
    // Runs twice per scene, inside the group after the flags are set and again outside it, hence
    // the pair of values compared below.
    std::function<void(SoAction *)> read = [&](SoAction * action) {
      seen.push_back(SoShapeStyleElement::isTransparent(action->getState()));
    };
    // The separator undoes both the material and the flags.
    SoSeparator * root = scene({group({c.before(), probe(&mark), probe(&read)}), probe(&read)});
    applyCallback(root);
    EXPECT_EQ(seen, (std::vector<bool>{c.transparent, false})) << c.name;
    root->unref();
  }
}

// Two hints are turned into three settings. Culling needs a known ordering and a solid shape;
// two-sided lighting needs a known ordering and a shape not known to be solid. With an unknown
// ordering both stay off and counterclockwise is used, even for a solid.
TEST(ShapeHints, SetTheLazyOrderingCullingAndTwoSidedLighting)
{
  struct Case {
    const char * hints;
    SoLazyElement::VertexOrdering ordering;
    bool culling;
    bool twoSide;
  };
  const Case cases[] = {
      {"vertexOrdering UNKNOWN_ORDERING shapeType UNKNOWN_SHAPE_TYPE", SoLazyElement::CCW, false, false},
      {"vertexOrdering CLOCKWISE shapeType SOLID", SoLazyElement::CW, true, false},
      {"vertexOrdering COUNTERCLOCKWISE shapeType SOLID", SoLazyElement::CCW, true, false},
      {"vertexOrdering UNKNOWN_ORDERING shapeType SOLID", SoLazyElement::CCW, false, false},
      {"vertexOrdering CLOCKWISE shapeType UNKNOWN_SHAPE_TYPE", SoLazyElement::CW, false, true},
  };
  for (const Case & c : cases) {
    std::function<void(SoAction *)> check = [&](SoAction * action) {
      SoState * state = action->getState();
      EXPECT_EQ(SoLazyElement::getVertexOrdering(state), c.ordering) << c.hints;
      // SbBool is an integer type, so it is converted to bool before being compared with the
      // table.
      EXPECT_EQ(bool(SoLazyElement::getBackfaceCulling(state)), c.culling) << c.hints;
      EXPECT_EQ(bool(SoLazyElement::getTwoSidedLighting(state)), c.twoSide) << c.hints;
    };
    SoSeparator * root = scene({made<SoShapeHints>(c.hints), probe(&check)});
    applyCallback(root);
    root->unref();
  }
}

// The hints from both nodes are merged field by field, and the lazy settings follow the merged
// result. The ordering stays CLOCKWISE from the first node while the shape type becomes unknown
// from the second, so culling goes off and two-sided lighting comes on.
TEST(ShapeHints, IgnoredFieldsKeepTheHintsInForce)
{
  SoShapeHints * later = made<SoShapeHints>("shapeType UNKNOWN_SHAPE_TYPE faceType UNKNOWN_FACE_TYPE");
  // An ignored field keeps its value but is skipped in traversal. The shape type is not ignored,
  // so its unknown value does replace SOLID.
  later->vertexOrdering.setIgnored(TRUE);
  later->faceType.setIgnored(TRUE);
  std::function<void(SoAction *)> check = [](SoAction * action) {
    SoState * state = action->getState();
    EXPECT_EQ(SoShapeHintsElement::getVertexOrdering(state), SoShapeHintsElement::CLOCKWISE);
    EXPECT_EQ(SoShapeHintsElement::getShapeType(state), SoShapeHintsElement::UNKNOWN_SHAPE_TYPE);
    // CONVEX is the default of the first node's face type, which its text leaves unset; the second
    // node's UNKNOWN_FACE_TYPE must not get through.
    EXPECT_EQ(SoShapeHintsElement::getFaceType(state), SoShapeHintsElement::CONVEX);
    EXPECT_FALSE(SoLazyElement::getBackfaceCulling(state));
    EXPECT_TRUE(SoLazyElement::getTwoSidedLighting(state));
  };
  SoSeparator * root =
      scene({made<SoShapeHints>("vertexOrdering CLOCKWISE shapeType SOLID"), later, probe(&check)});
  applyCallback(root);
  root->unref();
}

// The light model is stored in one place, the lazy element, so the two getters cannot drift apart.
// Each visit of the reading probe adds a pair of values, one per getter.
TEST(LightModelElement, IsAViewOfTheLazyLightModel)
{
  std::vector<int> seen;
  std::function<void(SoAction *)> read = [&](SoAction * action) {
    SoState * state = action->getState();
    seen.push_back(SoLightModelElement::get(state));
    seen.push_back(SoLazyElement::getLightModel(state));
  };
  // Setting the lazy element directly shows through the light model element.
  std::function<void(SoAction *)> setLazy = [](SoAction * action) {
    SoLazyElement::setLightModel(action->getState(), SoLazyElement::PHONG);
  };
  SoSeparator * root =
      scene({made<SoLightModel>("model BASE_COLOR"), probe(&read), probe(&setLazy), probe(&read)});
  applyCallback(root);
  EXPECT_EQ(seen, (std::vector<int>{SoLightModelElement::BASE_COLOR, SoLazyElement::BASE_COLOR,
                                    SoLightModelElement::PHONG, SoLazyElement::PHONG}));
  root->unref();
}

TEST(Overrides, DiffuseOverrideHoldsAgainstEveryColourNodeButNotIgnoredFields)
{
  // An overriding node overrides the fields it sets: ignored ones stay free.
  SoMaterial * overriding = made<SoMaterial>("diffuseColor 1 0 0");
  // Marks the two fields that the last material in the scene must still be able to set; the
  // diffuse colour stays under the override.
  overriding->transparency.setIgnored(TRUE);
  overriding->ambientColor.setIgnored(TRUE);
  overriding->setOverride(TRUE);
  std::function<void(SoAction *)> check = [](SoAction * action) {
    SoState * state = action->getState();
    // Three later nodes try to replace red with green, black and blue, by way of float colours,
    // packed colours and a full material.
    EXPECT_EQ(SoLazyElement::getDiffuse(state, 0), RED);
    // Comes from the last material. The packed colour before it is opaque, so 0.5 also shows that
    // the later transparency won.
    EXPECT_FLOAT_EQ(SoLazyElement::getTransparency(state, 0), 0.5f);
    EXPECT_EQ(SoLazyElement::getAmbient(state), SbColor(0, 0, 1));
  };
  SoSeparator * root = scene({overriding, made<SoBaseColor>("rgb 0 1 0"), made<SoPackedColor>("orderedRGBA 0xff"),
                              made<SoMaterial>("diffuseColor 0 0 1 transparency 0.5 ambientColor 0 0 1"),
                              probe(&check)});
  applyCallback(root);
  root->unref();
}

TEST(CallbackAction, GettersReadTheMaterialAndDrawState)
{
  bool visited = false;
  std::function<void(SoAction *)> check = [&](SoAction * base) {
    visited = true;
    // The cast holds because applyCallback traverses with an SoCallbackAction; the probe itself is
    // handed the base type.
    const SoCallbackAction * action = static_cast<SoCallbackAction *>(base);
    SbColor ambient, diffuse, specular, emission;
    float shininess, transparency;
    // Index 5 is past both two-entry lists and clamps to their last entries, blue and 0.25. The
    // other components are single values and do not depend on the index.
    action->getMaterial(ambient, diffuse, specular, emission, shininess, transparency, 5);
    EXPECT_EQ(ambient, SbColor(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(diffuse, BLUE);
    EXPECT_EQ(specular, SbColor(1, 1, 0));
    EXPECT_EQ(emission, SbColor(0, 1, 1));
    EXPECT_FLOAT_EQ(shininess, 0.75f);
    EXPECT_FLOAT_EQ(transparency, 0.25f);
    EXPECT_EQ(action->getVertexOrdering(), SoShapeHints::CLOCKWISE);
    EXPECT_EQ(action->getShapeType(), SoShapeHints::SOLID);
    // Set explicitly in the scene, because the default is CONVEX and would not show that the field
    // was read.
    EXPECT_EQ(action->getFaceType(), SoShapeHints::UNKNOWN_FACE_TYPE);
    EXPECT_FLOAT_EQ(action->getCreaseAngle(), 0.5f);
    EXPECT_EQ(action->getLightModel(), SoLightModel::BASE_COLOR);
    EXPECT_EQ(action->getDrawStyle(), SoDrawStyle::LINES);
    EXPECT_FLOAT_EQ(action->getLineWidth(), 3.0f);
    EXPECT_FLOAT_EQ(action->getPointSize(), 2.0f);
    EXPECT_EQ(action->getLinePattern(), 0x0f0f);
    EXPECT_FLOAT_EQ(action->getComplexity(), 0.25f);
    EXPECT_EQ(action->getComplexityType(), SoComplexity::SCREEN_SPACE);
    EXPECT_EQ(action->getTransparencyType(), SoTransparencyTypeElement::ADD);
  };
  SoSeparator * root = scene({
      made<SoMaterial>("ambientColor 0.1 0.2 0.3 diffuseColor [ 1 0 0, 0 0 1 ] specularColor 1 1 0 "
                       "emissiveColor 0 1 1 shininess 0.75 transparency [ 0.5, 0.25 ]"),
      made<SoShapeHints>("vertexOrdering CLOCKWISE shapeType SOLID faceType UNKNOWN_FACE_TYPE creaseAngle 0.5"),
      made<SoLightModel>("model BASE_COLOR"),
      made<SoDrawStyle>("style LINES lineWidth 3 pointSize 2 linePattern 0x0f0f"),
      made<SoComplexity>("type SCREEN_SPACE value 0.25"),
      made<SoTransparencyType>("value ADD"),
      probe(&check),
  });
  applyCallback(root);
  EXPECT_TRUE(visited);
  root->unref();
}

// Hints, draw style and complexity have to arrive in these three actions, whereas the diffuse
// colour arrives only where the action enables the lazy element.
TEST(MaterialNodes, SetTheirElementsInBoxCountAndPickActions)
{
  struct Case {
    const char * name;
    // Builds the action when its row is run, so the rows share no traversal state. The lambdas
    // hold the viewport by reference, so it has to outlive them.
    std::function<std::unique_ptr<SoAction>()> make;
    bool hasLazy;
  };
  const SbViewportRegion viewport(64, 64);
  const Case cases[] = {
      {"BoundingBox", [&] { return std::make_unique<SoGetBoundingBoxAction>(viewport); }, false},
      {"PrimitiveCount", [&] { return std::make_unique<SoGetPrimitiveCountAction>(viewport); }, true},
      {"RayPick", [&] { return std::make_unique<SoRayPickAction>(viewport); }, true},
  };
  for (const Case & c : cases) {
    int visits = 0;
    std::function<void(SoAction *)> check = [&](SoAction * action) {
      ++visits;
      SoState * state = action->getState();
      EXPECT_EQ(SoShapeHintsElement::getShapeType(state), SoShapeHintsElement::SOLID) << c.name;
      EXPECT_EQ(SoDrawStyleElement::get(state), SoDrawStyleElement::POINTS) << c.name;
      EXPECT_FLOAT_EQ(SoComplexityElement::get(state), 0.125f) << c.name;
      // Without a lazy element in the state the getter still answers, with the default colour. The
      // bounding box action therefore sees that default although the material in front of the
      // probe is red.
      const SbColor expected = c.hasLazy ? RED : SoLazyElement::getDefaultDiffuse();
      EXPECT_EQ(SoLazyElement::getDiffuse(state, 0), expected) << c.name;
    };
    SoSeparator * root = scene({made<SoShapeHints>("shapeType SOLID"), made<SoDrawStyle>("style POINTS"),
                                made<SoComplexity>("value 0.125"), made<SoMaterial>("diffuseColor 1 0 0"),
                                probe(&check)});
    std::unique_ptr<SoAction> action = c.make();
    action->apply(root);
    EXPECT_EQ(visits, 1) << c.name;
    root->unref();
  }
}

// A value the node cannot use is reported and replaced: an unknown enum value gives the default,
// and complexity is brought to the nearer end of 0 to 1, so 4 becomes 1 and -1 becomes 0. A row
// traverses its scene once and expects one warning from it.
TEST(MaterialNodes, ValuesOutsideTheirRangeWarnOnce)
{
  struct Case {
    const char * name;
    std::function<SoNode *()> make;
    // Returns a double so that enum values and the float complexity fit one column. The expected
    // numbers are small integers, which a double holds exactly, so comparing for equality is fine.
    std::function<double(SoState *)> read;
    double expected;
  };
  const Case cases[] = {
      {"LightModel", [] { return made<SoLightModel>("model 5"); },
       [](SoState * s) { return double(SoLightModelElement::get(s)); }, SoLightModelElement::PHONG},
      {"DrawStyle", [] { return made<SoDrawStyle>("style 9"); },
       [](SoState * s) { return double(SoDrawStyleElement::get(s)); }, SoDrawStyleElement::FILLED},
      {"TransparencyType", [] { return made<SoTransparencyType>("value 12"); },
       [](SoState * s) { return double(SoTransparencyTypeElement::get(s)); }, SoTransparencyTypeElement::BLEND},
      {"ShapeHints", [] { return made<SoShapeHints>("vertexOrdering 7"); },
       [](SoState * s) { return double(SoShapeHintsElement::getVertexOrdering(s)); },
       SoShapeHintsElement::UNKNOWN_ORDERING},
      // A complexity beyond 1 is clamped rather than refused.
      {"Complexity", [] { return made<SoComplexity>("value 4"); },
       [](SoState * s) { return double(SoComplexityElement::get(s)); }, 1.0},
      {"ComplexityBelow", [] { return made<SoComplexity>("value -1"); },
       [](SoState * s) { return double(SoComplexityElement::get(s)); }, 0.0},
  };
  for (const Case & c : cases) {
    std::vector<double> seen;
    std::function<void(SoAction *)> read = [&](SoAction * action) { seen.push_back(c.read(action->getState())); };
    SoSeparator * root = scene({c.make(), probe(&read)});
    // Capturing starts after the scene has been built, so messages from reading the node text are
    // not counted with those of the traversal.
    DebugErrorCapture errors;
    applyCallback(root);
    // Comparing whole vectors also checks that the probe ran exactly once.
    EXPECT_EQ(seen, std::vector<double>{c.expected}) << c.name;
    EXPECT_EQ(errors.count(SoDebugError::WARNING), 1) << c.name << "\n" << errors.describe();
    root->unref();
  }
}

} // namespace
