/*
 * Sends kits through text and back and checks what survives. A kit is filled through set, setPart
 * or its lists, written to a string, read into a new graph and compared with the source by fields,
 * by graph and by a second write. What is written depends on the marks that tell whether a part is
 * at its default and on whether the part is public, so several tests look for text that must be
 * absent. Copying follows the same choice of parts, and files with misfitting parts must still
 * give a usable kit. Kits read back carry a reference that the test releases.
 */
#include <Inventor/nodekits/SoAppearanceKit.h>
#include <Inventor/nodekits/SoNodeKitListPart.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoInfo.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/nodes/SoTransform.h>

#include "support/DebugErrorCapture.h"
#include "support/TestKits.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

const char * const header = "#Inventor V2.1 ascii\n";

class KitFile : public ::testing::Test {
protected:
  void SetUp() override { initTestKits(); }

  // Reads text back as one kit; referenced.
  static BadgeKit * readKit(const std::string & text)
  {
    SoNode * node = readOneNode(text);
    // The type is checked before the cast, so text that yields another node gives null, which the
    // tests catch with an ASSERT before they touch the kit.
    if (!node || !node->isOfType(BadgeKit::getClassTypeId())) return nullptr;
    node->ref();
    return static_cast<BadgeKit *>(node);
  }
};

TEST_F(KitFile, ADefaultKitWritesNoParts)
{
  // The casts give both list elements one type, which the loop over a braced list needs.
  for (SoNode * kit : {static_cast<SoNode *>(new BadgeKit), static_cast<SoNode *>(new SoAppearanceKit)}) {
    kit->ref();
    const std::string text = writeScene(kit);
    // The type name is the one used in files, without the "So" prefix: the second kit is expected
    // as "AppearanceKit {", a line break and "}".
    const std::string type = kit->getTypeId().getName().getString();
    EXPECT_NE(text.find(type + " {\n}\n"), std::string::npos) << text;
    kit->unref();
  }
  // Private and inner parts are never written, a part made at its default
  // only when it is null by default.
  BadgeKit * kit = new BadgeKit;
  kit->ref();
  // The string is moved off its default so that the note's absence from the text can only come
  // from its being private. getPart would not reach it, hence getAnyPart.
  static_cast<SoInfo *>(kit->getAnyPart("note", FALSE))->string = "private";
  // Empty braces make the appearance kit and its material but set no field. Both are null by
  // default, so their mere existence has to be written, as the nested empty Material below shows.
  kit->set("appearance.material { }");
  const std::string text = writeScene(kit);
  EXPECT_EQ(text.find("note"), std::string::npos) << text;
  EXPECT_EQ(text.find("topSeparator"), std::string::npos) << text;
  // The blank after the name matters: it matches a part entry for "shape" but not the name
  // "shapeGroup".
  EXPECT_EQ(text.find("shape "), std::string::npos) << text;
  EXPECT_NE(text.find("appearance AppearanceKit {\n    material Material {\n    }"), std::string::npos) << text;
  kit->unref();
}

TEST_F(KitFile, AKitWrittenAndReadBackHasEqualPartsAndFields)
{
  BadgeKit * kit = new BadgeKit;
  kit->ref();
  kit->size = 2.5f;
  ASSERT_TRUE(kit->set("transform { translation 1 2 3 } appearance.material { diffuseColor 1 0 0 }"));
  SoSphere * sphere = new SoSphere;
  sphere->radius = 4.0f;
  kit->setPart("shape", sphere);
  SoNodeKitListPart * list = static_cast<SoNodeKitListPart *>(kit->getPart("childList", TRUE));
  list->addChild(new SoCube);
  BadgeKit * inner = new BadgeKit;
  inner->set("transform { scaleFactor 2 2 2 }");
  list->addChild(inner);

  const std::string text = writeScene(kit);
  BadgeKit * back = readKit(text);
  ASSERT_NE(back, nullptr) << text;
  EXPECT_TRUE(sameFields(back, kit)) << text;
  EXPECT_TRUE(sameGraphs(back, kit)) << text;
  // Equal graphs could still differ in what is marked default. Writing the same text again shows
  // that the kit read back makes the same choices about what to leave out.
  EXPECT_EQ(writeScene(back), text);
  // The parts read stand in the kit's graph, in catalog order.
  SoGroup * top = static_cast<SoGroup *>(back->getAnyPart("topSeparator", FALSE));
  // The five are note, appearance, transform, shapeGroup and childList. The note comes first, so
  // appearance is at index 1 and transform at index 2.
  ASSERT_EQ(top->getNumChildren(), 5);
  EXPECT_EQ(top->getChild(1), back->getPart("appearance", FALSE));
  EXPECT_EQ(top->getChild(2), back->getPart("transform", FALSE));
  EXPECT_EQ(back->getPart("shape", FALSE)->getTypeId(), SoSphere::getClassTypeId());
  EXPECT_EQ(static_cast<SoGroup *>(back->getAnyPart("shapeGroup", FALSE))->getChild(0), back->getPart("shape", FALSE));
  // Item 0 of the list is the cube, so index 1 is the inner kit, and the name goes on into that
  // kit's own parts.
  EXPECT_EQ(back->getPart("childList[1].transform", FALSE)->getTypeId(), SoTransform::getClassTypeId());
  // The write left the kit's marks as they were.
  EXPECT_FALSE(kit->topSeparator.isDefault());
  EXPECT_FALSE(kit->transform.isDefault());
  back->unref();
  kit->unref();
}

TEST_F(KitFile, PartsReadTakeTheirPlacesThroughTheVirtualSetterInCatalogOrder)
{
  BadgeKit * kit = readKit(std::string(header) + "BadgeKit { size 2 shape Sphere { } transform Transform { } }");
  ASSERT_NE(kit, nullptr);
  // The file names shape before transform, yet the setter is called for transform first. The size
  // entry is a plain field of the kit and causes no call.
  EXPECT_EQ(kit->setAnyPartCalls, (std::vector<std::string>{"transform", "shape"}));
  EXPECT_EQ(kit->size.getValue(), 2.0f);
  // Without an appearance, transform follows the note directly and so stands at index 1.
  EXPECT_EQ(static_cast<SoGroup *>(kit->getAnyPart("topSeparator", FALSE))->getChild(1), kit->getPart("transform", FALSE));
  kit->unref();
}

TEST_F(KitFile, AnOverrideOfTheRuleMayKeepAPrivatePartInTheFile)
{
  RibbonKit * kit = new RibbonKit;
  kit->ref();
  ASSERT_TRUE(kit->set("note { string \"kept\" } ribbon { height 3 }"));
  // The mark is taken before the write and compared afterwards, so the test holds whichever value
  // it has at the start.
  const SbBool noteMark = kit->note.isDefault();
  const std::string text = writeScene(kit);
  EXPECT_NE(text.find("note Info"), std::string::npos) << text;
  EXPECT_EQ(text.find("topSeparator"), std::string::npos) << text;
  EXPECT_EQ(kit->note.isDefault(), noteMark) << "restored after the write";
  SoNode * back = readOneNode(text);
  ASSERT_NE(back, nullptr) << text;
  back->ref();
  EXPECT_TRUE(sameGraphs(back, kit)) << text;
  back->unref();
  kit->unref();
}

// The reader fuzz target's seeds with kits: nested kits, lists, shared
// parts, removed parts and parts of the wrong type.
TEST_F(KitFile, SceneFilesWithKitsReadAndWriteBackTheSame)
{
  for (const char * name : {"kits.iv", "kit-parts.iv"}) {
    SCOPED_TRACE(name);
    std::ifstream file(std::string(LORVEX_SOURCE_DIR) + "/fuzz/corpus/iv/" + name);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also gives an empty string, so this catches a wrong path as
    // well.
    ASSERT_FALSE(text.empty());
    DebugErrorCapture errors;
    // Each file holds one top-level separator, which reading answers itself.
    SoSeparator * root = readScene(text);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(errors.count(), 0);
    EXPECT_GE(root->getNumChildren(), 4);
    const std::string written = writeScene(root);
    SoSeparator * again = readScene(written);
    ASSERT_NE(again, nullptr) << written;
    EXPECT_TRUE(sameGraphs(again, root)) << written;
    // Compared with the first write, not with the file, whose layout need not be the writer's.
    EXPECT_EQ(writeScene(again), written);
    again->unref();
    root->unref();
  }
}

TEST_F(KitFile, APartRemovedThatIsNotNullByDefaultIsWrittenAsNull)
{
  BadgeKit * kit = new BadgeKit;
  kit->ref();
  kit->setPart("shape", nullptr);
  const std::string text = writeScene(kit);
  // A new kit builds a cube for shape by itself. If the removal were left out of the text, reading
  // would bring that cube back, so null has to be written out.
  EXPECT_NE(text.find("shape NULL"), std::string::npos) << text;
  BadgeKit * back = readKit(text);
  ASSERT_NE(back, nullptr) << text;
  EXPECT_EQ(back->getPart("shape", FALSE), nullptr);
  EXPECT_EQ(static_cast<SoGroup *>(back->getAnyPart("shapeGroup", FALSE))->getNumChildren(), 0);
  back->unref();
  kit->unref();
}

TEST_F(KitFile, APartReadOfTheWrongTypeIsReportedAndTheBuiltPartStays)
{
  DebugErrorCapture errors;
  BadgeKit * kit = readKit(std::string(header) + "BadgeKit { shape Transform { } transform Transform { } }");
  // A misfitting part is reported but does not fail the read: the kit is still returned, and the
  // transform that follows the bad entry is read as usual.
  ASSERT_NE(kit, nullptr);
  EXPECT_TRUE(errors.contains("does not fit part \"shape\""));
  EXPECT_EQ(kit->getPart("shape", FALSE)->getTypeId(), SoCube::getClassTypeId());
  EXPECT_NE(kit->getPart("transform", FALSE), nullptr);
  kit->unref();
}

TEST_F(KitFile, ListItemsOfTypesTheListDoesNotPermitAreDroppedWhenRead)
{
  DebugErrorCapture errors;
  BadgeKit * kit = readKit(std::string(header) +
                           "BadgeKit { childList NodeKitListPart { containerTypeName Separator "
                           "childTypeNames [ Shape ] containerNode Separator { Cube { } Transform { } Sphere { } } } }");
  ASSERT_NE(kit, nullptr);
  EXPECT_TRUE(errors.contains("not permitted"));
  SoNodeKitListPart * list = static_cast<SoNodeKitListPart *>(kit->getPart("childList", FALSE));
  ASSERT_NE(list, nullptr);
  // Of cube, transform and sphere only the transform is no shape. Dropping it moves the sphere
  // from index 2 to index 1.
  ASSERT_EQ(list->getNumChildren(), 2);
  EXPECT_EQ(list->getChild(1)->getTypeId(), SoSphere::getClassTypeId());
  kit->unref();
}

TEST_F(KitFile, ACopyTakesWhatAWriteWouldWriteAndBuildsTheRestItself)
{
  BadgeKit * kit = new BadgeKit;
  kit->ref();
  kit->size = 3.0f;
  kit->set("transform { translation 0 1 0 } note { string \"source\" }");
  SoNodeKitListPart * list = static_cast<SoNodeKitListPart *>(kit->getPart("childList", TRUE));
  list->addChild(new SoCube);
  // The copy comes back without a reference of its own, so it is given one before its parts are
  // examined.
  BadgeKit * copy = static_cast<BadgeKit *>(kit->copy());
  ASSERT_NE(copy, nullptr);
  copy->ref();
  EXPECT_EQ(copy->size.getValue(), 3.0f);
  SoTransform * transform = static_cast<SoTransform *>(copy->getPart("transform", FALSE));
  ASSERT_NE(transform, nullptr);
  // The copy is deep: the transform and the list item are new nodes with equal content, so
  // changing one kit leaves the other alone.
  EXPECT_NE(transform, kit->getPart("transform", FALSE));
  EXPECT_EQ(transform->translation.getValue(), SbVec3f(0, 1, 0));
  EXPECT_EQ(copy->getPart("childList[0]", FALSE)->getTypeId(), SoCube::getClassTypeId());
  EXPECT_NE(copy->getPart("childList[0]", FALSE), kit->getPart("childList[0]", FALSE));
  // The private part is the copy's own, as its construction made it.
  const SoInfo * note = static_cast<SoInfo *>(copy->getAnyPart("note", FALSE));
  EXPECT_NE(note, kit->getAnyPart("note", FALSE));
  // This is the string of a newly made Info node. The "source" text set on the original was not
  // carried over.
  EXPECT_EQ(note->string.getValue(), SbString("<Undefined info>"));
  // The copy's children are its own parts, in catalog order.
  SoGroup * top = static_cast<SoGroup *>(copy->getAnyPart("topSeparator", FALSE));
  // The four are note, transform, shapeGroup and childList; no appearance was ever made. The
  // transform is therefore at index 1 and the list at index 3.
  ASSERT_EQ(top->getNumChildren(), 4);
  EXPECT_EQ(top->getChild(0), note);
  EXPECT_EQ(top->getChild(1), transform);
  EXPECT_EQ(top->getChild(3), copy->getPart("childList", FALSE));
  EXPECT_EQ(writeScene(copy), writeScene(kit));
  copy->unref();
  kit->unref();
}

} // namespace
