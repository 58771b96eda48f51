#include <Inventor/SoType.h>
#include <Inventor/SoTypeList.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoMFEnum.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSeparator.h>
#include <lorvex/Lorvex.h>

#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Every node type that can be made, Vexa's and the library's, by name, so
// the scene is the same in every run.
std::vector<SoType>
concreteNodeTypes()
{
  // Has to come first, as node types can only be listed once they have been registered.
  lorvex_init();
  SoTypeList all;
  SoType::getAllDerivedFrom(SoNode::getClassTypeId(), all);
  std::vector<SoType> types;
  for (int i = 0; i < all.getLength(); ++i)
    if (all[i].canCreateInstance()) types.push_back(all[i]);
  // The names are copied into std::string to compare their letters; comparing the character
  // pointers would order them by address.
  std::sort(types.begin(), types.end(), [](const SoType & a, const SoType & b) {
    return std::string(a.getName().getString()) < std::string(b.getName().getString());
  });
  return types;
}

// A value of each field kind that no node has as its default.
const std::map<std::string, std::string> &
valueTexts()
{
  // Keys are the type names of fields, and values are in the syntax of a scene file. Some are
  // chosen for their range: 4278190335 doesn't fit a signed 32 bit integer, and the .25 of
  // 6000000.25 would be lost in a float. The image is 2 by 1 pixels with 3 components, followed by
  // its two pixels.
  static const std::map<std::string, std::string> texts = {
      {"SFBool", "TRUE"},
      {"MFBool", "[TRUE, FALSE, TRUE]"},
      {"SFFloat", "0.375"},
      {"MFFloat", "[0.375, 2.5, -1e-07]"},
      {"SFInt32", "7"},
      {"MFInt32", "[3, 1, -1, 2]"},
      {"SFUInt32", "9"},
      {"MFUInt32", "[4278190335, 65535]"},
      {"SFShort", "5"},
      {"MFShort", "[5, -6]"},
      {"SFUShort", "5"},
      {"MFUShort", "[5, 6]"},
      {"SFVec2f", "0.5 0.25"},
      {"MFVec2f", "[0.5 0.25, 1 2]"},
      {"SFVec2s", "3 4"},
      {"SFVec3f", "0.5 0.25 0.125"},
      {"MFVec3f", "[0.5 0.25 0.125, 1 2 3]"},
      {"SFVec3d", "0.5 0.25 6000000.25"},
      {"MFVec3d", "[0.5 0.25 0.125, 1 2 3]"},
      {"SFVec4f", "1 2 3 4"},
      {"MFVec4f", "[1 2 3 4, 0 0 0 1]"},
      {"SFColor", "0.5 0.25 0.125"},
      {"MFColor", "[0.5 0.25 0.125, 1 0 0]"},
      {"SFRotation", "0 1 0 0.5"},
      {"MFRotation", "[0 1 0 0.5, 1 0 0 1]"},
      {"SFString", "\"some \\\"quoted\\\" text\""},
      {"MFString", "[\"one\", \"two\"]"},
      {"SFName", "aName"},
      {"MFName", "[first, second]"},
      {"SFTime", "12.5"},
      {"MFTime", "[1.5, 2.5]"},
      {"SFMatrix", "1 0 0 0 0 2 0 0 0 0 3 0 4 5 6 1"},
      {"MFMatrix", "[1 0 0 0 0 2 0 0 0 0 3 0 4 5 6 1]"},
      {"SFPlane", "0 0 1 2"},
      {"MFPlane", "[0 0 1 2, 1 0 0 -1]"},
      {"SFImage", "2 1 3 0xff0000 0x00ff00"},
  };
  return texts;
}

// The name of an enum value of field other than its current one; empty
// when there is none.
template <class EnumField>
std::string
otherEnumName(const EnumField & field, int current)
{
  for (int i = 0; i < field.getNumEnums(); ++i) {
    SbName name;
    // Values are compared and not names, since two names may stand for the same value.
    if (field.getEnum(i, name) != current) return name.getString();
  }
  return std::string();
}

// Gives field a value other than its default where its kind allows, and
// makes it written in any case.
void
changeField(SoField * field)
{
  const SoType type = field->getTypeId();
  const std::string kind = type.getName().getString();
  std::string text;
  // Enum fields are handled before the table because the names they accept differ from field to
  // field.
  if (type.isDerivedFrom(SoSFEnum::getClassTypeId())) {
    const SoSFEnum * single = static_cast<const SoSFEnum *>(field);
    text = otherEnumName(*single, single->getValue());
  } else if (type.isDerivedFrom(SoMFEnum::getClassTypeId())) {
    const SoMFEnum * multiple = static_cast<const SoMFEnum *>(field);
    // An empty field has no first value to read, so -1 stands in as the current one.
    const std::string name = otherEnumName(*multiple, multiple->getNum() ? (*multiple)[0] : -1);
    if (!name.empty()) text = "[" + name + "]";
  } else if (kind == "SFBool") {
    // A boolean has just two values and either may be the default, so the current one is flipped.
    SbString current;
    field->get(current);
    text = current == "TRUE" ? "FALSE" : "TRUE";
  } else {
    // A kind that is not in the table, such as SFNode, leaves text empty and the field keeps its
    // value.
    const auto found = valueTexts().find(kind);
    if (found != valueTexts().end()) text = found->second;
  }
  if (!text.empty()) {
    EXPECT_TRUE(field->set(text.c_str())) << kind << " does not take " << text;
  }
  // Fields marked as default are left out when writing, so the mark is also cleared on those that
  // kept their value.
  field->setDefault(FALSE);
}

// Writes one node of every type, each in a separator of its own, reads the
// file back and compares node by node.
void
roundTripEveryNode(bool changeFields)
{
  const std::vector<SoType> types = concreteNodeTypes();
  SoSeparator * scene = new SoSeparator;
  scene->ref();
  for (const SoType & type : types) {
    SoNode * node = static_cast<SoNode *>(type.createInstance());
    ASSERT_NE(node, nullptr) << type.getName().getString();
    if (changeFields && node->getFieldData()) {
      for (int i = 0; i < node->getFieldData()->getNumFields(); ++i) {
        SoField * field = node->getFieldData()->getField(node, i);
        // Events are never written: they keep no value across a file.
        const int kind = field->getFieldType();
        if (kind != SoField::EVENTIN_FIELD && kind != SoField::EVENTOUT_FIELD) changeField(field);
      }
    }
    SoSeparator * holder = new SoSeparator;
    holder->addChild(node);
    scene->addChild(holder);
  }

  const std::string text = writeScene(scene);
  SoSeparator * read = readScene(text);
  ASSERT_NE(read, nullptr) << text;
  // The one top-level separator written reads back as itself.
  SoSeparator * copy = read;
  ASSERT_EQ(copy->getNumChildren(), scene->getNumChildren());
  for (int i = 0; i < scene->getNumChildren(); ++i) {
    const SoGroup * original = static_cast<const SoGroup *>(scene->getChild(i));
    const SoGroup * back = static_cast<const SoGroup *>(copy->getChild(i));
    ASSERT_EQ(back->getNumChildren(), 1) << types[static_cast<size_t>(i)].getName().getString();
    EXPECT_TRUE(sameFields(back->getChild(0), original->getChild(0)));
  }
  read->unref();
  scene->unref();
}

TEST(EveryNodeType, TheTypeListHoldsTheSceneNodes)
{
  std::vector<std::string> names;
  for (const SoType & type : concreteNodeTypes()) names.push_back(type.getName().getString());
  // Guards the round trips below, which would pass with an empty type list. Names come without the
  // So prefix of the classes.
  for (const char * expected : {"Cube", "Sphere", "Cone", "Cylinder", "Separator", "Material", "Texture2",
                                "DirectionalLight", "PerspectiveCamera", "OrthographicCamera", "Transform",
                                "LxDepthBuffer"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  EXPECT_EQ(std::find(names.begin(), names.end(), "Shape"), names.end()) << "abstract types cannot be made";
}

TEST(EveryNodeType, WritesAndReadsBackWithItsDefaultFields)
{
  roundTripEveryNode(false);
}

TEST(EveryNodeType, WritesAndReadsBackWithEveryFieldChanged)
{
  roundTripEveryNode(true);
}

} // namespace
