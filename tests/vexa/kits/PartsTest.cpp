/*
 * Checks how a kit makes, finds, replaces and removes its parts. A part is held twice, as the
 * value of a field of the kit and as a node among its hidden children, and the tests compare both
 * views after a change. Names lead to parts, with dots going into inner kits and indices into
 * lists, and the same names serve getting, setting, field strings and paths. Whatever the order in
 * which parts are made, the children stand in catalog order. The last test follows a change inside
 * a part back up to the kit.
 */
#include <Inventor/SoNodeKitPath.h>
#include <Inventor/misc/SoChildList.h>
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

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class Parts : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTestKits();
    kit = new BadgeKit;
    kit->ref();
  }
  void TearDown() override { kit->unref(); }

  // The top separator is not open to getPart, so it is fetched through getAnyPart. FALSE keeps the
  // look-up from making anything.
  SoGroup * top() const { return static_cast<SoGroup *>(kit->getAnyPart("topSeparator", FALSE)); }
  // The part names of the top separator's children, in order.
  std::vector<std::string> topChildren() const
  {
    std::vector<std::string> names;
    // Entry 0 of the catalog is "this", the kit itself, so the inner loop starts at 1. A child
    // that is the value of no part adds no name, which makes the result shorter than the child
    // list and fails the comparison.
    const SoNodekitCatalog * catalog = kit->getNodekitCatalog();
    for (int i = 0; i < top()->getNumChildren(); ++i)
      for (int n = 1; n < catalog->getNumEntries(); ++n)
        if (kit->getAnyPart(catalog->getName(n), FALSE) == top()->getChild(i))
          names.push_back(catalog->getName(n).getString());
    return names;
  }

  BadgeKit * kit = nullptr;
};

TEST_F(Parts, ConstructionMakesThePartsThatAreNotNullByDefaultWithTheirAncestors)
{
  ASSERT_EQ(kit->getChildren()->getLength(), 1);
  EXPECT_EQ((*kit->getChildren())[0], top());
  // Nobody asked for shapeGroup: it exists because the shape below it is not null by default and
  // needs its parent. Appearance, transform and childList are null by default and missing here.
  EXPECT_EQ(topChildren(), (std::vector<std::string>{"note", "shapeGroup"}));
  SoNode * shape = kit->getPart("shape", FALSE);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->getTypeId(), SoCube::getClassTypeId());
  EXPECT_EQ(static_cast<SoGroup *>(kit->getAnyPart("shapeGroup", FALSE))->getChild(0), shape);
  // Each part is the value of its field.
  EXPECT_EQ(kit->shape.getValue(), shape);
  EXPECT_EQ(kit->transform.getValue(), nullptr);
}

TEST_F(Parts, PartsAreMadeOnDemandAndStandInCatalogOrderWhateverTheOrderOfMaking)
{
  EXPECT_EQ(kit->getPart("transform", FALSE), nullptr);
  // Each row makes the same three parts in another order. All rows must end with the same
  // children, since a new part is inserted at its catalog place and not appended.
  const std::vector<std::vector<const char *>> orders = {
      {"transform", "appearance", "childList"},
      {"childList", "transform", "appearance"},
      {"appearance", "childList", "transform"},
  };
  for (const auto & order : orders) {
    BadgeKit * other = new BadgeKit;
    other->ref();
    for (const char * name : order) {
      SoNode * made = other->getPart(name, TRUE);
      ASSERT_NE(made, nullptr) << name;
      EXPECT_EQ(other->getPart(name, TRUE), made) << "made once: " << name;
    }
    // The helper topChildren reads the member kit, so the new kit is swapped in for one call. It
    // must be swapped back before the unref, or the wrong kit would be released here and again in
    // TearDown.
    std::swap(kit, other);
    EXPECT_EQ(topChildren(), (std::vector<std::string>{"note", "appearance", "transform", "shapeGroup", "childList"}))
        << order[0] << " first";
    std::swap(kit, other);
    other->unref();
  }
}

TEST_F(Parts, PublicAccessStopsAtPrivatePartsWhichTheProtectedAccessReaches)
{
  // TRUE makes no difference here: access is refused before anything could be made.
  EXPECT_EQ(kit->getPart("note", TRUE), nullptr);
  EXPECT_EQ(kit->getPart("topSeparator", TRUE), nullptr);
  SoNode * note = kit->getAnyPart("note", FALSE);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->getTypeId(), SoInfo::getClassTypeId());
  // The last two arguments switch on the checks that getPart makes: the third refuses parts that
  // are no leaves, the fourth refuses private ones. Left out, as above, neither applies.
  EXPECT_EQ(kit->getAnyPart("note", FALSE, FALSE, TRUE), nullptr);
  EXPECT_EQ(kit->getAnyPart("topSeparator", FALSE, TRUE, FALSE), nullptr) << "no leaf";
  EXPECT_EQ(kit->getPart("this", FALSE), kit);
}

TEST_F(Parts, DottedNamesReachIntoInnerKitsAndIndicesIntoLists)
{
  // One call makes two nodes, first the inner appearance kit and then the material within it.
  SoNode * material = kit->getPart("appearance.material", TRUE);
  ASSERT_NE(material, nullptr);
  SoAppearanceKit * appearance = static_cast<SoAppearanceKit *>(kit->getPart("appearance", FALSE));
  ASSERT_NE(appearance, nullptr);
  EXPECT_EQ(appearance->getPart("material", FALSE), material);
  // The reverse of getPart: from a node back to the dotted name that leads to it.
  EXPECT_EQ(kit->getPartString(material), SbString("appearance.material"));

  SoNodeKitListPart * list = static_cast<SoNodeKitListPart *>(kit->getPart("childList", TRUE));
  SoSphere * sphere = new SoSphere;
  list->addChild(sphere);
  BadgeKit * inner = new BadgeKit;
  list->addChild(inner);
  EXPECT_EQ(kit->getPart("childList[0]", FALSE), sphere);
  EXPECT_EQ(kit->getPart("childList[1].shape", FALSE), inner->getPart("shape", FALSE));
  EXPECT_EQ(kit->getPartString(inner->getPart("shape", FALSE)), SbString("childList[1].shape"));
  // The list holds two items, so index 2 is one past the end and finds nothing unless making is
  // allowed.
  EXPECT_EQ(kit->getPart("childList[2]", FALSE), nullptr);
  // One past the last item makes an item of the first type that can be made.
  SoNode * made = kit->getPart("childList[2]", TRUE);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->isOfType(BadgeKit::getClassTypeId())) << "the shape type is abstract";
  EXPECT_EQ(list->getNumChildren(), 3);

  DebugErrorCapture errors;
  // The names fail in different ways: empty pieces around a dot, an index that is no number or is
  // not closed, an index on a part that is no list, a dot after a part that is no kit, and an
  // unknown name. With TRUE passed, null cannot just mean that the part was not made yet.
  for (const char * bad : {"", "appearance.", ".material", "childList[x]", "childList[", "transform[0]",
                           "shape.material", "nothing"})
    EXPECT_EQ(kit->getPart(bad, TRUE), nullptr) << bad;
  EXPECT_TRUE(errors.contains("is no part name"));
  EXPECT_TRUE(errors.contains("no list"));
  EXPECT_TRUE(errors.contains("is no kit"));
}

TEST_F(Parts, SettingAPartReplacesItInPlaceAndNullRemovesItWithThePartsBelow)
{
  kit->getPart("transform", TRUE);
  SoGroup * shapeGroup = static_cast<SoGroup *>(kit->getAnyPart("shapeGroup", FALSE));
  SoSphere * sphere = new SoSphere;
  EXPECT_TRUE(kit->setPart("shape", sphere));
  EXPECT_EQ(shapeGroup->getChild(0), sphere);
  // Still one child: the sphere took the cube's place and was not added beside it.
  EXPECT_EQ(shapeGroup->getNumChildren(), 1);

  SoTransform * transform = new SoTransform;
  EXPECT_TRUE(kit->setPart("transform", transform));
  EXPECT_EQ(topChildren(), (std::vector<std::string>{"note", "transform", "shapeGroup"}));
  EXPECT_TRUE(kit->setPart("transform", nullptr));
  EXPECT_EQ(kit->transform.getValue(), nullptr);
  EXPECT_EQ(topChildren(), (std::vector<std::string>{"note", "shapeGroup"}));

  // Removing an inner part clears the parts below it.
  EXPECT_TRUE(kit->setAnyPart("shapeGroup", nullptr));
  EXPECT_EQ(kit->shape.getValue(), nullptr);
  EXPECT_EQ(topChildren(), (std::vector<std::string>{"note"}));
  // Setting a part below it makes it again.
  EXPECT_TRUE(kit->setPart("shape", new SoCube));
  EXPECT_EQ(topChildren(), (std::vector<std::string>{"note", "shapeGroup"}));

  SoMaterial * material = new SoMaterial;
  // No appearance exists at this point, so setting the material also has to make the kit that
  // holds it.
  EXPECT_TRUE(kit->setPart("appearance.material", material));
  EXPECT_EQ(kit->getPart("appearance.material", FALSE), material);
}

TEST_F(Parts, SettingRefusesPartsThatDoNotFit)
{
  SoNode * shape = kit->getPart("shape", FALSE);
  DebugErrorCapture errors;
  SoTransform * transform = new SoTransform;
  // A refused node is not kept by the kit. The test offers this one twice, so it holds a reference
  // to keep the node alive between the attempts.
  transform->ref();
  EXPECT_FALSE(kit->setPart("shape", transform));
  EXPECT_TRUE(errors.contains("does not fit"));
  EXPECT_EQ(kit->getPart("shape", FALSE), shape);
  SoInfo * info = new SoInfo;
  info->ref();
  SoSeparator * separator = new SoSeparator;
  separator->ref();
  EXPECT_FALSE(kit->setPart("note", info)) << "private";
  EXPECT_FALSE(kit->setPart("topSeparator", separator)) << "no leaf";
  EXPECT_FALSE(kit->setPart("nothing", transform));
  // The same node was refused under the same name above. Only the route differs, as setAnyPart by
  // default does not ask whether the part is public.
  EXPECT_TRUE(kit->setAnyPart("note", info)) << "reached from within";
  info->unref();
  separator->unref();
  transform->unref();
}

TEST_F(Parts, ListPartsRefuseItemsOfOtherTypes)
{
  SoNodeKitListPart * list = static_cast<SoNodeKitListPart *>(kit->getPart("childList", TRUE));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isTypeLocked());
  EXPECT_EQ(list->getContainerType(), SoSeparator::getClassTypeId());
  SoTransform * transform = new SoTransform;
  transform->ref();
  {
    // Adding, inserting and setting by index are three ways into the list, and each must be
    // refused, so at least three messages are due and the list stays empty.
    DebugErrorCapture errors;
    list->addChild(transform);
    list->insertChild(transform, 0);
    EXPECT_FALSE(kit->setPart("childList[0]", transform));
    EXPECT_EQ(list->getNumChildren(), 0);
    EXPECT_GE(errors.count(), 3);
    // Locked types stay.
    list->setContainerType(SoGroup::getClassTypeId());
    list->addChildType(SoTransform::getClassTypeId());
    EXPECT_EQ(list->getContainerType(), SoSeparator::getClassTypeId());
    // The call to addChildType had no effect on the locked list, so the transform is still not
    // permitted.
    EXPECT_FALSE(list->isChildPermitted(transform));
  }
  SoCube * cube = new SoCube;
  EXPECT_TRUE(kit->setPart("childList[0]", cube));
  list->addChild(new SoSphere);
  EXPECT_EQ(list->getNumChildren(), 2);
  EXPECT_EQ(list->getChild(0), cube);
  {
    DebugErrorCapture errors;
    list->replaceChild(0, transform);
    // A refused replacement must leave the old item where it was, not an empty place.
    EXPECT_EQ(list->getChild(0), cube);
    EXPECT_EQ(errors.count(), 1);
  }
  // Null for an item takes it out of the list and closes the gap, so the count goes from 2 to 1.
  EXPECT_TRUE(kit->setPart("childList[0]", nullptr));
  EXPECT_EQ(list->getNumChildren(), 1);
  transform->unref();
}

TEST_F(Parts, SetStringsSetFieldsOfPartsPrivateOnesIncluded)
{
  // One string may hold blocks for several parts, divided by blanks or line breaks. The braces
  // inside the quoted string must not be counted as the end of the note's block.
  EXPECT_TRUE(kit->set("transform { translation 1 2 3 } appearance.material { diffuseColor 1 0 0 }\n"
                       "note { string \"a { brace } in a string\" }"));
  const SoTransform * transform = static_cast<SoTransform *>(kit->getPart("transform", FALSE));
  ASSERT_NE(transform, nullptr);
  EXPECT_EQ(transform->translation.getValue(), SbVec3f(1, 2, 3));
  const SoMaterial * material = static_cast<SoMaterial *>(kit->getPart("appearance.material", FALSE));
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->diffuseColor[0], SbColor(1, 0, 0));
  EXPECT_EQ(static_cast<SoInfo *>(kit->getAnyPart("note", FALSE))->string.getValue(),
            SbString("a { brace } in a string"));
  // This form takes the part name separately, so the field text comes without braces. The
  // transform is changed in place, which is why the pointer fetched earlier shows the new scale.
  EXPECT_TRUE(kit->set("transform", "scaleFactor 2 2 2"));
  EXPECT_EQ(transform->scaleFactor.getValue(), SbVec3f(2, 2, 2));

  // In turn: no braces, no closing brace, an unknown part, an unknown field, and a block without a
  // part name. Each must return FALSE and report at least one message.
  const char * malformed[] = {"transform translation 1 2 3", "transform { translation 1 2 3",
                              "nothing { }", "transform { nothing 1 }", "{ translation 1 2 3 }"};
  for (const char * text : malformed) {
    DebugErrorCapture errors;
    EXPECT_FALSE(kit->set(text)) << text;
    EXPECT_GE(errors.count(), 1) << text;
  }
  EXPECT_EQ(transform->translation.getValue(), SbVec3f(1, 2, 3));
}

TEST_F(Parts, APathToAPartRunsThroughTheHiddenChildren)
{
  // The material has to exist first, because the path is asked for with FALSE and would not make
  // it.
  SoNode * material = kit->getPart("appearance.material", TRUE);
  SoNodeKitPath * path = kit->createPathToPart("appearance.material", FALSE);
  ASSERT_NE(path, nullptr);
  path->ref();
  EXPECT_EQ(path->getHead(), kit);
  // The four nodes are the kit, its topSeparator, the appearance kit and the material. The
  // topSeparator is hidden, yet it is part of the full path.
  EXPECT_EQ(path->getFullLength(), 4);
  // The qualified call goes round the kit view, which lists kits only, and counts all nodes.
  EXPECT_EQ(path->SoPath::getNode(3), material);
  // The kit view: the head and the inner kit.
  EXPECT_EQ(path->getLength(), 2);
  EXPECT_EQ(path->getTail(), kit->getPart("appearance", FALSE));
  // In the kit view pop removes the last kit together with the hidden nodes that lead to it, so
  // the full length falls from 4 to 1 and not to 3.
  path->pop();
  EXPECT_EQ(path->getLength(), 1);
  EXPECT_EQ(path->getFullLength(), 1);
  // Appending a kit fills in the nodes between: kit, topSeparator and appearance make 3.
  path->append(static_cast<SoBaseKit *>(kit->getPart("appearance", FALSE)));
  EXPECT_EQ(path->getFullLength(), 3);
  path->unref();
  EXPECT_EQ(kit->createPathToPart("note", TRUE), nullptr) << "private";
}

TEST_F(Parts, AChangeInsideAPartReachesTheKitWithThePartFieldLast)
{
  SoTransform * transform = static_cast<SoTransform *>(kit->getPart("transform", TRUE));
  SoMaterial * material = static_cast<SoMaterial *>(kit->getPart("appearance.material", TRUE));
  const struct {
    const char * what;
    std::function<void()> change;
    // The field of the outer kit that the change should arrive through. For the material that is
    // the field of the appearance, the part which contains it.
    const SoField * partField;
  } cases[] = {
      {"a top-level part", [&] { transform->translation.setValue(1, 0, 0); }, &kit->transform},
      {"a part of an inner kit", [&] { material->shininess.setValue(0.5f); }, &kit->appearance},
  };
  for (const auto & c : cases) {
    // Making the parts, and the case before, may have left entries, so the list is emptied right
    // before the change under test.
    kit->heardLastFields.clear();
    c.change();
    const auto & heard = kit->heardLastFields;
    EXPECT_NE(std::find(heard.begin(), heard.end(), c.partField), heard.end()) << c.what;
    // Through the children, the last field is one of a part node; a field
    // of the kit is the part's or its ancestor's, never a data field.
    for (const SoField * field : heard) {
      ASSERT_NE(field, nullptr) << c.what;
      if (field->getContainer() == kit) {
        // The topSeparator field is allowed as well, because a change in a child also travels up
        // through its ancestors.
        EXPECT_TRUE(field == c.partField || field == &kit->topSeparator) << c.what;
      }
    }
  }
  // A top-level part notifies through its field once.
  kit->heardLastFields.clear();
  // Touching a field notifies without changing its value. The transform hangs on the kit both as a
  // field value and as a child, yet its field may turn up as the last one only once.
  transform->rotation.touch();
  EXPECT_EQ(std::count(kit->heardLastFields.begin(), kit->heardLastFields.end(), &kit->transform), 1);
}

} // namespace
