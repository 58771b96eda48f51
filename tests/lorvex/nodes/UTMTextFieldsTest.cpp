// The "easting", "northing" and "elevation" texts of UTMCamera and
// UTMPosition, which set the components of "utmposition".

#include <lorvex/Lorvex.h>
#include <lorvex/nodes/UTMCamera.h>
#include <lorvex/nodes/UTMPosition.h>

#include <Inventor/fields/SoSFString.h>

#include "support/CommaLocale.h"
#include "support/TestNodes.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The node type is a parameter, so UTMCamera and UTMPosition go through the same checks. It has to
// offer "utmposition" and the three text fields.
template <class Node>
class UTMTextFieldsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Both calls come before any node is created, because the tests use Lorvex nodes as well as
    // the recording parent.
    Lorvex::init();
    initTestNodes();
  }

  // Sets each text in turn on a node at (1, 2, 3) below a recording
  // parent, and checks the one component it names, the others, and that
  // the parent heard the text's change and nothing else.
  void expectTextsSetTheirComponent()
  {
    struct Case {
      const char * field;
      const char * text;
      int component;
      double value;
    };
    // Text is read as far as it makes a number: "12abc" gives 12, and a leading space or an
    // exponent is accepted. "abc" gives 0, which replaces the old elevation 3 and does not leave
    // it standing. The last easting has more digits than a float can hold.
    const Case cases[] = {
        {"easting", "500000.5", 0, 500000.5},   {"northing", "6000000.25", 1, 6000000.25},
        {"elevation", "-12.125", 2, -12.125},   {"easting", "12abc", 0, 12.0},
        {"elevation", "abc", 2, 0.0},           {"northing", " 1e3", 1, 1000.0},
        {"easting", "6000000.123456789", 0, 6000000.123456789},
    };
    for (const Case & c : cases) {
      RecordingGroup * parent = new RecordingGroup;
      parent->ref();
      Node * node = new Node;
      node->utmposition.setValue(1.0, 2.0, 3.0);
      parent->addChild(node);
      // Adding the node may itself notify the parent, so the record is emptied just before the
      // text is set.
      parent->heard.clear();

      // getField returns null for a name the node does not have.
      SoSFString * text = static_cast<SoSFString *>(node->getField(c.field));
      ASSERT_NE(text, nullptr) << c.field;
      text->setValue(c.text);

      SbVec3d expected(1.0, 2.0, 3.0);
      expected[c.component] = c.value;
      EXPECT_EQ(node->utmposition.getValue(), expected) << c.field << " \"" << c.text << "\"";
      // Setting the text also changes "utmposition". One entry means that this second change is
      // not announced separately.
      ASSERT_EQ(parent->heard.size(), 1u) << c.field << " \"" << c.text << "\"";
      EXPECT_EQ(parent->heard[0], text);
      parent->unref();
    }
  }
};

// These are the node classes the typed tests below are run for.
typedef ::testing::Types<UTMCamera, UTMPosition> UTMNodes;
TYPED_TEST_SUITE(UTMTextFieldsTest, UTMNodes);

TYPED_TEST(UTMTextFieldsTest, EachTextSetsItsComponentAsAtofReadsIt)
{
  // The base class depends on the type parameter, so its method is found only through "this".
  this->expectTextsSetTheirComponent();
}

// A decimal comma locale would make atof stop at the point.
TYPED_TEST(UTMTextFieldsTest, TextsReadAPointUnderACommaLocale)
{
  // The object has to exist before the texts are set and stays in scope for the whole check. Under
  // such a locale a plain atof would read "500000.5" as 500000.
  CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  this->expectTextsSetTheirComponent();
}

TYPED_TEST(UTMTextFieldsTest, SettingThePositionLeavesTheTexts)
{
  TypeParam * node = new TypeParam;
  node->ref();
  // The texts act in one direction. This sets x to 10.5, and the next line overwrites x without
  // touching the text, so text and position may disagree afterwards. The two texts not set keep
  // their default "0.0".
  node->easting = "10.5";
  node->utmposition.setValue(500000.0, 6000000.0, 7.0);
  EXPECT_EQ(node->easting.getValue(), "10.5");
  EXPECT_EQ(node->northing.getValue(), "0.0");
  EXPECT_EQ(node->elevation.getValue(), "0.0");
  node->unref();
}

TYPED_TEST(UTMTextFieldsTest, TextsReadFromAFileSetThePosition)
{
  // The name is taken from the type system, so the scene text uses the name under which the class
  // is registered.
  const std::string type = TypeParam::getClassTypeId().getName().getString();
  SoNode * node = readOneNode(type + " { easting \"500000.5\" northing \"6000000.25\" elevation \"12abc\" }");
  ASSERT_NE(node, nullptr);
  node->ref();
  EXPECT_EQ(static_cast<TypeParam *>(node)->utmposition.getValue(), SbVec3d(500000.5, 6000000.25, 12.0));
  node->unref();
}

// Positions at UTM magnitudes must come back to the last bit.
TYPED_TEST(UTMTextFieldsTest, WrittenPositionsReadBackExactly)
{
  // Values such as 10.1 and 1/3 have no exact binary form and may need 17 significant digits to
  // read back unchanged. 9999999.999999998 lies just below ten million and would become 10000000
  // with fewer digits.
  const SbVec3d values[] = {SbVec3d(6000000.25, 500000.125, 10.1), SbVec3d(500000.3, 6000000.7, -1234.56789),
                            SbVec3d(1.0 / 3.0, 9999999.999999998, 1e-9)};
  for (const SbVec3d & value : values) {
    TypeParam * node = new TypeParam;
    node->ref();
    node->utmposition.setValue(value);
    const std::string text = writeScene(node);
    SoNode * read = readOneNode(text);
    ASSERT_NE(read, nullptr) << text;
    read->ref();
    const SbVec3d back = static_cast<TypeParam *>(read)->utmposition.getValue();
    // Comparing the bytes demands the same bits in all three components, with no tolerance.
    EXPECT_EQ(std::memcmp(back.getValue(), value.getValue(), sizeof(double) * 3), 0) << text;
    read->unref();
    node->unref();
  }
}

} // namespace
