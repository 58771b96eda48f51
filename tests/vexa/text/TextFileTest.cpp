/*
 * Checks how text and image nodes are read from and written to scene files. The first test walks a
 * table of node bodies, looks up the type by name and hands the case to expectNodeFileRoundTrip,
 * while one error capture spans the whole run. The second gives two fields in reverse and compares
 * their positions in the text that writeScene returns.
 */
#include <Inventor/SoType.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>

#include "support/DebugErrorCapture.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each node of the family in a file, and the defaults it starts with.
const NodeFileCase fileCases[] = {
    {"Text2", "string [ \"top\", \"bottom\" ] spacing 1.5 justification RIGHT",
     "string \"\" spacing 1 justification LEFT"},
    {"Text2", "justification CENTER", "justification LEFT"},
    {"Text3", "string \"deep\" spacing 2 justification CENTER parts (FRONT | BACK)",
     "string \"\" spacing 1 justification LEFT parts FRONT"},
    {"Text3", "parts ALL", "parts FRONT"},
    {"Text3", "parts SIDES", "parts FRONT"},
    {"AsciiText", "string [ \"a\", \"b\" ] spacing 0.5 justification RIGHT width [ 3, 0 ]",
     "string \"\" spacing 1 justification LEFT width 0"},
    {"Image", "image 2 1 3 0xff0000 0x00ff00 filename \"legend.png\" width 8 height 4 horAlignment CENTER "
              "vertAlignment TOP",
     "image 0 0 0 filename \"\" width -1 height -1 horAlignment LEFT vertAlignment BOTTOM"},
    {"Image", "horAlignment RIGHT vertAlignment HALF", "horAlignment LEFT vertAlignment BOTTOM"},
};

TEST(TextNodeFiles, NodesReadAndWriteWithTheirFieldsDefaultsAndEnums)
{
  DebugErrorCapture errors;  // reading an image file name posts nothing
  for (const NodeFileCase & c : fileCases) {
    SCOPED_TRACE(std::string(c.typeName) + " { " + c.fields + " }");
    const SoType type = SoType::fromName(c.typeName);
    // The name used in files and the class name with its So prefix must lead to the same type, so
    // Text2 and SoText2 are one.
    EXPECT_EQ(SoType::fromName((std::string("So") + c.typeName).c_str()), type);
    EXPECT_EQ(type.getParent(), SoShape::getClassTypeId()) << c.typeName;
    expectNodeFileRoundTrip(c);
  }
  EXPECT_EQ(errors.count(), 0) << errors.describe();
}

TEST(TextNodeFiles, FieldsKeepOpenInventorOrderInWrittenFiles)
{
  struct Case {
    const char * text;
    const char * first;
    const char * second;
  };
  // Fields stand in the reverse of the expected order and hold values other than their defaults,
  // so a writer that leaves out defaults still writes both names.
  const Case cases[] = {
      {"Text2 { justification RIGHT string \"a\" }", "string", "justification"},
      {"Text3 { parts ALL string \"a\" }", "string", "parts"},
      {"AsciiText { width 2 string \"a\" }", "string", "width"},
      {"Image { vertAlignment TOP width 3 }", "width", "vertAlignment"},
  };
  for (const Case & c : cases) {
    SoNode * node = readOneNode(std::string("#Inventor V2.1 ascii\n") + c.text);
    ASSERT_NE(node, nullptr) << c.text;
    // A new node has a count of zero, so a matched ref and unref during writing would destroy it
    // without this reference.
    node->ref();
    const std::string written = writeScene(node);
    EXPECT_LT(written.find(c.first), written.find(c.second)) << written;
    node->unref();
  }
}

} // namespace
