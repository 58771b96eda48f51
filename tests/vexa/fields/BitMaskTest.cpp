/*
 * Checks how a bit mask field parses text into an integer and turns the integer back into text,
 * for single masks and for lists of them. Most tests register part names on a fresh field, set it
 * from text or an integer, then compare both the stored value and the written form. A
 * DebugErrorCapture alive around the parsing shows whether an error was posted, since a refused
 * text must also leave the earlier value in place.
 */
#include <Inventor/fields/SoMFBitMask.h>
#include <Inventor/fields/SoSFBitMask.h>

#include "FieldTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum Part { NONE = 0, SIDES = 1, TOP = 2, BOTTOM = 4, ALL = 7 };

// Names are registered in this order, so ALL is written as its bits.
template <class Field>
void
nameParts(Field & field)
{
  // ALL is 1 | 2 | 4 = 7 and comes last. By then SIDES, TOP and BOTTOM have already covered its
  // bits, so the name ALL is accepted on input but does not appear in the output.
  const int values[] = {NONE, SIDES, TOP, BOTTOM, ALL};
  const SbName names[] = {"NONE", "SIDES", "TOP", "BOTTOM", "ALL"};
  field.setEnums(5, values, names);
}

TEST(BitMask, ReadsNamesAndIntegersAndWritesNamesFirst)
{
  // Bits that no name covers are gathered into one hexadecimal term: for 2 | 64 | 256, TOP takes
  // the 2 and the remaining 320 is written as 0x140. A single term is written without parentheses,
  // and zero uses the name registered for 0.
  const struct {
    const char * input;
    int value;
    const char * written;
  } cases[] = {
      {"TOP", TOP, "TOP"},
      {"( SIDES | BOTTOM )", SIDES | BOTTOM, "( SIDES | BOTTOM )"},
      {"(SIDES|TOP|BOTTOM)", ALL, "( SIDES | TOP | BOTTOM )"},
      {"ALL", ALL, "( SIDES | TOP | BOTTOM )"},
      {"( TOP | TOP )", TOP, "TOP"},
      {"( TOP | 64 | 0x100 )", TOP | 64 | 256, "( TOP | 0x140 )"},
      {"( 3 )", SIDES | TOP, "( SIDES | TOP )"},
      {"96", 96, "0x60"},
      {"0x80000000", static_cast<int>(0x80000000u), "0x80000000"},
      {"( )", NONE, "NONE"},
      {"NONE", NONE, "NONE"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.input);
    SoSFBitMask mask;
    nameParts(mask);
    DebugErrorCapture errors;
    ASSERT_TRUE(mask.set(c.input));
    EXPECT_EQ(mask.getValue(), c.value);
    EXPECT_EQ(textOf(mask), c.written);
    // The written form must be valid input too, so it is parsed by a second field with the same
    // names.
    SoSFBitMask copy;
    nameParts(copy);
    ASSERT_TRUE(copy.set(textOf(mask).c_str()));
    EXPECT_EQ(copy.getValue(), c.value);
    EXPECT_EQ(errors.count(), 0) << errors.describe();
  }
}

TEST(BitMask, AMaskWithoutNamesIsWrittenAsItsBits)
{
  SoSFBitMask mask;
  EXPECT_EQ(textOf(mask), "0");
  mask.setValue(SIDES | BOTTOM);
  EXPECT_EQ(textOf(mask), "0x5");
  DebugErrorCapture errors;
  EXPECT_FALSE(mask.set("SIDES"));
  EXPECT_EQ(mask.getValue(), SIDES | BOTTOM);
}

TEST(BitMask, ANameOrderedFirstCoversItsBits)
{
  SoSFBitMask mask;
  const int values[] = {ALL, TOP};
  const SbName names[] = {"ALL", "TOP"};
  mask.setEnums(2, values, names);
  // The value is 15: ALL comes first and takes 7, which leaves 8. For TOP | 8 = 10 the bits of ALL
  // are not all set, so ALL is passed over and TOP is used.
  mask.setValue(ALL | 8);
  EXPECT_EQ(textOf(mask), "( ALL | 0x8 )");
  mask.setValue(TOP | 8);
  EXPECT_EQ(textOf(mask), "( TOP | 0x8 )");
}

TEST(BitMask, BadTextKeepsTheMask)
{
  const char * bad[] = {"( TOP | SHINY )", "( TOP BOTTOM )", "( TOP |", "( TOP", "TOP | BOTTOM", "|", "-1", "( | )"};
  for (const char * text : bad) {
    SCOPED_TRACE(text);
    SoSFBitMask mask;
    nameParts(mask);
    // A nonzero start value makes the difference visible between a mask that was kept and one that
    // was cleared or half parsed.
    mask.setValue(BOTTOM);
    DebugErrorCapture errors;
    EXPECT_FALSE(mask.set(text));
    EXPECT_EQ(mask.getValue(), BOTTOM);
    EXPECT_TRUE(errors.contains("SoField::set")) << errors.describe();
  }
}

TEST(BitMask, ListsShareTheTextOfSingleMasks)
{
  SoMFBitMask masks;
  nameParts(masks);
  ASSERT_TRUE(masks.set("[ TOP, ( SIDES | BOTTOM ), 8, ALL ]"));
  ASSERT_EQ(masks.getNum(), 4);
  EXPECT_EQ(masks[1], SIDES | BOTTOM);
  EXPECT_EQ(masks[2], 8);
  EXPECT_EQ(textOf(masks), "[ TOP,\n    ( SIDES | BOTTOM ),\n    0x8,\n    ( SIDES | TOP | BOTTOM ) ]");
  // Writing at index 5 of a list of four grows it to six, and the skipped index 4 reads as 0.
  masks.set1Value(5, SbName("TOP"));
  EXPECT_EQ(masks[4], NONE);
  EXPECT_EQ(masks[5], TOP);
}

} // namespace
