/*
 * Checks the catalogs that describe the parts of node kits: their entries, their inheritance by
 * derived kits and the rules for adding entries. The fixture creates a kit of each needed class
 * first, because the class catalogs don't exist before that. Tables of expected rows are compared
 * with catalog lookups by index and by name, and a table of faulty rows is offered to a cloned
 * catalog that must refuse them. The clone keeps the catalogs shared by the whole class unchanged
 * for other tests.
 */
#include <Inventor/SoType.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodekits/SoAppearanceKit.h>
#include <Inventor/nodekits/SoNodeKitListPart.h>
#include <Inventor/nodekits/SoNodekitCatalog.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoInfo.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>
#include <Inventor/nodes/SoTransform.h>

#include "support/TestKits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One expected catalog entry. An empty parent or right sibling means that there is none, and a
// leaf is an entry that no other entry names as its parent.
struct EntryRow {
  const char * name;
  SoType type;
  SoType defaultType;
  bool nullByDefault;
  const char * parent;
  const char * rightSibling;
  bool isList;
  bool isPublic;
  bool isLeaf;
};

// Rows must stand in catalog order, because the position of a row is also its expected part
// number. The size check comes first so that the loop can't index past the rows; when it fails, it
// leaves this helper but not the calling test.
void
expectEntries(const SoNodekitCatalog * catalog, const std::vector<EntryRow> & rows)
{
  ASSERT_EQ(catalog->getNumEntries(), static_cast<int>(rows.size()));
  for (int i = 0; i < catalog->getNumEntries(); ++i) {
    const EntryRow & row = rows[static_cast<size_t>(i)];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(catalog->getPartNumber(row.name), i);
    EXPECT_STREQ(catalog->getName(i).getString(), row.name);
    EXPECT_EQ(catalog->getType(i), row.type);
    EXPECT_EQ(catalog->getType(row.name), row.type);
    EXPECT_EQ(catalog->getDefaultType(row.name), row.defaultType);
    EXPECT_EQ(catalog->isNullByDefault(row.name), row.nullByDefault);
    EXPECT_STREQ(catalog->getParentName(row.name).getString(), row.parent);
    EXPECT_STREQ(catalog->getRightSiblingName(row.name).getString(), row.rightSibling);
    EXPECT_EQ(catalog->isList(row.name), row.isList);
    EXPECT_EQ(catalog->isPublic(row.name), row.isPublic);
    EXPECT_EQ(catalog->isLeaf(row.name), row.isLeaf);
  }
}

// Class catalogs are built by the first instance.
class Catalog : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTestKits();
    // The casts give both pointers one type for the list. The ref and unref pair deletes each kit
    // again, while the class catalog it built remains.
    for (SoNode * node : {static_cast<SoNode *>(new BadgeKit), static_cast<SoNode *>(new SoAppearanceKit)}) {
      node->ref();
      node->unref();
    }
  }
};

TEST_F(Catalog, AKitCatalogHoldsEveryColumnOfItsEntries)
{
  const SoType badge = BadgeKit::getClassTypeId();
  const SoType list = SoNodeKitListPart::getClassTypeId();
  // The right siblings chain note, appearance, transform, shapeGroup and childList below
  // topSeparator. The shape entry sits one level deeper, which is why shapeGroup is no leaf. Its
  // type is the abstract SoShape, so it names SoCube as the default to create. The appearance
  // entry counts as a leaf although it is a kit with parts of its own.
  expectEntries(BadgeKit::getClassNodekitCatalog(),
                {
                    {"this", badge, badge, false, "", "", false, true, false},
                    {"topSeparator", SoSeparator::getClassTypeId(), SoSeparator::getClassTypeId(), false, "this", "",
                     false, false, false},
                    {"note", SoInfo::getClassTypeId(), SoInfo::getClassTypeId(), false, "topSeparator", "appearance",
                     false, false, true},
                    {"appearance", SoAppearanceKit::getClassTypeId(), SoAppearanceKit::getClassTypeId(), true,
                     "topSeparator", "transform", false, true, true},
                    {"transform", SoTransform::getClassTypeId(), SoTransform::getClassTypeId(), true, "topSeparator",
                     "shapeGroup", false, true, true},
                    {"shapeGroup", SoGroup::getClassTypeId(), SoGroup::getClassTypeId(), true, "topSeparator",
                     "childList", false, false, false},
                    {"shape", SoShape::getClassTypeId(), SoCube::getClassTypeId(), false, "shapeGroup", "", false,
                     true, true},
                    {"childList", list, list, true, "topSeparator", "", true, true, true},
                });
  const SoNodekitCatalog * catalog = BadgeKit::getClassNodekitCatalog();
  EXPECT_EQ(catalog->getListContainerType("childList"), SoSeparator::getClassTypeId());
  const SoTypeList & items = catalog->getListItemTypes("childList");
  ASSERT_EQ(items.getLength(), 2);
  EXPECT_EQ(items[0], SoShape::getClassTypeId());
  EXPECT_EQ(items[1], BadgeKit::getClassTypeId());
  // A part that is no list has no container type. Unknown names and numbers beyond the end give a
  // bad type as well, not an error.
  EXPECT_EQ(catalog->getListContainerType("transform"), SoType::badType());
  EXPECT_EQ(catalog->getPartNumber("nothing"), SoNodekitCatalog::SO_CATALOG_NAME_NOT_FOUND);
  EXPECT_EQ(catalog->getType("nothing"), SoType::badType());
  EXPECT_EQ(catalog->getType(99), SoType::badType());
  // The virtual catalog of an instance is its class's.
  BadgeKit * kit = new BadgeKit;
  kit->ref();
  EXPECT_EQ(kit->getNodekitCatalog(), catalog);
  kit->unref();
}

TEST_F(Catalog, TheKitsOfTheLibraryHaveTheirDocumentedEntries)
{
  const SoNodekitCatalog * base = SoBaseKit::getClassNodekitCatalog();
  ASSERT_EQ(base->getNumEntries(), 1);
  EXPECT_STREQ(base->getName(0).getString(), "this");
  EXPECT_EQ(base->getType(0), SoBaseKit::getClassTypeId());

  const SoNodekitCatalog * appearance = SoAppearanceKit::getClassNodekitCatalog();
  const char * names[] = {"this", "lightModel", "environment", "drawStyle", "material", "complexity", "texture2",
                          "font"};
  ASSERT_EQ(appearance->getNumEntries(), 8);
  // Entry 0 is the kit itself, so the loop starts at 1. Each part names the next one as its right
  // sibling, and the last, font, has none.
  for (int i = 1; i < 8; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_STREQ(appearance->getName(i).getString(), names[i]);
    EXPECT_TRUE(appearance->isNullByDefault(i));
    EXPECT_TRUE(appearance->isPublic(i));
    EXPECT_STREQ(appearance->getParentName(i).getString(), "this");
    EXPECT_STREQ(appearance->getRightSiblingName(i).getString(), i < 7 ? names[i + 1] : "");
  }
}

TEST_F(Catalog, ADerivedKitClonesItsParentsCatalogAndAddsItsOwn)
{
  const SoNodekitCatalog * parent = BadgeKit::getClassNodekitCatalog();
  RibbonKit * kit = new RibbonKit;
  kit->ref();
  const SoNodekitCatalog * derived = RibbonKit::getClassNodekitCatalog();
  ASSERT_NE(derived, parent);
  EXPECT_EQ(derived->getNumEntries(), parent->getNumEntries() + 1);
  // The clone's first entry takes the derived class's type, while the parent's catalog keeps its
  // own. The two differ by one added entry.
  EXPECT_EQ(derived->getType("this"), RibbonKit::getClassTypeId());
  EXPECT_EQ(parent->getType("this"), BadgeKit::getClassTypeId());
  EXPECT_EQ(parent->getPartNumber("ribbon"), SoNodekitCatalog::SO_CATALOG_NAME_NOT_FOUND);
  EXPECT_STREQ(derived->getParentName("ribbon").getString(), "topSeparator");
  // A changed entry is the derived class's alone.
  EXPECT_FALSE(derived->isNullByDefault("transform"));
  EXPECT_TRUE(parent->isNullByDefault("transform"));
  // With FALSE the call doesn't create the part, so a result other than null shows that the kit
  // made its transform during construction, as the changed entry demands.
  EXPECT_NE(kit->getPart("transform", FALSE), nullptr);
  // The new part stands before its right sibling, among the inherited parts.
  SoNode * ribbon = kit->getPart("ribbon", TRUE);
  ASSERT_NE(ribbon, nullptr);
  SoGroup * top = static_cast<SoGroup *>(kit->getAnyPart("topSeparator", FALSE));
  // The new part must be inserted directly before shapeGroup in the real child list, not just in
  // the catalog. That group exists without being asked for, because the shape below it is created
  // by default.
  EXPECT_EQ(top->findChild(ribbon), top->findChild(kit->getAnyPart("shapeGroup", FALSE)) - 1);
  // A second instance builds nothing twice.
  RibbonKit * second = new RibbonKit;
  second->ref();
  EXPECT_EQ(RibbonKit::getClassNodekitCatalog(), derived);
  EXPECT_EQ(derived->getNumEntries(), parent->getNumEntries() + 1);
  second->unref();
  kit->unref();
}

TEST_F(Catalog, RegistrationIsRepeatableAndAbstractKitsCannotBeMade)
{
  const SoType type = BadgeKit::getClassTypeId();
  // SetUp has already registered the types. Repeating it must neither change the type nor register
  // a second one under the same name.
  initTestKits();
  EXPECT_EQ(BadgeKit::getClassTypeId(), type);
  EXPECT_EQ(SoType::fromName("BadgeKit"), type);
  EXPECT_TRUE(type.isDerivedFrom(SoBaseKit::getClassTypeId()));
  EXPECT_FALSE(AbstractBadgeKit::getClassTypeId().isBad());
  // The abstract kit is a known type, so lookups and derivation checks work, but it can't be
  // instantiated.
  EXPECT_FALSE(AbstractBadgeKit::getClassTypeId().canCreateInstance());
  // Vexa's kits are found with and without the prefix.
  for (const char * name : {"BaseKit", "SoBaseKit", "AppearanceKit", "NodeKitListPart"})
    EXPECT_FALSE(SoType::fromName(name).isBad()) << name;
}

// Each row is an entry the catalog refuses, quietly and without adding it.
struct RefusedEntry {
  const char * why;
  const char * name;
  SoType type;
  SoType defaultType;
  bool nullByDefault;
  const char * parent;
  bool isList;
  SoType containerType;
  SoType itemType;
};

TEST_F(Catalog, RefusesEntriesThatCannotStand)
{
  const SoType node = SoNode::getClassTypeId();
  const SoType cube = SoCube::getClassTypeId();
  const SoType shape = SoShape::getClassTypeId();
  const SoType group = SoGroup::getClassTypeId();
  const SoType list = SoNodeKitListPart::getClassTypeId();
  const SoType bad = SoType::badType();
  // Apart from the repeated name, the rows use the unused name "other", so a refusal comes from
  // the fault given in the first column. The abstract default fails because the part isn't null by
  // default and would have to be created from SoShape.
  const RefusedEntry rows[] = {
      {"a repeated name", "box", cube, cube, false, "this", false, bad, bad},
      {"an unknown parent", "other", cube, cube, false, "nowhere", false, bad, bad},
      {"a list as parent", "other", cube, cube, false, "items", false, bad, bad},
      {"no node type", "other", SoSFFloat::getClassTypeId(), SoSFFloat::getClassTypeId(), false, "this", false, bad,
       bad},
      {"a default not derived from the type", "other", cube, SoCone::getClassTypeId(), false, "this", false, bad, bad},
      {"an abstract default made by default", "other", node, shape, false, "this", false, bad, bad},
      {"a container that is no group", "other", list, list, true, "this", true, cube, cube},
      {"an item type that is no node type", "other", list, list, true, "this", true, group,
       SoSFFloat::getClassTypeId()},
  };
  // The clone belongs to the test and is deleted at the end. Adding to the class's own catalog
  // would change it for the rest of the process.
  SoNodekitCatalog * catalog = SoBaseKit::getClassNodekitCatalog()->clone(SoBaseKit::getClassTypeId());
  // The rows above depend on these two entries: "box" is the name that gets repeated, and "items"
  // is the list that one row tries to use as a parent.
  ASSERT_TRUE(catalog->addEntry("box", cube, cube, FALSE, "this", "", FALSE, bad, bad, TRUE));
  ASSERT_TRUE(catalog->addEntry("items", list, list, TRUE, "this", "box", TRUE, group, cube, TRUE));
  // An abstract part type with a concrete default, and a right sibling
  // that comes later, are fine.
  ASSERT_TRUE(catalog->addEntry("holder", node, cube, FALSE, "this", "later", FALSE, bad, bad, TRUE));
  // The count is taken after the accepted entries, so a refused row that still left something
  // behind would change it.
  const int entries = catalog->getNumEntries();
  for (const RefusedEntry & row : rows) {
    EXPECT_FALSE(catalog->addEntry(row.name, row.type, row.defaultType, row.nullByDefault, row.parent, "",
                                   row.isList, row.containerType, row.itemType, TRUE))
        << row.why;
    EXPECT_EQ(catalog->getNumEntries(), entries) << row.why;
  }
  // The entry whose name was offered a second time must still answer as before.
  EXPECT_EQ(catalog->getType("box"), cube);
  delete catalog;
}

} // namespace
