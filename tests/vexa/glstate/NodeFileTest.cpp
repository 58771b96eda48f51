#include <Inventor/SoType.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoSeparator.h>

#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each node of this family: its field values in a file, written with Open
// Inventor's field and enum names, and the defaults it must start with.
struct FileCase {
  const char * typeName;
  const char * fields;
  const char * defaults;
};

const FileCase fileCases[] = {
    {"DirectionalLight", "on FALSE intensity 0.5 color 1 0 0 direction 0 -1 0",
     "on TRUE intensity 1 color 1 1 1 direction 0 0 -1"},
    {"PointLight", "on FALSE intensity 0.25 color 0 1 0 location 1 2 3",
     "on TRUE intensity 1 color 1 1 1 location 0 0 1"},
    {"SpotLight", "location 1 2 3 direction 0 1 0 dropOffRate 0.5 cutOffAngle 0.3",
     "on TRUE intensity 1 color 1 1 1 location 0 0 1 direction 0 0 -1 dropOffRate 0 cutOffAngle 0.785398163"},
    {"Environment",
     "ambientIntensity 0.5 ambientColor 1 0 0 attenuation 1 2 3 fogType SMOKE fogColor 0 0 1 fogVisibility 7",
     "ambientIntensity 0.2 ambientColor 1 1 1 attenuation 0 0 1 fogType NONE fogColor 1 1 1 fogVisibility 0"},
    {"Environment", "fogType HAZE", "fogType NONE"},
    {"Environment", "fogType FOG", "fogType NONE"},
    {"ClipPlane", "plane 0 1 0 2 on FALSE", "plane 1 0 0 0 on TRUE"},
    {"Font", "name \"Times-Roman\" size 14", "name \"defaultFont\" size 10"},
    {"FontStyle", "family TYPEWRITER style (BOLD | ITALIC) size 12",
     "name \"defaultFont\" size 10 family SERIF style NONE"},
    {"FontStyle", "family SANS style ITALIC", "family SERIF style NONE"},
    {"LOD", "range [ 5, 10 ] center 1 2 3 Separator { } Group { }", "range [ ] center 0 0 0"},
    {"LevelOfDetail", "screenArea [ 1000, 50 ] Group { }", "screenArea [ ]"},
    {"TransformSeparator", "Translation { translation 1 0 0 }", ""},
    {"Annotation", "renderCulling ON Group { }", "renderCulling AUTO"},
};

// The node that text holds, read with SoDB::readAll.
SoNode *
readOne(const std::string & text)
{
  SoSeparator * root = readScene(text);
  if (!root) return nullptr;
  SoNode * node = root->getNumChildren() == 1 ? root->getChild(0) : nullptr;
  if (node) node->ref();
  root->unref();
  if (node) node->unrefNoDelete();
  return node;
}

void
expectSameFields(SoNode * actual, SoNode * expected, const std::string & context)
{
  const SoFieldData * data = expected->getFieldData();
  ASSERT_EQ(actual->getFieldData()->getNumFields(), data->getNumFields()) << context;
  for (int i = 0; i < data->getNumFields(); ++i) {
    SbString value;
    data->getField(actual, i)->get(value);
    EXPECT_TRUE(data->getField(actual, i)->isSame(*data->getField(expected, i)))
        << context << ": " << data->getFieldName(i).getString() << " is " << value.getString();
  }
}

TEST(GLStateNodeFiles, NodesReadAndWriteWithTheirFieldsDefaultsAndEnums)
{
  for (const FileCase & c : fileCases) {
    const std::string context = std::string(c.typeName) + " { " + c.fields + " }";
    const SoType type = SoType::fromName(c.typeName);
    ASSERT_FALSE(type.isBad()) << c.typeName;
    ASSERT_TRUE(type.canCreateInstance()) << c.typeName;

    // A fresh node holds the defaults, written as nothing at all.
    SoNode * fresh = static_cast<SoNode *>(type.createInstance());
    fresh->ref();
    SoNode * defaults = readOne(std::string("#Inventor V2.1 ascii\n") + c.typeName + " { " + c.defaults + " }");
    ASSERT_NE(defaults, nullptr) << c.defaults;
    defaults->ref();
    expectSameFields(fresh, defaults, std::string(c.typeName) + " defaults");
    const std::string freshText = writeScene(fresh);
    EXPECT_NE(freshText.find(std::string(c.typeName) + " {\n}"), std::string::npos) << freshText;

    // Values read from a file survive writing and reading again.
    SoNode * read = readOne(std::string("#Inventor V2.1 ascii\n") + context);
    ASSERT_NE(read, nullptr) << context;
    read->ref();
    EXPECT_EQ(read->getTypeId(), type) << context;
    const std::string written = writeScene(read);
    SoNode * again = readOne(written);
    ASSERT_NE(again, nullptr) << written;
    again->ref();
    expectSameFields(again, read, written);
    EXPECT_EQ(writeScene(again), written);
    if (read->getChildren()) {
      EXPECT_EQ(again->getChildren()->getLength(), read->getChildren()->getLength()) << written;
    }

    again->unref();
    read->unref();
    defaults->unref();
    fresh->unref();
  }
}

TEST(GLStateNodeFiles, EnumValuesUseOpenInventorNames)
{
  struct Case {
    const char * text;
    const char * expected;
  };
  const Case cases[] = {
      {"Environment { fogType 3 }", "fogType SMOKE"},
      {"FontStyle { style 3 }", "style ( BOLD | ITALIC )"},
      {"FontStyle { family 1 }", "family SANS"},
  };
  for (const Case & c : cases) {
    SoNode * node = readOne(std::string("#Inventor V2.1 ascii\n") + c.text);
    ASSERT_NE(node, nullptr) << c.text;
    node->ref();
    const std::string written = writeScene(node);
    EXPECT_NE(written.find(c.expected), std::string::npos) << written;
    node->unref();
  }
}

} // namespace
