/*
 * Runs one table of property node settings through several tests of how such nodes act on the
 * traversal state. A row makes a node, fills its fields from text and reads the matching element
 * back as a double, so one loop can check colours, enums and widths alike. The reading happens in
 * mid-traversal: a Probe puts an SoCallback in the scene, which appends the element's value at
 * each visit. The tests apply an action and compare the recorded list, covering separators,
 * override, actions without the element and bad enum values. The round trip through text compares
 * fields instead.
 */
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoLinePatternElement.h>
#include <Inventor/elements/SoLineWidthElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/elements/SoPointSizeElement.h>
#include <Inventor/elements/SoPolygonOffsetElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/elements/SoTransparencyTypeElement.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoNormalBinding.h>
#include <Inventor/nodes/SoPackedColor.h>
#include <Inventor/nodes/SoPickStyle.h>
#include <Inventor/nodes/SoPolygonOffset.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoTransparencyType.h>

#include "support/DebugErrorCapture.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace {

// One property node kind: how to make it with given fields, and how to read
// the element it sets as a number.
struct PropertyCase {
  // Labels a failure and also selects rows: ActionsWithoutTheElementAnswerTheDefault runs those
  // with "Binding" in the name.
  const char * name;
  // Returns a new node without a reference; adding it to a parent or calling ref takes hold of it.
  std::function<SoNode *()> make;
  const char * fields;      // the node's values under test
  // Must read back as something other than expected, or the second half of the override test
  // fails. For LineWidth it is 5 against 3.
  const char * otherFields; // different values, for a second node of the kind
  // Reduces the element to one number, such as the red component of a colour, so fields and
  // otherFields have to differ in just that part.
  std::function<double(SoState *)> read;
  // Compared exactly, with no tolerance. A value that float cannot hold has to be written as the
  // float it becomes: double(0.05f) is not equal to 0.05.
  double expected;    // what read answers after a node holding fields
  double defaultValue; // what read answers with no node in front
};

// The return type is SoNode * whatever the class, so one std::function type can hold the maker of
// any row.
template <class Node>
SoNode *
makeNode()
{
  return new Node;
}

// Built on the first call and shared from then on. Row order matters at the front:
// ValuesOutsideTheEnumWarnAndLeaveTheElement takes the readers of rows 0 and 2 by index, so a row
// inserted before NormalBinding would give it the wrong reader.
const std::vector<PropertyCase> &
propertyCases()
{
  // The two DEFAULT rows expect the same number with and without the node, because DEFAULT has to
  // resolve to OVERALL for materials and to PER_VERTEX_INDEXED for normals. The override test can
  // still tell their two nodes apart, since otherFields names another binding. The packed default
  // 0xccccccff is the default diffuse 0.8 as bytes: 0.8 * 255 = 204 = 0xcc, with an opaque alpha.
  static const std::vector<PropertyCase> cases = {
      {"MaterialBinding", &makeNode<SoMaterialBinding>, "value PER_FACE", "value PER_VERTEX",
       [](SoState * s) { return double(SoMaterialBindingElement::get(s)); }, SoMaterialBindingElement::PER_FACE,
       SoMaterialBindingElement::OVERALL},
      {"MaterialBindingDefault", &makeNode<SoMaterialBinding>, "value DEFAULT", "value PER_PART",
       [](SoState * s) { return double(SoMaterialBindingElement::get(s)); }, SoMaterialBindingElement::OVERALL,
       SoMaterialBindingElement::OVERALL},
      {"NormalBinding", &makeNode<SoNormalBinding>, "value PER_PART_INDEXED", "value OVERALL",
       [](SoState * s) { return double(SoNormalBindingElement::get(s)); }, SoNormalBindingElement::PER_PART_INDEXED,
       SoNormalBindingElement::PER_VERTEX_INDEXED},
      {"NormalBindingDefault", &makeNode<SoNormalBinding>, "value DEFAULT", "value PER_FACE",
       [](SoState * s) { return double(SoNormalBindingElement::get(s)); }, SoNormalBindingElement::PER_VERTEX_INDEXED,
       SoNormalBindingElement::PER_VERTEX_INDEXED},
      {"PickStyle", &makeNode<SoPickStyle>, "style UNPICKABLE", "style BOUNDING_BOX",
       [](SoState * s) { return double(SoPickStyleElement::get(s)); }, SoPickStyleElement::UNPICKABLE,
       SoPickStyleElement::SHAPE},
      {"MaterialDiffuse", &makeNode<SoMaterial>, "diffuseColor 1 0 0", "diffuseColor 0 1 0",
       [](SoState * s) { return double(SoLazyElement::getDiffuse(s, 0)[0]); }, 1.0, 0.8f},
      {"MaterialTransparency", &makeNode<SoMaterial>, "transparency 0.25", "transparency 0.5",
       [](SoState * s) { return double(SoLazyElement::getTransparency(s, 0)); }, 0.25, 0.0},
      {"MaterialAmbient", &makeNode<SoMaterial>, "ambientColor 0.5 0 0", "ambientColor 1 1 1",
       [](SoState * s) { return double(SoLazyElement::getAmbient(s)[0]); }, 0.5, 0.2f},
      {"MaterialShininess", &makeNode<SoMaterial>, "shininess 0.75", "shininess 0.5",
       [](SoState * s) { return double(SoLazyElement::getShininess(s)); }, 0.75, 0.2f},
      {"BaseColor", &makeNode<SoBaseColor>, "rgb 0.5 0 0", "rgb 0 0 1",
       [](SoState * s) { return double(SoLazyElement::getDiffuse(s, 0)[0]); }, 0.5, 0.8f},
      {"PackedColor", &makeNode<SoPackedColor>, "orderedRGBA 0xff000080", "orderedRGBA 0x00ff00ff",
       [](SoState * s) { return double(SoLazyElement::getPackedColors(s)[0]); }, double(0xff000080u),
       double(0xccccccffu)},
      {"ShapeHints", &makeNode<SoShapeHints>, "vertexOrdering CLOCKWISE", "vertexOrdering COUNTERCLOCKWISE",
       [](SoState * s) { return double(SoShapeHintsElement::getVertexOrdering(s)); }, SoShapeHintsElement::CLOCKWISE,
       SoShapeHintsElement::UNKNOWN_ORDERING},
      {"CreaseAngle", &makeNode<SoShapeHints>, "creaseAngle 0.5", "creaseAngle 1",
       [](SoState * s) { return double(SoCreaseAngleElement::get(s)); }, 0.5, 0.0},
      {"LightModel", &makeNode<SoLightModel>, "model BASE_COLOR", "model PHONG",
       [](SoState * s) { return double(SoLightModelElement::get(s)); }, SoLightModelElement::BASE_COLOR,
       SoLightModelElement::PHONG},
      {"DrawStyle", &makeNode<SoDrawStyle>, "style LINES", "style POINTS",
       [](SoState * s) { return double(SoDrawStyleElement::get(s)); }, SoDrawStyleElement::LINES,
       SoDrawStyleElement::FILLED},
      {"LineWidth", &makeNode<SoDrawStyle>, "lineWidth 3", "lineWidth 5",
       [](SoState * s) { return double(SoLineWidthElement::get(s)); }, 3.0, 0.0},
      {"PointSize", &makeNode<SoDrawStyle>, "pointSize 4", "pointSize 2",
       [](SoState * s) { return double(SoPointSizeElement::get(s)); }, 4.0, 0.0},
      {"LinePattern", &makeNode<SoDrawStyle>, "linePattern 0xf0f0", "linePattern 0x00ff",
       [](SoState * s) { return double(SoLinePatternElement::get(s)); }, double(0xf0f0), double(0xffff)},
      {"Complexity", &makeNode<SoComplexity>, "value 0.75", "value 0.25",
       [](SoState * s) { return double(SoComplexityElement::get(s)); }, 0.75, 0.5},
      {"ComplexityType", &makeNode<SoComplexity>, "type SCREEN_SPACE", "type BOUNDING_BOX",
       [](SoState * s) { return double(SoComplexityTypeElement::get(s)); }, SoComplexityTypeElement::SCREEN_SPACE,
       SoComplexityTypeElement::OBJECT_SPACE},
      {"TextureQuality", &makeNode<SoComplexity>, "textureQuality 0.05", "textureQuality 0.9",
       [](SoState * s) { return double(SoTextureQualityElement::get(s)); }, double(0.05f), 0.5},
      {"TransparencyType", &makeNode<SoTransparencyType>, "value DELAYED_BLEND", "value ADD",
       [](SoState * s) { return double(SoTransparencyTypeElement::get(s)); },
       SoTransparencyTypeElement::DELAYED_BLEND, SoTransparencyTypeElement::BLEND},
      {"PolygonOffset", &makeNode<SoPolygonOffset>, "factor 2 units 3 styles LINES", "factor 5",
       [](SoState * s) {
         // get fills these by reference. With the offset off the reader answers 0 whatever the
         // factor is, which is the default here; the node under test switches it on and gives 2.
         float factor, units;
         SoPolygonOffsetElement::Style styles;
         SbBool on;
         SoPolygonOffsetElement::get(s, factor, units, styles, on);
         return on ? double(factor) : 0.0;
       },
       2.0, 0.0},
  };
  return cases;
}

// An SoCallback that records what one case's element holds at each visit.
struct Probe {
  // Starts without a reference and is kept alive by the scene it is added to. It may be added in
  // several places, and each of them gives a visit.
  SoCallback * node = new SoCallback;
  std::function<double(SoState *)> read;
  // Grows in traversal order and is carried over from one apply to the next, so a test that
  // applies twice clears it in between.
  std::vector<double> seen;

  explicit Probe(std::function<double(SoState *)> reader) : read(std::move(reader))
  {
    // Hands out the address of this object, so a Probe has to stay where it is and outlive each
    // apply on a scene that holds its node.
    node->setCallback(&Probe::record, this);
  }
  static void record(void * data, SoAction * action)
  {
    Probe * probe = static_cast<Probe *>(data);
    // The state holds only what the nodes visited so far have set, so where the node stands in the
    // scene decides what is read.
    probe->seen.push_back(probe->read(action->getState()));
  }
};

// Parses fields into a new node in the Inventor file syntax. Text that does not parse is reported,
// but the node is returned all the same and the test goes on. The caller gets the node without a
// reference.
SoNode *
made(const PropertyCase & c, const char * fields)
{
  SoNode * node = c.make();
  EXPECT_TRUE(node->set(fields)) << c.name << ": " << fields;
  return node;
}

TEST(PropertyNodes, ElementFollowsTheNodeAndSeparatorsRestoreIt)
{
  for (const PropertyCase & c : propertyCases()) {
    Probe probe(c.read);
    // root ─ probe, sep ─ (node, probe), probe
    SoSeparator * root = new SoSeparator;
    root->ref();
    SoSeparator * inner = new SoSeparator;
    // The node sits inside the inner separator alone, so its setting has to end when that
    // separator is left.
    inner->addChild(made(c, c.fields));
    inner->addChild(probe.node);
    root->addChild(probe.node);
    root->addChild(inner);
    root->addChild(probe.node);

    SoCallbackAction action;
    action.apply(root);
    // The values come from the visits before, inside and after the inner separator. LineWidth, for
    // example, has to give {0, 3, 0}.
    EXPECT_EQ(probe.seen, (std::vector<double>{c.defaultValue, c.expected, c.defaultValue})) << c.name;
    // Drops the last reference to the graph, probe node included, while the Probe itself still
    // exists.
    root->unref();
  }
}

TEST(PropertyNodes, OverrideKeepsTheElementAgainstLaterNodes)
{
  for (const PropertyCase & c : propertyCases()) {
    Probe probe(c.read);
    SoNode * overriding = made(c, c.fields);
    // An element set under override holds against a later node of the same kind: LineWidth stays 3
    // although a node with 5 follows.
    overriding->setOverride(TRUE);
    SoSeparator * root = new SoSeparator;
    root->ref();
    root->addChild(overriding);
    root->addChild(made(c, c.otherFields));
    root->addChild(probe.node);

    SoCallbackAction action;
    action.apply(root);
    EXPECT_EQ(probe.seen, std::vector<double>{c.expected}) << c.name;

    // Without the override the later node wins.
    overriding->setOverride(FALSE);
    probe.seen.clear();
    action.apply(root);
    // Fatal on failure, because the next check indexes the list.
    ASSERT_EQ(probe.seen.size(), 1u) << c.name;
    // A row has no number for otherFields, so this only asks for a change. LineWidth now reads 5
    // instead of 3.
    EXPECT_NE(probe.seen[0], c.expected) << c.name;
    root->unref();
  }
}

TEST(PropertyNodes, EachNodeRoundTripsThroughAFile)
{
  for (const PropertyCase & c : propertyCases()) {
    SoNode * node = made(c, c.otherFields);
    // The node has no parent here, so the test holds it by a reference of its own.
    node->ref();
    const std::string text = writeScene(node);
    SoSeparator * root = readScene(text);
    ASSERT_NE(root, nullptr) << text;
    ASSERT_EQ(root->getNumChildren(), 1) << text;
    SoNode * read = root->getChild(0);
    // Has to hold before the loop below, which uses the field data of node to find the fields of
    // read as well. That works only when both are of the same class.
    ASSERT_EQ(read->getTypeId(), node->getTypeId()) << text;
    const SoFieldData * data = node->getFieldData();
    // Goes through the fields of the whole class, not just those named in the text, so a default
    // that changed on the way shows too.
    for (int i = 0; i < data->getNumFields(); ++i)
      EXPECT_TRUE(data->getField(node, i)->isSame(*data->getField(read, i))) << c.name << "\n" << text;
    root->unref();
    node->unref();
  }
}

TEST(PropertyNodes, ActionsWithoutTheElementAnswerTheDefault)
{
  // Bounding boxes need no bindings, so their action leaves these elements out.
  for (const PropertyCase & c : propertyCases()) {
    // Keeps four rows: the material and normal bindings and their DEFAULT variants.
    if (std::string(c.name).find("Binding") == std::string::npos) continue;
    Probe probe(c.read);
    SoSeparator * root = new SoSeparator;
    root->ref();
    root->addChild(made(c, c.fields));
    root->addChild(probe.node);
    SoGetBoundingBoxAction action(SbViewportRegion(100, 100));
    action.apply(root);
    // MaterialBinding must read OVERALL although the node in front says PER_FACE.
    EXPECT_EQ(probe.seen, std::vector<double>{c.defaultValue}) << c.name;
    root->unref();
  }
}

TEST(PropertyNodes, ValuesOutsideTheEnumWarnAndLeaveTheElement)
{
  struct Case {
    SoNode * node;
    // Points into node, so it can be used only as long as node lives.
    SoSFEnum * field;
    std::function<double(SoState *)> read;
    // What the element holds with no node in front, and so what it must still hold after a
    // rejected value.
    double before;
  };
  SoMaterialBinding * material = new SoMaterialBinding;
  SoNormalBinding * normal = new SoNormalBinding;
  // Each node goes through three scenes in turn. Without these references the first root->unref()
  // would delete it.
  material->ref();
  normal->ref();
  Case cases[] = {
      {material, &material->value, propertyCases()[0].read, SoMaterialBindingElement::OVERALL},
      {normal, &normal->value, propertyCases()[2].read, SoNormalBindingElement::PER_VERTEX_INDEXED},
  };
  for (Case & c : cases) {
    for (int bad : {1, 9, -3}) {
      // An integer gets in here where the text form would need a known enum name.
      c.field->setValue(bad);
      Probe probe(c.read);
      SoSeparator * root = new SoSeparator;
      root->ref();
      root->addChild(c.node);
      root->addChild(probe.node);
      // Made anew for each value, and after setValue, so the count of 1 below belongs to this one
      // apply.
      DebugErrorCapture errors;
      SoCallbackAction action;
      action.apply(root);
      EXPECT_EQ(probe.seen, std::vector<double>{c.before}) << bad;
      EXPECT_EQ(errors.count(), 1) << bad;
      root->unref();
    }
  }
  material->unref();
  normal->unref();
}

} // namespace
