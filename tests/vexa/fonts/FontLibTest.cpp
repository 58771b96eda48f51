/*
 * Checks how font names are resolved to font files and how the opened faces are shared, measured
 * and freed. A table of names runs through getFontInfo, which must deliver a readable file in the
 * requested style even for families that are not installed. The other tests compare Face pointers,
 * since names that lead to one file must give the same face. Expected family names require the
 * DejaVu fonts to be installed.
 */
#include <Inventor/misc/SoFontLib.h>

#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct NameCase {
  const char * name;
  // NULL where the family depends on the fonts installed besides DejaVu.
  const char * family;
  bool bold;
  bool italic;
};

// Lets a failed case be shown by its name. The quotes keep the empty name visible.
std::ostream &
operator<<(std::ostream & out, const NameCase & c)
{
  return out << '"' << c.name << '"';
}

// Names give the style after a colon, after a hyphen or as trailing words. An unknown family keeps
// its style: "NoSuchFont-Bold" becomes DejaVu Sans in bold.
const NameCase NAME_CASES[] = {
    {"defaultFont", "DejaVu Sans", false, false},
    {"", "DejaVu Sans", false, false},
    {"DejaVu Sans Mono", "DejaVu Sans Mono", false, false},
    {"DejaVu Serif:Italic", "DejaVu Serif", false, true},
    {"DejaVu Sans Mono:Bold", "DejaVu Sans Mono", true, false},
    {"DejaVu Sans Bold Italic", "DejaVu Sans", true, true},
    {"DejaVu Sans-BoldOblique", "DejaVu Sans", true, true},
    {"DejaVu Serif-Bold", "DejaVu Serif", true, false},
    {"Verdana", nullptr, false, false},
    {"Times-Roman", nullptr, false, false},
    {"Times New Roman", nullptr, false, false},
    {"Courier", nullptr, false, false},
    {"Arial:Bold", nullptr, true, false},
    {"Helvetica-Bold", nullptr, true, false},
    {"Helvetica-BoldOblique", nullptr, true, true},
    {"No Such Font", "DejaVu Sans", false, false},
    {"NoSuchFont-Bold", "DejaVu Sans", true, false},
    {"No Such Font Italic", "DejaVu Sans", false, true},
    {"NoSuchFont:Bold:Italic", "DejaVu Sans", true, true},
};

class FontNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(FontNames, FindAnExistingFileInTheRequestedStyle)
{
  const NameCase & c = GetParam();
  DebugErrorCapture messages;
  SoFontLib::FontInfo info;
  ASSERT_TRUE(SoFontLib::getFontInfo(c.name, info)) << messages.describe();
  // Falling back to another family is silent, so "No Such Font" must not leave a message either.
  EXPECT_EQ(messages.count(), 0) << messages.describe();

  FILE * file = std::fopen(info.fileName.getString(), "rb");
  EXPECT_NE(file, nullptr) << info.fileName.getString();
  if (file) std::fclose(file);
  if (c.family) {
    EXPECT_STREQ(info.familyName.getString(), c.family);
  }
  EXPECT_EQ(bool(info.bold), c.bold) << info.styleName.getString();
  EXPECT_EQ(bool(info.italic), c.italic) << info.styleName.getString();
}

INSTANTIATE_TEST_SUITE_P(Table, FontNames, ::testing::ValuesIn(NAME_CASES));

TEST(FontLib, NamesOfOneFileShareOneFace)
{
  SoFontLib::Face * face = SoFontLib::getFace("defaultFont");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(SoFontLib::getFace("defaultFont"), face);
  EXPECT_EQ(SoFontLib::getFace("DejaVu Sans"), face);
  // An unknown family falls back to the default font and shares its face, whereas another style of
  // the same family has a face of its own.
  EXPECT_EQ(SoFontLib::getFace("Unknown Family"), face);
  EXPECT_NE(SoFontLib::getFace("DejaVu Sans:Bold"), face);
}

TEST(FontLib, UnknownStyleWordIsReportedAndIgnored)
{
  DebugErrorCapture messages;
  SoFontLib::FontInfo info;
  ASSERT_TRUE(SoFontLib::getFontInfo("DejaVu Serif:Wobbly:Bold", info));
  EXPECT_STREQ(info.familyName.getString(), "DejaVu Serif");
  // The words after the unknown one still count, so "Bold" takes effect although "Wobbly" comes
  // before it.
  EXPECT_TRUE(info.bold);
  ASSERT_EQ(messages.count(), 1) << messages.describe();
  EXPECT_EQ(messages.messages()[0].severity, SoDebugError::WARNING);
  EXPECT_EQ(messages.messages()[0].source, "SoFontLib::getFace");
  EXPECT_NE(messages.messages()[0].text.find("\"Wobbly\""), std::string::npos) << messages.describe();
}

TEST(FontLib, CleanupFreesFacesAndTheNextUseStartsOver)
{
  SoFontLib::FontInfo before;
  ASSERT_TRUE(SoFontLib::getFontInfo("DejaVu Sans Mono", before));
  SoFontLib::cleanup();
  // The second call finds nothing left to free and must do no harm.
  SoFontLib::cleanup();
  SoFontLib::FontInfo after;
  ASSERT_TRUE(SoFontLib::getFontInfo("DejaVu Sans Mono", after));
  // The file names are compared rather than faces, since a Face pointer from before the cleanup
  // would no longer be valid.
  EXPECT_EQ(after.fileName, before.fileName);
  SoFontLib::Face * face = SoFontLib::getFace("DejaVu Sans Mono");
  // Index 0 stands for the missing glyph, so any other index shows that the reopened face maps
  // characters again.
  EXPECT_NE(SoFontLib::getGlyphIndex(face, 'A'), 0u);
}

TEST(FontLib, FaceMetricsAreDesignUnitsOfTheEm)
{
  SoFontLib::Face * face = SoFontLib::getFace("defaultFont");
  ASSERT_NE(face, nullptr);
  float ascent = 0, descent = 0, lineHeight = 0;
  SoFontLib::getFaceMetrics(face, ascent, descent, lineHeight);
  // The values are fractions of the font size, so an ascent of 0.9 means 14.4 pixels at size 16.
  // The descent is counted downwards and is positive.
  EXPECT_GT(ascent, 0.5f);
  EXPECT_LT(ascent, 1.5f);
  EXPECT_GT(descent, 0.0f);
  EXPECT_LT(descent, 0.5f);
  EXPECT_GE(lineHeight, ascent + descent - 1e-6f);

  // The three variables still hold the values of the default font, so the zeros below must have
  // been written by this call.
  SoFontLib::getFaceMetrics(nullptr, ascent, descent, lineHeight);
  EXPECT_EQ(ascent, 0.0f);
  EXPECT_EQ(descent, 0.0f);
  EXPECT_EQ(lineHeight, 0.0f);
}

} // namespace
