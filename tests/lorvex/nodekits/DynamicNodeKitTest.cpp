/*
 * Exercises a node kit whose fields and parts are added at run time, either by calls between
 * startEditing() and finishEditing() or in one go from an XML description. A kit can be edited
 * once in its life, and both ways use up that one chance, so the fixture makes a new kit for each
 * test. The tests follow the additions into the kit's field data, its catalog and its node tree.
 * They also check that refused input leaves nothing behind, that instances stay apart and that a
 * copy carries everything over.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/nodekits/DynamicNodeKit.h>

#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodekits/SoNodekitCatalog.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

typedef DynamicNodeKit<SoBaseKit> Kit;

// A float field of 2.5 and a separator that holds a cube. Nesting in the text makes a part the
// child of the outer one, and a part without isPublic is private, as group is here.
const char * const EXAMPLE = "<DynamicNodeKitDescription>"
                             "  <Field name=\"height\" type=\"SoSFFloat\">2.5</Field>"
                             "  <Part name=\"group\" type=\"SoSeparator\">"
                             "    <Part name=\"shape\" type=\"SoCube\" isPublic=\"true\"/>"
                             "  </Part>"
                             "</DynamicNodeKitDescription>";

class DynamicKit : public ::testing::Test {
protected:
  void SetUp() override
  {
    lorvex_init();
    kit = new DynamicBaseKit;
    kit->ref();
  }
  void TearDown() override { kit->unref(); }

  // Gives -1 if the kit has no such field or one of another type, so a missing field cannot be
  // taken for a value the tests use.
  static float heightOf(SoBaseKit * k)
  {
    SoField * field = k->getField("height");
    return field && field->isOfType(SoSFFloat::getClassTypeId()) ? static_cast<SoSFFloat *>(field)->getValue() : -1;
  }

  DynamicBaseKit * kit = nullptr;
};

TEST_F(DynamicKit, RegistersAsDynamicBaseKit)
{
  EXPECT_STREQ(Kit::getClassTypeId().getName().getString(), "DynamicBaseKit");
  EXPECT_EQ(kit->getTypeId(), Kit::getClassTypeId());
  EXPECT_EQ(SoType::fromName("DynamicBaseKit"), Kit::getClassTypeId());
  // The template's own name is not a type; just the instance is registered.
  EXPECT_TRUE(SoType::fromName("DynamicNodeKit").isBad());
}

TEST_F(DynamicKit, EditingHappensOnceBetweenStartAndFinish)
{
  // Before startEditing() additions are refused, and so is a finish with nothing to end.
  EXPECT_FALSE(kit->addField("a", "SoSFFloat", ""));
  EXPECT_FALSE(kit->addPart("p", "SoCube", FALSE, "this", "", TRUE));
  EXPECT_FALSE(kit->finishEditing());
  EXPECT_TRUE(kit->startEditing());
  // A second start during editing is accepted and changes nothing.
  EXPECT_TRUE(kit->startEditing());
  EXPECT_TRUE(kit->addField("a", "SoSFFloat", "3"));
  EXPECT_TRUE(kit->addPart("p", "SoCube", FALSE, "this", "", TRUE));
  // A description opens and closes its own editing, so it is refused while one is under way, and
  // after it has ended as well.
  EXPECT_FALSE(kit->setNodekitDescription(EXAMPLE));
  EXPECT_TRUE(kit->finishEditing());
  EXPECT_FALSE(kit->finishEditing());
  EXPECT_FALSE(kit->startEditing());
  EXPECT_FALSE(kit->addField("b", "SoSFFloat", ""));
  EXPECT_FALSE(kit->setNodekitDescription(EXAMPLE));
  // FALSE asks getPart() not to create the part, so a result shows that it was built already.
  EXPECT_NE(kit->getPart("p", FALSE), nullptr);
  EXPECT_EQ(kit->getField("b"), nullptr);
}

TEST_F(DynamicKit, TheDescriptionAddsFieldsAndPartsDepthFirst)
{
  ASSERT_TRUE(kit->setNodekitDescription(EXAMPLE));
  EXPECT_FLOAT_EQ(heightOf(kit), 2.5f);
  // getAnyPart() also reaches private parts, which getPart() answers with null.
  SoNode * group = kit->getAnyPart("group", FALSE);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->getTypeId(), SoSeparator::getClassTypeId());
  EXPECT_EQ(kit->getPart("group", FALSE), nullptr); // private
  SoNode * shape = kit->getPart("shape", FALSE);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->getTypeId(), SoCube::getClassTypeId());
  ASSERT_EQ(static_cast<SoGroup *>(group)->getNumChildren(), 1);
  EXPECT_EQ(static_cast<SoGroup *>(group)->getChild(0), shape);
  // A successful description has used up the kit's one editing.
  EXPECT_FALSE(kit->startEditing());
}

TEST_F(DynamicKit, AttributeTruthAndRightSiblings)
{
  // The field type is written without its "So" prefix, which the type lookup accepts. The parts
  // differ in how isNullByDefault is given: absent, "false", "0" and "no".
  const std::string xml = "<DynamicNodeKitDescription>"
                          "  <Field name=\"empty\" type=\"SFFloat\"></Field>"
                          "  <Part name=\"A\" type=\"SoCube\"/>"
                          "  <Part name=\"B\" type=\"SoCube\" isNullByDefault=\"false\"/>"
                          "  <Part name=\"C\" type=\"SoCube\" isNullByDefault=\"0\"/>"
                          "  <Part name=\"D\" type=\"SoCube\" isNullByDefault=\"no\" isPublic=\"TRUE\"/>"
                          "</DynamicNodeKitDescription>";
  ASSERT_TRUE(kit->setNodekitDescription(xml.c_str()));
  // This description has no height field, so the helper gives its -1.
  EXPECT_FLOAT_EQ(heightOf(kit), -1.0f);
  SoField * empty = kit->getField("empty");
  ASSERT_NE(empty, nullptr);
  // Empty text sets no value, and the field keeps its 0.
  EXPECT_FLOAT_EQ(static_cast<SoSFFloat *>(empty)->getValue(), 0.0f);
  EXPECT_NE(kit->getAnyPart("A", FALSE), nullptr);
  EXPECT_NE(kit->getAnyPart("B", FALSE), nullptr);
  // For this attribute "0" and "no" count as true, so C and D start out null, while A and B are
  // built.
  EXPECT_EQ(kit->getAnyPart("C", FALSE), nullptr);
  EXPECT_EQ(kit->getAnyPart("D", FALSE), nullptr);
  const SoNodekitCatalog * catalog = kit->getNodekitCatalog();
  // Siblings follow the order of the text, and the last part has none to its right.
  EXPECT_STREQ(catalog->getRightSiblingName("A").getString(), "B");
  EXPECT_STREQ(catalog->getRightSiblingName("C").getString(), "D");
  EXPECT_STREQ(catalog->getRightSiblingName("D").getString(), "");
  EXPECT_FALSE(catalog->isPublic("A"));
  EXPECT_TRUE(catalog->isPublic("D"));
}

TEST_F(DynamicKit, AddFieldRefusesWhatIsNoFieldOrTaken)
{
  ASSERT_TRUE(kit->startEditing());
  struct Case {
    const char * name;
    const char * type;
    bool accepted;
  };
  // The rows run on one kit, so their order matters: the fourth adds "h", and the fifth is refused
  // because that name is then taken. SoField is abstract and cannot be created.
  const Case cases[] = {{"h", "SoCube", false},
                        {"h", "NoSuchType", false},
                        {"h", "SoField", false},
                        {"h", "SoSFFloat", true},
                        {"h", "SoSFFloat", false},
                        {"isBuiltIn", "SoSFInt32", true}};
  for (const Case & c : cases) EXPECT_EQ(bool(kit->addField(c.name, c.type, "")), c.accepted) << c.name << " " << c.type;
  EXPECT_NE(kit->getField("h"), nullptr);
}

TEST_F(DynamicKit, AddPartRefusesWhatTheCatalogRefuses)
{
  ASSERT_TRUE(kit->startEditing());
  const int before = kit->getFieldData()->getNumFields();
  EXPECT_TRUE(kit->addPart("a", "SoCube", FALSE, "this", "", TRUE));
  // The name alone decides: a second "a" is refused even with another type.
  EXPECT_FALSE(kit->addPart("a", "SoSphere", FALSE, "this", "", TRUE));
  EXPECT_FALSE(kit->addPart("b", "SoCube", FALSE, "nope", "", TRUE));
  EXPECT_FALSE(kit->addPart("c", "NoSuchType", FALSE, "this", "", TRUE));
  // Each part brings a field of its own name. One addition was accepted and three refused, so the
  // count grows by exactly one.
  EXPECT_EQ(kit->getFieldData()->getNumFields(), before + 1);
  EXPECT_EQ(kit->getField("b"), nullptr);
  // Refused parts do not spoil the editing, which can still be finished.
  EXPECT_TRUE(kit->finishEditing());
}

// A description that is not whole changes nothing: the kit stays new.
TEST_F(DynamicKit, BadDescriptionsLeaveTheKitNew)
{
  // Covers broken XML, empty text, a wrong root, missing names or types and types of the wrong
  // kind. In the nested case the outer part is good and the inner one is not, so the outer part
  // must not remain either.
  const char * cases[] = {
      "<<<",
      "",
      "<OtherRoot><Field name=\"h\" type=\"SoSFFloat\">1</Field></OtherRoot>",
      "<DynamicNodeKitDescription><Part name=\"p\"/></DynamicNodeKitDescription>",
      "<DynamicNodeKitDescription><Part type=\"SoCube\"/></DynamicNodeKitDescription>",
      "<DynamicNodeKitDescription><Part name=\"p\" type=\"SoCube\"><Part name=\"q\" type=\"SoSFFloat\"/></Part>"
      "</DynamicNodeKitDescription>",
      "<DynamicNodeKitDescription><Field name=\"h\">1</Field></DynamicNodeKitDescription>",
      "<DynamicNodeKitDescription><Field type=\"SoSFFloat\">1</Field></DynamicNodeKitDescription>",
      "<DynamicNodeKitDescription><Field name=\"h\" type=\"SoCube\">1</Field></DynamicNodeKitDescription>",
  };
  DebugErrorCapture errors;
  // All cases share this kit, so a field left by one of them would also show up in those after it.
  const int fields = kit->getFieldData()->getNumFields();
  for (const char * xml : cases) {
    EXPECT_FALSE(kit->setNodekitDescription(xml)) << xml;
    EXPECT_EQ(kit->getFieldData()->getNumFields(), fields) << xml;
  }
  // The failed attempts must not have used up the one editing.
  EXPECT_TRUE(kit->startEditing());
}

TEST_F(DynamicKit, InstancesKeepTheirOwnFieldsAndCatalogs)
{
  DynamicBaseKit * other = new DynamicBaseKit;
  other->ref();
  ASSERT_TRUE(kit->setNodekitDescription(EXAMPLE));
  ASSERT_TRUE(other->startEditing());
  ASSERT_TRUE(other->addField("width", "SoSFFloat", "1"));
  ASSERT_TRUE(other->finishEditing());
  // Field data belongs to the instance: if it were shared, "width" would appear in the first kit
  // as well.
  EXPECT_NE(kit->getFieldData(), other->getFieldData());
  EXPECT_EQ(kit->getField("width"), nullptr);
  EXPECT_EQ(other->getField("height"), nullptr);
  EXPECT_EQ(other->getNodekitCatalog()->getPartNumber("shape"), -1);
  // Run-time parts go into the instance's catalog. In the class catalog they would turn up in
  // every new kit, so it must be no larger than that of SoBaseKit.
  EXPECT_EQ(Kit::getClassNodekitCatalog()->getNumEntries(), SoBaseKit::getClassNodekitCatalog()->getNumEntries());
  other->unref();
}

TEST_F(DynamicKit, ACopyKeepsTheFieldsAndParts)
{
  ASSERT_TRUE(kit->setNodekitDescription(EXAMPLE));
  // Moves the value away from the 2.5 of the description, so a copy that merely replayed the
  // description would be noticed.
  static_cast<SoSFFloat *>(kit->getField("height"))->setValue(4.0f);
  SoCube * shape = static_cast<SoCube *>(kit->getPart("shape", FALSE));
  shape->width = 7.0f;
  SoBaseKit * copy = static_cast<SoBaseKit *>(kit->copy());
  copy->ref();
  EXPECT_FLOAT_EQ(heightOf(copy), 4.0f);
  SoNode * copiedShape = copy->getPart("shape", FALSE);
  ASSERT_NE(copiedShape, nullptr);
  EXPECT_EQ(copiedShape->getTypeId(), SoCube::getClassTypeId());
  // The copy has a cube of its own, equal in value but not the same node.
  EXPECT_NE(copiedShape, shape);
  EXPECT_FLOAT_EQ(static_cast<SoCube *>(copiedShape)->width.getValue(), 7.0f);
  // A copy counts as already edited, even though no editing was ever started on it.
  EXPECT_FALSE(static_cast<Kit *>(copy)->startEditing());
  copy->unref();

  // Second round with values never changed after the description: the copy must still have the 2.5
  // and the cube.
  DynamicBaseKit * fresh = new DynamicBaseKit;
  fresh->ref();
  ASSERT_TRUE(fresh->setNodekitDescription(EXAMPLE));
  SoBaseKit * plain = static_cast<SoBaseKit *>(fresh->copy());
  plain->ref();
  EXPECT_FLOAT_EQ(heightOf(plain), 2.5f);
  ASSERT_NE(plain->getPart("shape", FALSE), nullptr);
  plain->unref();
  fresh->unref();
}

} // namespace
