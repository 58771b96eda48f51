/*
 * Checks the text form of the light, environment, clip plane, font and grouping nodes. A table
 * gives each node type a set of field values to read and the defaults it starts with, and a shared
 * helper runs the round trip for each row. A second test feeds numeric enum values to the reader
 * and looks for their symbolic names in the written text.
 */
#include <Inventor/SoType.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoSeparator.h>

#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each node of the family in a file, and the defaults it starts with.
const NodeFileCase fileCases[] = {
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

// A type may have several rows: Environment has three, so that SMOKE, HAZE and FOG are each read
// and written once. A new field or enum value is covered by extending a row or adding one.
TEST(GLStateNodeFiles, NodesReadAndWriteWithTheirFieldsDefaultsAndEnums)
{
  for (const NodeFileCase & c : fileCases) {
    // Names the node and its fields in a failure, since the type name alone does not tell rows of
    // the same type apart.
    SCOPED_TRACE(std::string(c.typeName) + " { " + c.fields + " }");
    expectNodeFileRoundTrip(c);
  }
}

TEST(GLStateNodeFiles, EnumValuesUseOpenInventorNames)
{
  struct Case {
    const char * text;
    const char * expected;
  };
  // The same number reads differently by field kind: fogType 3 is the single value SMOKE, while
  // style 3 is a bit mask holding both BOLD and ITALIC and is written as a list in parentheses.
  const Case cases[] = {
      {"Environment { fogType 3 }", "fogType SMOKE"},
      {"FontStyle { style 3 }", "style ( BOLD | ITALIC )"},
      {"FontStyle { family 1 }", "family SANS"},
  };
  for (const Case & c : cases) {
    // The header line is needed because the reader takes the file format from it.
    SoNode * node = readOneNode(std::string("#Inventor V2.1 ascii\n") + c.text);
    ASSERT_NE(node, nullptr) << c.text;
    // Holds the node while it is written; with a count of zero, a ref and unref pair inside the
    // writing could delete it.
    node->ref();
    const std::string written = writeScene(node);
    // A substring search, so the header and layout around the field do not affect the result.
    EXPECT_NE(written.find(c.expected), std::string::npos) << written;
    node->unref();
  }
}

} // namespace
