/*
 * Checks that field values survive being written as text and read back. A parameterized test makes
 * a field by type name, sets it from text, compares the canonical form it writes, then feeds that
 * form to a second field and compares both value and text. Two further tests compare raw bytes, so
 * that even the last bit of a double or float and the sign of a zero must come back.
 */
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoMFVec3d.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFVec3d.h>

#include "FieldTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <memory>
#include <string>

namespace {

// One case: the field type and the name of its parent type, the text to read, and the canonical
// text expected back. The last two often differ, since several spellings can give the same value.
struct RoundTrip {
  const char * type;
  const char * parent;
  const char * input;
  const char * written;
};

// Lets GoogleTest name a failing case by its type and input text.
void
PrintTo(const RoundTrip & c, std::ostream * os)
{
  *os << c.type << " from \"" << c.input << "\"";
}

class FieldRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// The text written reads back, on a fresh field made by type name, as the
// same value, and writes the same text again.
TEST_P(FieldRoundTrip, WritesAndReadsBackTheSameValue)
{
  const RoundTrip & c = GetParam();
  // Types are looked up by the short names used in files. The parent is checked as well, since
  // SFBitMask derives from SFEnum and not directly from SField.
  const SoType type = SoType::fromName(c.type);
  ASSERT_FALSE(type.isBad());
  EXPECT_EQ(type.getParent().getName(), c.parent);
  EXPECT_TRUE(type.isDerivedFrom(SoField::getClassTypeId()));
  auto field = makeField(c.type);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->getTypeId(), type);

  // This capture stays alive to the end of the test, so an error posted while reading the copy
  // counts as much as one from the first input.
  DebugErrorCapture errors;
  ASSERT_TRUE(field->set(c.input)) << errors.describe();
  const std::string written = textOf(*field);
  EXPECT_EQ(written, c.written);

  auto copy = makeField(c.type);
  ASSERT_TRUE(copy->set(written.c_str())) << errors.describe();
  // The virtual comparison works on fields known only by their base class; the operator must agree
  // with it.
  EXPECT_TRUE(copy->isSame(*field));
  EXPECT_TRUE(*copy == *field);
  EXPECT_EQ(textOf(*copy), written);
  EXPECT_EQ(errors.count(), 0) << errors.describe();
}

// Integers are written in decimal however they were read, and the limits of each type must pass.
// 16777217 is 2 to the power of 24 plus 1, which a float cannot hold, so it is stored and written
// as 16777216. A mask without names is written in hexadecimal, 1 | 4 as 0x5. A name is quoted only
// when it needs to be, as with a space in it, and a trigger has neither input nor output.
INSTANTIATE_TEST_SUITE_P(
    Single, FieldRoundTrip,
    ::testing::Values(RoundTrip{"SFBool", "SField", "1", "TRUE"},
                      RoundTrip{"SFInt32", "SField", "-2147483648", "-2147483648"},
                      RoundTrip{"SFUInt32", "SField", "0xffffffff", "4294967295"},
                      RoundTrip{"SFShort", "SField", "-32768", "-32768"},
                      RoundTrip{"SFUShort", "SField", "65535", "65535"},
                      RoundTrip{"SFFloat", "SField", "0.1", "0.1"},
                      RoundTrip{"SFString", "SField", "\"say \\\"so\\\"\"", "\"say \\\"so\\\"\""},
                      RoundTrip{"SFName", "SField", "camera_1", "camera_1"},
                      RoundTrip{"SFName", "SField", "\"two words\"", "\"two words\""},
                      RoundTrip{"SFEnum", "SField", "3", "3"},
                      RoundTrip{"SFBitMask", "SFEnum", "( 1 | 4 )", "0x5"},
                      RoundTrip{"SFColor", "SField", "1 0.5 0.25", "1 0.5 0.25"},
                      RoundTrip{"SFVec2s", "SField", "-32768 32767", "-32768 32767"},
                      RoundTrip{"SFVec2f", "SField", "0.1 -2.5", "0.1 -2.5"},
                      RoundTrip{"SFVec3f", "SField", "0.33333334 16777217 1e-7", "0.33333334 16777216 1e-07"},
                      RoundTrip{"SFVec3d", "SField", "500000.125 6000000.25 10.5", "500000.125 6000000.25 10.5"},
                      RoundTrip{"SFVec4f", "SField", "1 -2 3.5 0", "1 -2 3.5 0"},
                      RoundTrip{"SFRotation", "SField", "0 0 1 0", "0 0 1 0"},
                      RoundTrip{"SFRotation", "SField", "1 0 0 3.1415927", "1 0 0 3.1415927"},
                      RoundTrip{"SFMatrix", "SField", "1 0 0 0 0 2 0 0 0 0 3 0 5.5 -6 7 1",
                                "1 0 0 0 0 2 0 0 0 0 3 0 5.5 -6 7 1"},
                      RoundTrip{"SFPlane", "SField", "0 -1 0 2.5", "0 -1 0 2.5"},
                      RoundTrip{"SFTime", "SField", "1234567.25", "1234567.25"},
                      RoundTrip{"SFImage", "SField", "2 1 3 0xff0000 0xff", "2 1 3 0xff0000 0xff"},
                      RoundTrip{"SFImage", "SField", "0 0 0", "0 0 0"},
                      RoundTrip{"SFTrigger", "SField", "", ""}));

// A list of one value is written without brackets, an empty one as a pair of brackets, and a comma
// after the last value is accepted but not written. Plain numbers share a line, while names,
// strings, enums and values with several components start a new indented line each. The names x-1
// and [,] come back quoted, and so does the empty one, which would otherwise leave nothing to
// read.
INSTANTIATE_TEST_SUITE_P(
    Multiple, FieldRoundTrip,
    ::testing::Values(RoundTrip{"MFBool", "MField", "[ TRUE, FALSE, 1 ]", "[ TRUE, FALSE, TRUE ]"},
                      RoundTrip{"MFInt32", "MField", "[ -1, 0x10 ]", "[ -1, 16 ]"},
                      RoundTrip{"MFUInt32", "MField", "[ 0, 4294967295 ]", "[ 0, 4294967295 ]"},
                      RoundTrip{"MFShort", "MField", "[ -32768, 2 ]", "[ -32768, 2 ]"},
                      RoundTrip{"MFUShort", "MField", "[ 7, 65535 ]", "[ 7, 65535 ]"},
                      RoundTrip{"MFFloat", "MField", "[ 0.1, 3.4028235e38 ]", "[ 0.1, 3.4028235e+38 ]"},
                      RoundTrip{"MFString", "MField", "[ \"\", \"x\" ]", "[ \"\",\n    \"x\" ]"},
                      RoundTrip{"MFName", "MField", "[ a, \"b c\", x-1, ]", "[ a,\n    \"b c\",\n    \"x-1\" ]"},
                      RoundTrip{"MFName", "MField", "[ \"[,]\", \"\" ]", "[ \"[,]\",\n    \"\" ]"},
                      RoundTrip{"MFEnum", "MField", "[ 1, 2 ]", "[ 1,\n    2 ]"},
                      RoundTrip{"MFBitMask", "MFEnum", "[ 1, ( 2 | 4 ), ( ) ]", "[ 0x1,\n    0x6,\n    0 ]"},
                      RoundTrip{"MFColor", "MField", "[ 1 0 0, 0 0.5 1 ]", "[ 1 0 0,\n    0 0.5 1 ]"},
                      RoundTrip{"MFVec2f", "MField", "[ 1 2, 3 4 ]", "[ 1 2,\n    3 4 ]"},
                      RoundTrip{"MFVec3f", "MField", "[ 1 2 3, 4 5 6, ]", "[ 1 2 3,\n    4 5 6 ]"},
                      RoundTrip{"MFVec3f", "MField", "[ ]", "[ ]"},
                      RoundTrip{"MFVec3f", "MField", "0.1 0.2 0.3", "0.1 0.2 0.3"},
                      RoundTrip{"MFVec3d", "MField", "[ 6000000.25 500000.125 0.1, -5999999.75 1e-9 2 ]",
                                "[ 6000000.25 500000.125 0.1,\n    -5999999.75 1e-09 2 ]"},
                      RoundTrip{"MFVec4f", "MField", "1 2 3 4", "1 2 3 4"},
                      RoundTrip{"MFRotation", "MField", "[ 0 0 1 0, 0 1 0 3.1415927 ]",
                                "[ 0 0 1 0,\n    0 1 0 3.1415927 ]"},
                      RoundTrip{"MFTime", "MField", "[ 0, 1.5, -2.000001 ]", "[ 0, 1.5, -2.000001 ]"},
                      RoundTrip{"MFMatrix", "MField",
                                "[ 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1, 2 0 0 0 0 2 0 0 0 0 2 0 1 2 3 1 ]",
                                "[ 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1,\n    2 0 0 0 0 2 0 0 0 0 2 0 1 2 3 1 ]"},
                      RoundTrip{"MFPlane", "MField", "[ 1 0 0 1, 0 0 -1 -2 ]", "[ 1 0 0 1,\n    0 0 -1 -2 ]"}));

// Doubles keep their precision all the way: geographic coordinates of
// several million metres with centimetre parts survive writing and reading.
TEST(FieldRoundTripPrecision, DoubleVectorsReadBackBitExact)
{
  // Beside the coordinates come the harder doubles: one third, which has no short decimal form,
  // the smallest normal value and the largest negative one.
  const SbVec3d values[] = {SbVec3d(500000.125, 6000000.25, 10.5), SbVec3d(6000000.123456789, -5999999.987654321, 0.1),
                            SbVec3d(1.0 / 3.0, DBL_MIN, -DBL_MAX)};
  SoSFVec3d single;
  SoMFVec3d list;
  list.setValues(0, 3, values);
  // Each vector is also tried alone, so a failure shows whether single values or lists lose
  // precision.
  for (const SbVec3d & value : values) {
    single.setValue(value);
    SoSFVec3d copy;
    ASSERT_TRUE(copy.set(textOf(single).c_str())) << textOf(single);
    // Comparing bytes is stricter than comparing values, as == would let a zero of the wrong sign
    // pass.
    EXPECT_EQ(std::memcmp(copy.getValue().getValue(), value.getValue(), sizeof(double) * 3), 0) << textOf(single);
  }
  SoMFVec3d copy;
  ASSERT_TRUE(copy.set(textOf(list).c_str())) << textOf(list);
  ASSERT_EQ(copy.getNum(), 3);
  // The list stores its vectors side by side, so one comparison from the first element covers all
  // three.
  EXPECT_EQ(std::memcmp(copy.getValues(0), list.getValues(0), sizeof(SbVec3d) * 3), 0) << textOf(list);
}

TEST(FieldRoundTripPrecision, AwkwardFloatsReadBackBitExact)
{
  // The set includes the smallest normal float, both ends of the range and a negative zero.
  // 6000000.25f is already rounded to 6000000 before the field sees it, so it tests a large value
  // and not its fraction.
  const float awkward[][3] = {
      {0.1f, 1.0f / 3.0f, 6000000.25f}, {FLT_MIN, FLT_MAX, -FLT_MAX}, {1e-7f, 123456.789f, -0.0f}};
  SoMFVec3f list;
  list.setValues(0, 3, awkward);
  SoMFVec3f copy;
  ASSERT_TRUE(copy.set(textOf(list).c_str())) << textOf(list);
  ASSERT_EQ(copy.getNum(), 3);
  // Only a byte comparison can tell -0.0f from 0.0f; the index names the vector that failed.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(std::memcmp(copy[i].getValue(), awkward[i], sizeof(float) * 3), 0) << i;
}

} // namespace
