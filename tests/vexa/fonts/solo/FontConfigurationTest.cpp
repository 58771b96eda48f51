// Font look-up under font configurations of the test's own making. Each test
// writes its configuration, points fontconfig at it and starts the font
// library over, so this program keeps a process to itself.

#include <Inventor/misc/SoFontLib.h>

#include "support/DebugErrorCapture.h"
#include "vexa/fonts/HeldGlyph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char * const DEJAVU_DIRECTORY = "/usr/share/fonts/truetype/dejavu";

// Its own generic default is DejaVu Serif, so a name that fell through to
// fontconfig's default would show as a serif face; "Times" has a substitute.
const char * const SERIF_DEFAULT_RULES =
    "<alias><family>Times</family><prefer><family>DejaVu Serif</family></prefer></alias>\n"
    "<match target=\"pattern\"><edit name=\"family\" mode=\"append_last\">"
    "<string>DejaVu Serif</string></edit></match>\n";

class FontConfiguration : public ::testing::Test {
protected:
  void SetUp() override
  {
    char pattern[] = "/tmp/vexa-fontconfig-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory = pattern;
    SoFontLib::cleanup();
  }
  void TearDown() override
  {
    SoFontLib::cleanup();
    SoFontLib::setFallbackDirectory(DEJAVU_DIRECTORY);
    unsetenv("FONTCONFIG_FILE");
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }

  // A configuration reading the font directories given, and nothing else.
  void useConfiguration(const std::string & fontDirectories, const std::string & rules = "")
  {
    const std::string file = directory + "/fonts.conf";
    std::ofstream out(file);
    out << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
        << fontDirectories << "<cachedir>" << directory << "/cache</cachedir>\n"
        << rules << "</fontconfig>\n";
    out.close();
    ASSERT_TRUE(out);
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
  }

  static std::string dirElement(const char * path)
  {
    return std::string("<dir>") + path + "</dir>\n";
  }

  std::string directory;
};

struct Expected {
  const char * name;
  const char * family;
  bool bold;
};

// The file each name finds: its family, its weight and, when given, the
// directory it lies in.
void
expectFonts(const std::vector<Expected> & cases, const char * inDirectory = nullptr)
{
  for (const Expected & c : cases) {
    SCOPED_TRACE(c.name);
    SoFontLib::FontInfo info;
    ASSERT_TRUE(SoFontLib::getFontInfo(c.name, info));
    EXPECT_STREQ(info.familyName.getString(), c.family);
    EXPECT_EQ(bool(info.bold), c.bold);
    if (inDirectory) {
      EXPECT_EQ(info.fileName.find(inDirectory), 0) << info.fileName.getString();
    }
  }
}

TEST_F(FontConfiguration, UnknownFamiliesTakeDejaVuSansNotTheGenericDefault)
{
  useConfiguration(dirElement(DEJAVU_DIRECTORY), SERIF_DEFAULT_RULES);
  expectFonts({
      {"No Such Font", "DejaVu Sans", false},
      {"No Such Font:Bold", "DejaVu Sans", true},
      {"Times", "DejaVu Serif", false},
      {"Times-Bold", "DejaVu Serif", true},
      {"DejaVu Sans Mono", "DejaVu Sans Mono", false},
  });
}

TEST_F(FontConfiguration, WithoutConfiguredFontsTheDejaVuDirectoryServes)
{
  useConfiguration("");
  DebugErrorCapture messages;
  expectFonts({{"Verdana", "DejaVu Sans", false}, {"defaultFont:Bold", "DejaVu Sans", true}},
              DEJAVU_DIRECTORY);
  EXPECT_EQ(messages.count(), 0) << messages.describe();
}

TEST_F(FontConfiguration, WithoutAnyFontFileOneWarningIsPosted)
{
  useConfiguration("");
  SoFontLib::setFallbackDirectory((directory + "/nothing-here").c_str());
  DebugErrorCapture messages;
  for (const char * name : {"defaultFont", "Times-Roman", "defaultFont", "Courier:Bold"}) {
    SoFontLib::FontInfo info;
    EXPECT_FALSE(SoFontLib::getFontInfo(name, info)) << name;
    EXPECT_EQ(info.fileName, "");
    EXPECT_EQ(SoFontLib::getFace(name), nullptr);
  }
  ASSERT_EQ(messages.count(), 1) << messages.describe();
  EXPECT_EQ(messages.messages()[0].severity, SoDebugError::WARNING);
  EXPECT_EQ(messages.messages()[0].source, "SoFontLib::getFace");

  // Layouts stay defined: blank glyphs 0.6 of the size wide, stand-in metrics.
  HeldGlyph glyph(SoGlyph::getGlyph("defaultFont", SbVec2s(20, 20), 'A'));
  HeldGlyph turned(SoGlyph::getGlyph("defaultFont", SbVec2s(20, 20), 'A', float(M_PI / 2)));
  HeldGlyph outline(SoGlyph::getGlyph('A', "Courier"));
  ASSERT_NE(glyph.get(), nullptr);
  SbVec2s size, pos;
  EXPECT_EQ(glyph->getBitmap(size, pos), nullptr);
  EXPECT_EQ(glyph->getAdvance(), SbVec2f(12, 0));
  EXPECT_NEAR(turned->getAdvance()[0], 0.0f, 1e-5f);
  EXPECT_NEAR(turned->getAdvance()[1], 12.0f, 1e-5f);
  EXPECT_EQ(glyph->getKerning(*glyph), SbVec2f(0, 0));
  EXPECT_FLOAT_EQ(outline->getAdvance()[0], 0.6f);
  EXPECT_EQ(outline->getNumCoords(), 0);
  EXPECT_EQ(outline->getFaceIndices()[0], -1);
  EXPECT_EQ(outline->getEdgeIndices()[0], -1);
  EXPECT_FLOAT_EQ(SoGlyph::getAscent("defaultFont", 20), 16.0f);
  EXPECT_FLOAT_EQ(SoGlyph::getDescent("Times", 20), 4.0f);
  EXPECT_FLOAT_EQ(SoGlyph::getLineHeight("Times", 20), 24.0f);
  EXPECT_EQ(messages.count(), 1) << messages.describe();

  // A fresh start looks again and says so again.
  SoFontLib::cleanup();
  EXPECT_EQ(SoFontLib::getFace("defaultFont"), nullptr);
  EXPECT_EQ(messages.count(), 2) << messages.describe();
}

} // namespace
