/*
 * Checks the basic operations of SbString, SbName and SbPList on small fixed values.
 */
#include <Inventor/SbName.h>
#include <Inventor/SbPList.h>
#include <Inventor/SbString.h>

#include <gtest/gtest.h>

TEST(SbString, SubstringsAndFormatting)
{
  SbString s("Separator");
  EXPECT_EQ(s.getLength(), 9);
  // Both ends are included, so 0 to 2 is three characters.
  EXPECT_EQ(s.getSubString(0, 2), "Sep");
  EXPECT_EQ(s.getSubString(3), "arator");
  EXPECT_EQ(s.find("ar"), 3);
  EXPECT_EQ(s.find("xyz"), -1);
  s.deleteSubString(0, 2);
  EXPECT_EQ(s, "arator");
  SbString f;
  f.sprintf("%s=%d", "n", 42);
  EXPECT_EQ(f, "n=42");
  EXPECT_EQ(SbString(nullptr), "");
  EXPECT_EQ(SbString(-7), "-7");
}

TEST(SbName, EqualTextsShareOnePointer)
{
  const SbName a("Cube");
  const SbString text("Cu");
  const SbName b(text + "be");
  // Compares the addresses, not the characters: the name built from "Cu" and "be" must find the
  // entry made for "Cube".
  EXPECT_EQ(a.getString(), b.getString());
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == "Cube");
  EXPECT_FALSE(a == "Cone");
  EXPECT_TRUE(!SbName(""));
  EXPECT_EQ(SbName("").getString(), SbName::empty().getString());
  EXPECT_FALSE(SbName::isBaseNameStartChar('1'));
  EXPECT_TRUE(SbName::isBaseNameStartChar('_'));
  EXPECT_FALSE(SbName::isBaseNameChar('.'));
}

TEST(SbPList, SetGrowsAndRemoveFastMovesLast)
{
  SbPList l;
  int a = 0, b = 0, c = 0;
  l.set(2, &c);
  ASSERT_EQ(l.getLength(), 3);
  EXPECT_EQ(l[0], nullptr);
  l.set(0, &a);
  l.set(1, &b);
  // The last item, &c, moves into the freed slot, so &b keeps index 1 and nothing is shifted down.
  l.removeFast(0);
  EXPECT_EQ(l.getLength(), 2);
  EXPECT_EQ(l[0], &c);
  EXPECT_EQ(l.find(&b), 1);
  l.truncate(0);
  EXPECT_EQ(l.getLength(), 0);
}
