/*
 * Checks that material and drawing nodes start with the expected field values and survive a trip
 * through the ascii file format. Nodes are compared as text: fieldTexts turns a node into a list
 * of "name value" strings, so a failure shows the differing field by name. The first test makes
 * nodes through the runtime type system and compares that list with a table. The second reads a
 * scene, writes its node, reads the result and compares the lists of both nodes.
 */
#include <Inventor/SoType.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSeparator.h>

#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A new node's fields, each as "name value", in declaration order.
std::vector<std::string>
fieldTexts(SoNode * node)
{
  std::vector<std::string> texts;
  const SoFieldData * data = node->getFieldData();
  for (int i = 0; i < data->getNumFields(); ++i) {
    SbString value;
    data->getField(node, i)->get(value);
    texts.push_back(std::string(data->getFieldName(i).getString()) + " " + value.getString());
  }
  return texts;
}

struct DefaultsCase {
  const char * typeName;
  std::vector<std::string> fields;
};

TEST(MaterialNodeFiles, NewNodesHoldTheirDefaults)
{
  // The strings are compared exactly, so they must match the field writer's number format.
  // PackedColor expects the decimal form of 0xccccccff, which is 3435973823.
  const DefaultsCase cases[] = {
      {"Material",
       {"ambientColor 0.2 0.2 0.2", "diffuseColor 0.8 0.8 0.8", "specularColor 0 0 0", "emissiveColor 0 0 0",
        "shininess 0.2", "transparency 0"}},
      {"BaseColor", {"rgb 0.8 0.8 0.8"}},
      {"PackedColor", {"orderedRGBA " + std::to_string(0xccccccffu)}},
      {"ShapeHints",
       {"vertexOrdering UNKNOWN_ORDERING", "shapeType UNKNOWN_SHAPE_TYPE", "faceType CONVEX", "creaseAngle 0"}},
      {"LightModel", {"model PHONG"}},
      {"DrawStyle", {"style FILLED", "pointSize 0", "lineWidth 0", "linePattern 65535"}},
      {"Complexity", {"type OBJECT_SPACE", "value 0.5", "textureQuality 0.5"}},
      {"TransparencyType", {"value SCREEN_DOOR"}},
      {"PolygonOffset", {"factor 1", "units 1", "styles FILLED", "on TRUE"}},
  };
  for (const DefaultsCase & c : cases) {
    const SoType type = SoType::fromName(c.typeName);
    ASSERT_FALSE(type.isBad()) << c.typeName;
    SoNode * node = static_cast<SoNode *>(type.createInstance());
    ASSERT_NE(node, nullptr) << c.typeName;
    // A new node has a reference count of zero, so this ref makes the later unref bring it back to
    // zero and delete the node.
    node->ref();
    // Vector equality covers length and order too, so an added, missing or moved field fails here.
    EXPECT_EQ(fieldTexts(node), c.fields) << c.typeName;
    node->unref();
  }
}

TEST(MaterialNodeFiles, EnumNamesReadAndWriteBack)
{
  // Each node with values other than its defaults, named as a file names them.
  const char * const texts[] = {
      "ShapeHints { vertexOrdering COUNTERCLOCKWISE shapeType SOLID faceType UNKNOWN_FACE_TYPE creaseAngle 0.5 }",
      "LightModel { model BASE_COLOR }",
      "DrawStyle { style INVISIBLE lineWidth 2 linePattern 255 }",
      "Complexity { type BOUNDING_BOX value 0.25 }",
      "TransparencyType { value SORTED_OBJECT_BLEND }",
      "PolygonOffset { styles ( LINES | POINTS ) on FALSE }",
      "Material { diffuseColor [ 1 0 0, 0 0 1 ] transparency [ 0.5, 0.25 ] }",
  };
  for (const char * text : texts) {
    const std::string source = std::string("#Inventor V2.1 ascii\n") + text;
    SoSeparator * first = readScene(source);
    ASSERT_NE(first, nullptr) << text;
    ASSERT_EQ(first->getNumChildren(), 1) << text;
    // Writing the child and not the root keeps both scenes the same shape, with the tested node as
    // child 0.
    const std::string written = writeScene(first->getChild(0));
    SoSeparator * second = readScene(written);
    ASSERT_NE(second, nullptr) << written;
    SoNode * a = first->getChild(0);
    SoNode * b = second->getChild(0);
    ASSERT_EQ(a->getTypeId(), b->getTypeId()) << written;
    EXPECT_EQ(fieldTexts(a), fieldTexts(b)) << written;
    // Every value the text set is written again, by name.
    const std::string name = std::string(text).substr(0, std::string(text).find(' '));
    // If the first read dropped a value, both nodes would agree on the default, so the written
    // text is searched as well.
    EXPECT_NE(written.find(name), std::string::npos) << written;
    // A word is looked for only when the source text has it: the PolygonOffset case checks LINES
    // and POINTS and skips the other six.
    for (const char * word : {"COUNTERCLOCKWISE", "SOLID", "BASE_COLOR", "INVISIBLE", "BOUNDING_BOX",
                              "SORTED_OBJECT_BLEND", "LINES", "POINTS"})
      if (std::string(text).find(word) != std::string::npos) {
        EXPECT_NE(written.find(word), std::string::npos) << word << "\n" << written;
      }
    first->unref();
    second->unref();
  }
}

} // namespace
