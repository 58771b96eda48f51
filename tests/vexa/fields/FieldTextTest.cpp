/*
 * Checks the text form of fields: what is accepted, how it is written back, and that a failed read
 * leaves the old value. Tables of cases run through two parameterised suites, one for good input
 * and one for bad, with fields made from type names. Single tests cover exact floats, enums,
 * access to one list value and rotations. The common pattern is to set a field from text, write
 * it, and read that text into a second field. DebugErrorCapture objects count the messages posted
 * during their lifetime.
 */
#include <Inventor/fields/SoMFEnum.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>

#include "FieldTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// input is what a file might hold, written the one form the field gives back; the two differ where
// reading is looser than writing.
struct TextCase {
  const char * type;
  const char * input;
  const char * written;
};

class FieldText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FieldText, ReadsWritesAndReadsBack)
{
  const TextCase & c = GetParam();
  auto field = makeField(c.type);
  ASSERT_NE(field, nullptr);
  DebugErrorCapture errors;
  ASSERT_TRUE(field->set(c.input));
  EXPECT_EQ(textOf(*field), c.written);
  // Reading text marks the field as set, even when the input is empty, as for the trigger.
  EXPECT_FALSE(field->isDefault());

  auto copy = makeField(c.type);
  // The written form must itself be valid input and give an equal value, with no message posted on
  // the way.
  ASSERT_TRUE(copy->set(textOf(*field).c_str()));
  EXPECT_TRUE(copy->isSame(*field));
  EXPECT_EQ(errors.count(), 0);
}

// The table pins down the layout: 0x10 comes back as 16, a bare word gains quotes, a trailing
// comma goes, and one value needs no brackets. A float list breaks its line after four values, a
// string list after each.
INSTANTIATE_TEST_SUITE_P(
    Values, FieldText,
    ::testing::Values(TextCase{"SFFloat", "1.5", "1.5"}, TextCase{"SFFloat", "  -0.25  ", "-0.25"},
                      TextCase{"SFFloat", "3", "3"}, TextCase{"SFInt32", "-42", "-42"},
                      TextCase{"SFInt32", "0x10", "16"}, TextCase{"SFBool", "TRUE", "TRUE"},
                      TextCase{"SFBool", "FALSE", "FALSE"}, TextCase{"SFBool", "1", "TRUE"},
                      TextCase{"SFBool", "0", "FALSE"}, TextCase{"SFString", "\"two words\"", "\"two words\""},
                      TextCase{"SFString", "word", "\"word\""},
                      TextCase{"SFString", "\"say \\\"hi\\\"\"", "\"say \\\"hi\\\"\""},
                      TextCase{"MFFloat", "[ 1, 2.5, 3 ]", "[ 1, 2.5, 3 ]"}, TextCase{"MFFloat", "7", "7"},
                      TextCase{"MFFloat", "[]", "[ ]"}, TextCase{"MFFloat", "[ 1, 2, ]", "[ 1, 2 ]"},
                      TextCase{"MFFloat", "[1,2,3,4,5]", "[ 1, 2, 3, 4,\n    5 ]"},
                      TextCase{"MFInt32", "[1,-2,3]", "[ 1, -2, 3 ]"},
                      TextCase{"MFString", "[ \"a\", \"b c\" ]", "[ \"a\",\n    \"b c\" ]"},
                      TextCase{"SFTrigger", "", ""}));

// good is set first, so that there is a value to keep; bad must then be refused.
struct BadCase {
  const char * type;
  const char * good;
  const char * bad;
};

class BadFieldText : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadFieldText, KeepsTheValueAndPostsOneFieldError)
{
  const BadCase & c = GetParam();
  auto field = makeField(c.type);
  ASSERT_TRUE(field->set(c.good));
  // Taken as written text rather than from good, so the comparison does not depend on how good was
  // spelled.
  const std::string before = textOf(*field);
  DebugErrorCapture errors;
  EXPECT_FALSE(field->set(c.bad));
  EXPECT_EQ(textOf(*field), before);
  // The input may name a lexical fault of its own (a number out of range,
  // an open quote); the field adds one message naming its type.
  int fieldMessages = 0;
  for (const auto & message : errors.messages())
    if (message.source == "SoField::set") ++fieldMessages;
  EXPECT_EQ(fieldMessages, 1);
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 0);
}

// Among the faults are leftover text after a full value (1 2), a number too large for 32 bits, and
// lists that fail after their first value. In those the 1 already read must not replace 4, 5, 6.
INSTANTIATE_TEST_SUITE_P(Values, BadFieldText,
                         ::testing::Values(BadCase{"SFFloat", "2", "abc"}, BadCase{"SFFloat", "2", "1 2"},
                                           BadCase{"SFFloat", "2", ""}, BadCase{"SFInt32", "5", "1.5"},
                                           BadCase{"SFInt32", "5", "99999999999"},
                                           BadCase{"SFBool", "TRUE", "maybe"}, BadCase{"SFBool", "TRUE", "2"},
                                           BadCase{"SFString", "\"x\"", "\"unterminated"},
                                           BadCase{"MFFloat", "[ 4, 5, 6 ]", "[ 1, x ]"},
                                           BadCase{"MFFloat", "[ 4, 5, 6 ]", "[ 1, 2"},
                                           BadCase{"MFFloat", "[ 4, 5, 6 ]", "[ 1 x ]"},
                                           BadCase{"MFInt32", "[ 1 ]", "]"}));

TEST(FieldText, FloatsReadBackBitExact)
{
  // 0.1f and 1/3 have no short exact decimal form, so too few digits would show. FLT_MAX is the
  // upper limit, where rounding the text upwards could leave the float range.
  const float values[] = {0.1f, 1.0f / 3.0f, FLT_MIN, FLT_MAX, -FLT_MAX, 6000000.25f, 1e-7f, 123456.789f};
  for (const float value : values) {
    SoSFFloat field, copy;
    field.setValue(value);
    ASSERT_TRUE(copy.set(textOf(field).c_str())) << textOf(field);
    const float read = copy.getValue();
    // Compares the bytes, which is stricter than ==: that would take 0 and -0 for equal.
    EXPECT_EQ(std::memcmp(&read, &value, sizeof(float)), 0) << textOf(field);
  }
}

TEST(FieldText, EnumsByNameOrInteger)
{
  // The values have a gap, so position and value differ: ITALIC is third in the table but stands
  // for 5.
  const int values[] = {0, 1, 5};
  const SbName names[] = {"PLAIN", "BOLD", "ITALIC"};
  SoSFEnum single;
  single.setEnums(3, values, names);
  EXPECT_TRUE(single.set("ITALIC"));
  EXPECT_EQ(single.getValue(), 5);
  EXPECT_EQ(textOf(single), "ITALIC");
  // An integer is accepted for any value, and one without a name is
  // written as its integer.
  EXPECT_TRUE(single.set("7"));
  EXPECT_EQ(single.getValue(), 7);
  EXPECT_EQ(textOf(single), "7");
  EXPECT_TRUE(single.set("1"));
  EXPECT_EQ(textOf(single), "BOLD");
  {
    DebugErrorCapture errors;
    EXPECT_FALSE(single.set("UNDERLINE"));
    EXPECT_EQ(single.getValue(), 1);
    single.setValue(SbName("STRIKE"));
    EXPECT_EQ(single.getValue(), 1);
    // One error from the text and one from setValue with an unknown name; both left the value at
    // 1.
    EXPECT_EQ(errors.count(SoDebugError::ERROR), 2);
  }
  single.setValue(SbName("PLAIN"));
  EXPECT_EQ(single.getValue(), 0);

  SoMFEnum multiple;
  multiple.setEnums(3, values, names);
  EXPECT_TRUE(multiple.set("[ BOLD, 5, 9 ]"));
  // Names and integers may be mixed on input. On output 5 becomes ITALIC, and 9 stays a number as
  // no name has it.
  EXPECT_EQ(textOf(multiple), "[ BOLD,\n    ITALIC,\n    9 ]");
  // Index 3 is one past the end of the three values, so the list grows by one.
  multiple.set1Value(3, SbName("PLAIN"));
  EXPECT_EQ(multiple[3], 0);

  // Without a table every integer is fine, and no name is.
  SoSFEnum bare;
  EXPECT_TRUE(bare.set("3"));
  DebugErrorCapture errors;
  EXPECT_FALSE(bare.set("BOLD"));
}

TEST(FieldText, Set1AndGet1WorkOnOneValue)
{
  SoMFFloat field;
  field.setValues(0, 2, std::array<float, 2>{1, 2}.data());
  // Setting index 3 of a two-value list extends it to four; the skipped index 2 reads as 0.
  EXPECT_TRUE(field.set1(3, "4.5"));
  EXPECT_EQ(field.getNum(), 4);
  EXPECT_EQ(field[2], 0.0f);
  EXPECT_EQ(field[3], 4.5f);
  SbString text;
  field.get1(3, text);
  EXPECT_EQ(text, "4.5");
  DebugErrorCapture errors;
  // Text that cannot be read must not grow the list, although index 6 is past the end.
  EXPECT_FALSE(field.set1(6, "nope"));
  EXPECT_EQ(field.getNum(), 4);
  EXPECT_FALSE(field.set1(1, "nope"));
  EXPECT_EQ(field[1], 2.0f);
  EXPECT_FALSE(field.set1(-1, "1"));
  field.get1(9, text);
  EXPECT_EQ(text, "");
  // The four errors are set1 at 6, 1 and -1, and get1 at 9, which also empties the text left from
  // before.
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 4);
}

} // namespace

namespace {

// A rotation written, read and written again gives the same text, also
// when its axis and angle in single precision do not carry its quaternion.
TEST(RotationText, WritingIsStableAcrossRoundTrips)
{
  // Hand-picked cases: axes that are not of unit length, a zero angle, an angle near half a turn
  // and one near a full turn.
  std::vector<std::string> inputs = {"0 1 103. 4", "0 1 0 0", "1 1 1 2", "0.3 -7 1e-3 3.14159265", "-1 0 0 6.2"};
  // The seed is fixed, so a failing input turns up again on the next run.
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // The shift keeps the upper 24 bits, which a float holds exactly. Dividing by 2^24 gives 0 up
    // to but not including 1, then scaling gives -1 up to but not including 1.
    return float(seed >> 8) / float(1u << 24) * 2.0f - 1.0f;
  };
  // The axis parts get very different scales, up to 50, 1 and 300, and the angle reaches 7, beyond
  // a full turn of about 6.28.
  for (int i = 0; i < 2000; ++i)
    inputs.push_back(std::to_string(next() * 50) + " " + std::to_string(next()) + " " + std::to_string(next() * 300) +
                     " " + std::to_string(next() * 7));
  for (const char * type : {"SFRotation", "MFRotation"}) {
    for (const std::string & input : inputs) {
      auto first = makeField(type);
      ASSERT_TRUE(first->set(input.c_str())) << input;
      const std::string written = textOf(*first);
      auto second = makeField(type);
      ASSERT_TRUE(second->set(written.c_str())) << written;
      // The first written text is the reference, not the input, since the field may write the same
      // rotation with another axis length or angle.
      EXPECT_EQ(textOf(*second), written) << type << " from " << input;
    }
  }
}

} // namespace
