/*
 * Takes the node kit classes through a shutdown and a second initialisation in one process, and
 * checks a kit made afterwards against the entry count taken from one made before.
 */
#include <Inventor/SoDB.h>
#include <Inventor/nodekits/SoAppearanceKit.h>
#include <Inventor/nodekits/SoNodeKit.h>

#include <gtest/gtest.h>

namespace {

// After SoDB::finish() the kit types and their catalogs are gone; kits made
// after the next init build their catalogs again, once.
TEST(KitRestart, FinishForgetsTheKitsAndTheirCatalogsAndInitBringsThemBack)
{
  SoAppearanceKit * kit = new SoAppearanceKit;
  kit->ref();
  const int entries = kit->getNodekitCatalog()->getNumEntries();
  // The kit is released before SoDB::finish(), while its type and catalog still exist; only the
  // plain count crosses the restart.
  kit->unref();

  SoDB::finish();
  EXPECT_TRUE(SoAppearanceKit::getClassTypeId().isBad());
  EXPECT_TRUE(SoBaseKit::getClassTypeId().isBad());
  EXPECT_EQ(SoBaseKit::getClassNodekitCatalog(), nullptr);
  EXPECT_EQ(SoAppearanceKit::getClassNodekitCatalog(), nullptr);

  SoNodeKit::init();
  // The repeated call must change nothing: the base catalog is still expected to have its single
  // entry.
  SoNodeKit::init();
  ASSERT_FALSE(SoBaseKit::getClassTypeId().isBad());
  EXPECT_EQ(SoType::fromName("BaseKit"), SoBaseKit::getClassTypeId());
  EXPECT_EQ(SoType::fromName("AppearanceKit").getParent(), SoBaseKit::getClassTypeId());
  EXPECT_EQ(SoBaseKit::getClassNodekitCatalog()->getNumEntries(), 1);
  kit = new SoAppearanceKit;
  kit->ref();
  EXPECT_EQ(kit->getNodekitCatalog()->getNumEntries(), entries);
  EXPECT_NE(kit->getPart("material", TRUE), nullptr);
  kit->unref();
}

} // namespace
