/*
 * Checks that SoGlyph hands out one shared glyph for equal requests, counts the references held
 * and keeps a glyph usable while somebody holds it. Comparing pointers tells a cached glyph from a
 * new one, and HeldGlyph gives references back at the end of a scope. The count of held references
 * is one number for the whole program, so the tests that read it compare it with its value at
 * their start. The last test fetches its glyphs during a scene traversal, where the font comes
 * from the state.
 */
#include "HeldGlyph.h"
#include "support/DebugErrorCapture.h"

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/misc/SoFontLib.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoSeparator.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GlyphCache, HeldReferencesFollowGetGlyphRefAndUnref)
{
  const int before = SoGlyph::getNumHeldReferences();
  SoGlyph * glyph = SoGlyph::getGlyph("defaultFont", SbVec2s(14, 14), 'Q');
  EXPECT_EQ(SoGlyph::getNumHeldReferences(), before + 1);
  SoGlyph * again = SoGlyph::getGlyph("defaultFont", SbVec2s(14, 14), 'Q');
  EXPECT_EQ(again, glyph);
  EXPECT_EQ(SoGlyph::getNumHeldReferences(), before + 2);
  const SoGlyph * outline = SoGlyph::getGlyph('Q', "defaultFont");
  EXPECT_NE(static_cast<const SoGlyph *>(glyph), outline);
  glyph->ref();
  EXPECT_EQ(SoGlyph::getNumHeldReferences(), before + 4);

  // Of the four references three lie on one object, since again equals glyph, and one on the
  // outline.
  glyph->unref();
  glyph->unref();
  again->unref();
  outline->unref();
  EXPECT_EQ(SoGlyph::getNumHeldReferences(), before);

  // Given back entirely, the glyph stays cached for the next request.
  HeldGlyph later(SoGlyph::getGlyph("defaultFont", SbVec2s(14, 14), 'Q'));
  EXPECT_EQ(later.get(), glyph);
}

TEST(GlyphCache, GlyphsDifferByFaceSizeAngleAndCode)
{
  HeldGlyph base(bitmapGlyph('a', 12));
  HeldGlyph otherFace(bitmapGlyph('a', 12, 0.0f, "DejaVu Serif"));
  HeldGlyph otherSize(bitmapGlyph('a', 13));
  HeldGlyph otherAngle(bitmapGlyph('a', 12, 0.5f));
  HeldGlyph otherCode(bitmapGlyph('b', 12));
  // An unknown family is expected to find the default face, so sharing goes by the face found and
  // not by the name asked for.
  HeldGlyph sameFace(bitmapGlyph('a', 12, 0.0f, "Unknown Family"));
  const std::vector<const SoGlyph *> distinct = {base.get(), otherFace.get(), otherSize.get(),
                                                 otherAngle.get(), otherCode.get()};
  for (size_t i = 0; i < distinct.size(); ++i)
    for (size_t j = i + 1; j < distinct.size(); ++j) EXPECT_NE(distinct[i], distinct[j]);
  EXPECT_EQ(sameFace.get(), base.get());
}

TEST(GlyphCache, GivingBackTooOftenIsReportedAndHarmless)
{
  const int before = SoGlyph::getNumHeldReferences();
  SoGlyph * glyph = SoGlyph::getGlyph("defaultFont", SbVec2s(15, 15), 'R');
  glyph->unref();
  // Opened after the matching unref, so that the one message counted comes from the extra one.
  DebugErrorCapture messages;
  glyph->unref();
  ASSERT_EQ(messages.count(), 1) << messages.describe();
  EXPECT_EQ(messages.messages()[0].severity, SoDebugError::ERROR);
  EXPECT_EQ(messages.messages()[0].source, "SoGlyph::unref");
  EXPECT_EQ(SoGlyph::getNumHeldReferences(), before);

  HeldGlyph again(SoGlyph::getGlyph("defaultFont", SbVec2s(15, 15), 'R'));
  EXPECT_EQ(again.get(), glyph);
  EXPECT_GT(again->getAdvance()[0], 0.0f);
}

TEST(GlyphCache, HeldGlyphsOutliveTheFontCleanup)
{
  const int before = SoGlyph::getNumHeldReferences();
  const SoGlyph * glyph = bitmapGlyph('K', 20);
  const SoGlyph * outline = SoGlyph::getGlyph('K', "defaultFont");
  SbVec2s size, pos;
  const unsigned char * bits = glyph->getBitmap(size, pos);
  ASSERT_NE(bits, nullptr);
  // Rows hold one bit a pixel, padded to whole bytes: 14 pixels take (14 + 7) / 8 = 2. The copy is
  // compared with the bitmap after the cleanup.
  const std::vector<unsigned char> rows(bits, bits + size[1] * ((size[0] + 7) / 8));
  const SbVec2f advance = glyph->getAdvance();
  const int coords = outline->getNumCoords();
  ASSERT_GT(coords, 0);

  SoFontLib::cleanup();
  EXPECT_EQ(SoGlyph::getNumHeldReferences(), before + 2);
  // What was made before stays; what the face would have to make is blank.
  EXPECT_EQ(glyph->getAdvance(), advance);
  SbVec2s sizeAfter, posAfter;
  const unsigned char * bitsAfter = glyph->getBitmap(sizeAfter, posAfter);
  ASSERT_NE(bitsAfter, nullptr);
  EXPECT_EQ(std::vector<unsigned char>(bitsAfter, bitsAfter + rows.size()), rows);
  EXPECT_EQ(outline->getNumCoords(), coords);
  EXPECT_EQ(glyph->getKerning(*glyph), SbVec2f(0, 0));

  HeldGlyph fresh(bitmapGlyph('K', 20));
  // glyph is still held, so its memory cannot have been reused and a different pointer does mean a
  // new glyph.
  EXPECT_NE(fresh.get(), glyph);
  EXPECT_EQ(fresh->getAdvance(), advance);

  glyph->unref();
  outline->unref();
  EXPECT_EQ(SoGlyph::getNumHeldReferences(), before + 1);
}

TEST(GlyphCache, AFullCacheDropsOnlyGlyphsNobodyHolds)
{
  HeldGlyph held(bitmapGlyph('Z', 11));
  SbVec2s size, pos;
  ASSERT_NE(held->getBitmap(size, pos), nullptr);
  // Enough distinct glyphs to make the cache sweep at least once.
  for (unsigned int code = 0xF0000; code < 0xF0000 + 6000; ++code) bitmapGlyph(code, 11)->unref();
  // The glyphs of the loop were given back at once and may be dropped; this one was held
  // throughout, so the same object must come back.
  HeldGlyph again(bitmapGlyph('Z', 11));
  EXPECT_EQ(again.get(), held.get());
  EXPECT_NE(held->getBitmap(size, pos), nullptr);
}

} // namespace

namespace {

// Carries the glyphs out of the callback; each comes with a reference that the test must give
// back.
struct StateGlyphs {
  const SoGlyph * fontSize = nullptr;
  const SoGlyph * givenSize = nullptr;
};

void
fetchFromState(void * data, SoAction * action)
{
  StateGlyphs * glyphs = static_cast<StateGlyphs *>(data);
  glyphs->fontSize = SoGlyph::getGlyph(action->getState(), 'a');
  glyphs->givenSize = SoGlyph::getGlyph(action->getState(), 'a', SbVec2s(9, 9), 0.5f);
}

} // namespace

TEST(GlyphCache, StateGlyphsComeInTheTraversalsFontNameAndSize)
{
  SoSeparator * root = new SoSeparator;
  // An action refs and unrefs the root it is applied to, so without this ref the apply would
  // delete the scene.
  root->ref();
  SoFont * font = new SoFont;
  font->name = "DejaVu Serif";
  // Rounded to whole pixels, 13.6 becomes 14, the size of the expected glyph below.
  font->size = 13.6f;
  root->addChild(font);
  StateGlyphs glyphs;
  SoCallback * fetch = new SoCallback;
  fetch->setCallback(&fetchFromState, &glyphs);
  root->addChild(fetch);
  SoCallbackAction action;
  action.apply(root);
  HeldGlyph fontSize(glyphs.fontSize), givenSize(glyphs.givenSize);
  HeldGlyph expectedFontSize(bitmapGlyph('a', 14, 0.0f, "DejaVu Serif"));
  HeldGlyph expectedGivenSize(bitmapGlyph('a', 9, 0.5f, "DejaVu Serif"));
  EXPECT_EQ(fontSize.get(), expectedFontSize.get());
  EXPECT_EQ(givenSize.get(), expectedGivenSize.get());
  root->unref();
}
