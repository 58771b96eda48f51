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

// Each node of the family: field values in a file, with Open Inventor's
// field and enum names, and the defaults a fresh node holds.
struct FileCase {
  const char * typeName;
  const char * fields;
  const char * defaults;
};

const FileCase fileCases[] = {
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

// The node that text holds, read with SoDB::readAll; unreferenced.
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

TEST(TextNodeFiles, NodesReadAndWriteWithTheirFieldsDefaultsAndEnums)
{
  DebugErrorCapture errors;  // reading an image file name posts nothing
  for (const FileCase & c : fileCases) {
    const std::string context = std::string(c.typeName) + " { " + c.fields + " }";
    const SoType type = SoType::fromName(c.typeName);
    ASSERT_FALSE(type.isBad()) << c.typeName;
    EXPECT_EQ(SoType::fromName((std::string("So") + c.typeName).c_str()), type);
    EXPECT_EQ(type.getParent(), SoShape::getClassTypeId()) << c.typeName;

    SoNode * fresh = static_cast<SoNode *>(type.createInstance());
    fresh->ref();
    SoNode * defaults = readOne(std::string("#Inventor V2.1 ascii\n") + c.typeName + " { " + c.defaults + " }");
    ASSERT_NE(defaults, nullptr) << c.defaults;
    defaults->ref();
    expectSameFields(fresh, defaults, std::string(c.typeName) + " defaults");
    const std::string freshText = writeScene(fresh);
    EXPECT_NE(freshText.find(std::string(c.typeName) + " {\n}"), std::string::npos) << freshText;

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

    again->unref();
    read->unref();
    defaults->unref();
    fresh->unref();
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
  const Case cases[] = {
      {"Text2 { justification RIGHT string \"a\" }", "string", "justification"},
      {"Text3 { parts ALL string \"a\" }", "string", "parts"},
      {"AsciiText { width 2 string \"a\" }", "string", "width"},
      {"Image { vertAlignment TOP width 3 }", "width", "vertAlignment"},
  };
  for (const Case & c : cases) {
    SoNode * node = readOne(std::string("#Inventor V2.1 ascii\n") + c.text);
    ASSERT_NE(node, nullptr) << c.text;
    node->ref();
    const std::string written = writeScene(node);
    EXPECT_LT(written.find(c.first), written.find(c.second)) << written;
    node->unref();
  }
}

} // namespace
