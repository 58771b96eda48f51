/*
 * Checks what font nodes leave in the font name and font size elements, and when those values are
 * undone. The fixture's probe node appends the pair it reads from the action's state to one shared
 * list at each visit. A test builds a scene around a font, applies an action and compares the
 * list. The list grows across traversals, so a test that runs several has to clear it between
 * them.
 */
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/misc/SoFontLib.h>
#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoFontStyle.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/DebugErrorCapture.h"
#include "support/GLSceneTest.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using FontSeen = std::pair<std::string, float>;

class FontNodes : public GLSceneTest {
protected:
  std::vector<FontSeen> seen;
  Probe probe{[this](SoAction * action) {
    seen.emplace_back(SoFontNameElement::get(action->getState()).getString(),
                      SoFontSizeElement::get(action->getState()));
  }};

  // The leading :: reaches the free function; the plain name would find this one-argument member
  // and not compile. The caller drops the returned root with unref().
  SoSeparator * sceneAround(SoNode * font) { return ::sceneAround(font, probe.node); }
};

TEST_F(FontNodes, FontSetsNameAndSizeInEveryActionAndSeparatorsRestoreThem)
{
  SoFont * font = new SoFont;
  font->name = "Times-Roman";
  font->size = 14.0f;
  SoSeparator * root = sceneAround(font);
  // The probe is visited three times: before the font, after it, and once its separator has been
  // popped. Entry 1 is therefore the one that shows the font's effect.
  const std::vector<FontSeen> expected = {{"defaultFont", 10.0f}, {"Times-Roman", 14.0f}, {"defaultFont", 10.0f}};

  SoCallbackAction callback;
  SoGetBoundingBoxAction box(SbViewportRegion(SIZE, SIZE));
  SoGetPrimitiveCountAction count;
  SoRayPickAction pick(SbViewportRegion(SIZE, SIZE));
  SoAction * actions[] = {&callback, &box, &count, &pick};
  for (SoAction * action : actions) {
    action->apply(root);
    EXPECT_EQ(seen, expected) << action->getTypeId().getName().getString();
    // Without this the next action's three visits would follow these and the comparison would
    // fail.
    seen.clear();
  }
  render(root);
  EXPECT_EQ(seen, expected) << "GL render";
  root->unref();
}

TEST_F(FontNodes, IgnoredFieldsAndBadSizesLeaveTheElements)
{
  SoFont * font = new SoFont;
  font->name = "Verdana";
  // An ignored field is skipped in traversal, so the name stays "defaultFont" even though Verdana
  // is set. The size of -3 is refused with a debug error and the element stays at 10.
  font->name.setIgnored(TRUE);
  font->size = -3.0f;
  SoSeparator * root = sceneAround(font);
  // Has to exist before the traversal, because that is when the message is posted.
  DebugErrorCapture errors;
  SoCallbackAction callback;
  callback.apply(root);
  EXPECT_EQ(seen[1], FontSeen("defaultFont", 10.0f));
  EXPECT_TRUE(errors.onlyFrom("SoFont::doAction")) << errors.describe();
  root->unref();
}

TEST_F(FontNodes, FontStyleNamesAFontTheGlyphServiceFinds)
{
  struct Case {
    const char * name;
    int family;
    int style;
    const char * expected;
    SbBool bold;
    SbBool italic;
  };
  // With the default name, the family chooses the base name and each style bit adds a suffix: SANS
  // with BOLD | ITALIC gives "Sans:Bold:Italic". The last row shows that an explicit name wins
  // over the family while the suffix is still added.
  const Case cases[] = {
      {"defaultFont", SoFontStyle::SERIF, SoFontStyle::NONE, "Serif", FALSE, FALSE},
      {"defaultFont", SoFontStyle::SANS, SoFontStyle::BOLD, "Sans:Bold", TRUE, FALSE},
      {"defaultFont", SoFontStyle::TYPEWRITER, SoFontStyle::ITALIC, "Monospace:Italic", FALSE, TRUE},
      {"defaultFont", SoFontStyle::SANS, SoFontStyle::BOLD | SoFontStyle::ITALIC, "Sans:Bold:Italic", TRUE, TRUE},
      {"DejaVu Sans", SoFontStyle::SERIF, SoFontStyle::BOLD, "DejaVu Sans:Bold", TRUE, FALSE},
  };
  for (const Case & c : cases) {
    SoFontStyle * style = new SoFontStyle;
    style->name = c.name;
    style->family = c.family;
    style->style = c.style;
    style->size = 12.0f;
    SoSeparator * root = sceneAround(style);
    SoCallbackAction callback;
    callback.apply(root);
    // Stops the test here if visits are lacking, since seen[1] is read next.
    ASSERT_EQ(seen.size(), 3u) << c.expected;
    EXPECT_EQ(seen[1], FontSeen(c.expected, 12.0f));
    SoFontLib::FontInfo info;
    // The flags are compared only when the lookup succeeds, so a machine without a matching font
    // does not fail the test.
    if (SoFontLib::getFontInfo(SbName(c.expected), info)) {
      EXPECT_EQ(info.bold, c.bold) << c.expected << " gives " << info.fileName.getString();
      EXPECT_EQ(info.italic, c.italic) << c.expected << " gives " << info.fileName.getString();
    }
    seen.clear();
    root->unref();
  }
}

} // namespace

namespace {

TEST_F(FontNodes, OverridingFontKeepsItsValuesAgainstLaterFonts)
{
  SoFont * overriding = new SoFont;
  overriding->name = "Verdana";
  overriding->size = 12.0f;
  // While the override is on, the later style node may change neither name nor size, so the probe
  // still reads Verdana at 12.
  overriding->setOverride(TRUE);
  SoFontStyle * later = new SoFontStyle;
  later->size = 30.0f;
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(overriding);
  root->addChild(later);
  root->addChild(probe.node);
  SoCallbackAction callback;
  callback.apply(root);
  EXPECT_EQ(seen, std::vector<FontSeen>{FontSeen("Verdana", 12.0f)});
  // The same scene now gives the last font its way: size 30, and "Serif" made from the style
  // node's default name and default family.
  overriding->setOverride(FALSE);
  seen.clear();
  callback.apply(root);
  EXPECT_EQ(seen, std::vector<FontSeen>{FontSeen("Serif", 30.0f)});
  root->unref();
}

} // namespace
