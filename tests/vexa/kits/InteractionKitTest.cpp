/*
 * Checks where an interaction kit gets its default geometry and how that geometry can be replaced.
 * Default parts are read from a file on the search path or, failing that, from text built into the
 * class; reading them registers named nodes, and the kit then takes its parts by those names. A
 * part set by the caller, or a path that stands in for a part, takes precedence over the default
 * until it is forced out or set again. Nodes are reference counted, so the tests hold a reference
 * on a kit, or on the root above it, while they use it.
 */
#include <Inventor/SoInput.h>
#include <Inventor/SoPath.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/nodes/SoSwitch.h>
#include <vx/env.h>

#include "support/DebugErrorCapture.h"
#include "support/TempDirectory.h"
#include "support/TestKits.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

class InteractionKit : public ::testing::Test {
protected:
  void SetUp() override { initTestKits(); }

  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // caller goes on. Writing to a name that exists replaces its content, which the file test uses
  // to swap a good file for a broken one.
  static void writeFile(const std::string & name, const std::string & text) { std::ofstream(name) << text; }
  // The sphere radius of the first sphere below node, or 0.
  static float sphereRadius(const SoNode * node)
  {
    if (!node) return 0.0f;
    if (node->isOfType(SoSphere::getClassTypeId())) return static_cast<const SoSphere *>(node)->radius.getValue();
    // The child list includes the hidden children of a kit, so the search also goes into kits. A
    // node that cannot have children gives a null list, which the loop condition tests before it
    // asks for the length. Since 0 means "not found", a sphere of radius 0 would be passed over.
    const SoChildList * children = node->getChildren();
    for (int i = 0; children && i < children->getLength(); ++i)
      if (const float r = sphereRadius((*children)[i])) return r;
    return 0.0f;
  }
};

TEST_F(InteractionKit, TheCatalogPutsTheGeometryUnderTwoSeparators)
{
  KnobKit * kit = new KnobKit;
  kit->ref();
  const SoNodekitCatalog * catalog = kit->getNodekitCatalog();
  EXPECT_STREQ(catalog->getParentName("topSeparator").getString(), "this");
  EXPECT_STREQ(catalog->getParentName("geomSeparator").getString(), "topSeparator");
  EXPECT_FALSE(catalog->isPublic("geomSeparator"));
  EXPECT_STREQ(catalog->getParentName("knob").getString(), "geomSeparator");
  EXPECT_EQ(kit->renderCaching.getValue(), SoInteractionKit::AUTO);
  // The call succeeds only if the knob part exists or can be made and has a renderCaching field.
  EXPECT_TRUE(kit->set("knob { renderCaching ON }"));
  kit->unref();
}

TEST_F(InteractionKit, DefaultPartsComeFromTheBuiltInTextWithoutAFile)
{
  KnobKit * kit = new KnobKit;
  kit->ref();
  // FALSE asks for the part without making it, so a node here shows that construction has already
  // put the default in place.
  SoNode * knob = kit->getPart("knob", FALSE);
  ASSERT_NE(knob, nullptr);
  // Compared by address: the kit holds the very node registered under the name, not a copy of it.
  EXPECT_EQ(knob, SoNode::getByName("knobDefault"));
  EXPECT_EQ(sphereRadius(knob), 0.5f);
  // The part stays marked default: the kit writes no parts.
  EXPECT_TRUE(kit->knob.isDefault());
  const std::string text = writeScene(kit);
  EXPECT_NE(text.find("KnobKit {\n}"), std::string::npos) << text;
  kit->unref();
}

TEST_F(InteractionKit, DefaultPartsComeFromAFileOnTheSearchPath)
{
  TempDirectory dir;
  writeFile(dir.file("knobKit.iv"), "#Inventor V2.1 ascii\nDEF knobFromFile Separator { Sphere { radius 7 } }\n");
  const struct {
    const char * where;
    bool inputDirectory;
  } cases[] = {{"SoInput directories", true}, {"VEXA_DRAGGER_DIR", false}};
  for (const auto & c : cases) {
    // The variable holds a list of directories separated by colons. Its first entry does not
    // exist, so the file is found only if the search goes on to the second.
    if (c.inputDirectory)
      SoInput::addDirectoryFirst(dir.path().c_str());
    else
      vexa_setenv("VEXA_DRAGGER_DIR", ("/nonexistent:" + dir.path()).c_str(), 1);
    SoNode * graph = KnobKit::readDefaultParts("knobKit.iv", KnobKit::builtInGeometry,
                                               static_cast<int>(std::strlen(KnobKit::builtInGeometry)));
    // Both settings belong to the whole process, so they are undone before the assertions: a
    // failing ASSERT leaves the test at once and would pass the directory on to later tests.
    if (c.inputDirectory)
      SoInput::removeDirectory(dir.path().c_str());
    else
      vexa_setenv("VEXA_DRAGGER_DIR", nullptr, 1);
    ASSERT_NE(graph, nullptr) << c.where;
    SoNode * fromFile = SoNode::getByName("knobFromFile");
    ASSERT_NE(fromFile, nullptr) << c.where;
    EXPECT_EQ(sphereRadius(graph), 7.0f) << c.where;

    KnobKit * kit = new KnobKit;
    kit->ref();
    EXPECT_TRUE(kit->setPartAsDefault("knob", "knobFromFile"));
    EXPECT_EQ(kit->getPart("knob", FALSE), fromFile) << c.where;
    kit->unref();
  }
  // A file that cannot be read falls back to the text.
  writeFile(dir.file("knobKit.iv"), "#Inventor V2.1 ascii\nSeparator { Sphere { radius } \n");
  SoInput::addDirectoryFirst(dir.path().c_str());
  // The capture stays open to the end of the test because the two failing reads report different
  // messages.
  DebugErrorCapture errors;
  SoNode * graph = KnobKit::readDefaultParts("knobKit.iv", KnobKit::builtInGeometry,
                                             static_cast<int>(std::strlen(KnobKit::builtInGeometry)));
  SoInput::removeDirectory(dir.path().c_str());
  // The broken file lacks both a radius value and a closing brace. 0.5 is the radius of the
  // built-in text, as in the test before.
  EXPECT_EQ(sphereRadius(graph), 0.5f);
  EXPECT_TRUE(errors.contains("using the built-in parts"));
  // Neither a file nor text: nothing, with a message.
  EXPECT_EQ(KnobKit::readDefaultParts("missing.iv", nullptr, 0), nullptr);
  EXPECT_TRUE(errors.contains("no default parts"));
}

TEST_F(InteractionKit, APartWithAValueOfItsOwnKeepsItUnlessForced)
{
  KnobKit * kit = new KnobKit;
  kit->ref();
  SoSeparator * own = new SoSeparator;
  own->addChild(new SoCube);
  ASSERT_TRUE(kit->setPart("knob", own));
  EXPECT_FALSE(kit->setPartAsDefault("knob", "knobDefault"));
  EXPECT_EQ(kit->getPart("knob", FALSE), own);
  // The part of its own is written, and read back in place.
  const std::string text = writeScene(kit);
  EXPECT_NE(text.find("knob Separator"), std::string::npos) << text;
  SoNode * back = readOneNode(text);
  ASSERT_NE(back, nullptr);
  back->ref();
  EXPECT_TRUE(sameGraphs(back, kit));
  back->unref();
  // The last argument FALSE lifts the condition that the part must still be at its default, so the
  // call refused above now succeeds. The kit held the only lasting reference to own, so own must
  // not be used from here on.
  EXPECT_TRUE(kit->setPartAsDefault("knob", SoNode::getByName("knobDefault"), FALSE));
  EXPECT_TRUE(kit->knob.isDefault());
  DebugErrorCapture errors;
  EXPECT_FALSE(kit->setPartAsDefault("knob", "noSuchNode"));
  EXPECT_TRUE(errors.contains("noSuchNode"));
  kit->unref();
}

TEST_F(InteractionKit, ASurrogatePathStandsInForAPart)
{
  // root ─ kit, elsewhere ─ cube
  SoSeparator * root = new SoSeparator;
  root->ref();
  KnobKit * kit = new KnobKit;
  root->addChild(kit);
  SoSeparator * elsewhere = new SoSeparator;
  elsewhere->addChild(new SoCube);
  root->addChild(elsewhere);
  SoPath * surrogate = new SoPath(root);
  // Index 1 is elsewhere, the second child of root, and index 0 below it is the cube.
  surrogate->append(1);
  surrogate->append(0);
  surrogate->ref();

  EXPECT_TRUE(kit->setPartAsPath("knob", surrogate));
  EXPECT_EQ(kit->getPart("knob", FALSE), nullptr);
  // A copy has the same nodes but another address, so a match shows that paths are compared by
  // content. The path handed back below is still the original surrogate.
  SoPath * picked = surrogate->copy();
  picked->ref();
  EXPECT_TRUE(kit->isPathSurrogateInMySubgraph(picked));
  SoPath * owner = nullptr;
  SbName name;
  SoPath * found = nullptr;
  ASSERT_TRUE(kit->isPathSurrogateInMySubgraph(picked, owner, name, found));
  EXPECT_STREQ(name.getString(), "knob");
  EXPECT_EQ(found, surrogate);
  EXPECT_EQ(owner->getHead(), kit);
  // The query hands out both paths with a reference that the caller must release. As found is
  // surrogate itself, this leaves the reference taken when it was made, which the end of the test
  // releases.
  owner->unref();
  found->unref();

  // Setting the part again drops the surrogate.
  kit->setPart("knob", new SoSeparator);
  EXPECT_FALSE(kit->isPathSurrogateInMySubgraph(picked));
  {
    DebugErrorCapture errors;
    EXPECT_FALSE(kit->setPartAsPath("geomSeparator", surrogate)) << "private";
    EXPECT_EQ(errors.count(), 1);
  }
  picked->unref();
  surrogate->unref();
  root->unref();
}

TEST_F(InteractionKit, SetSwitchValueSetsSwitchesOnly)
{
  SoSwitch * choice = new SoSwitch;
  choice->ref();
  SoInteractionKit::setSwitchValue(choice, 2);
  EXPECT_EQ(choice->whichChild.getValue(), 2);
  SoCube * cube = new SoCube;
  cube->ref();
  // A node that is no switch, and null, must be let through without effect. There is no result to
  // compare; the test only needs both calls to return.
  SoInteractionKit::setSwitchValue(cube, 1);
  SoInteractionKit::setSwitchValue(nullptr, 1);
  cube->unref();
  choice->unref();
}

} // namespace
