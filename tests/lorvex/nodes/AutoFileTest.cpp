/*
 * Exercises an AutoFile node against a real file in a temporary directory while a test clock
 * stands in for the passage of time. Assigning the name field reads the file at once; later edits
 * are noticed by timed checks, and a new version is read after a further check finds it unchanged.
 * Tests therefore write the file, call advance() to run the sensors that fell due, and compare the
 * type of the single child with the shape last written. The node must be made while the clock is
 * installed, and it is released in TearDown(), before the fixture's members are destroyed.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/nodes/AutoFile.h>

#include <Inventor/SoDB.h>
#include <Inventor/SoFullPath.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoAnnotation.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/sensors/SoSensorManager.h>
#include <vx/env.h>

#include "support/DebugErrorCapture.h"
#include "support/TempDirectory.h"
#include "vexa/sensors/SensorTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

class AutoFileTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    lorvex_init();
    write("#Inventor V2.1 ascii\nCube { }\n");
  }
  void TearDown() override
  {
    if (node) node->unref();
  }

  void write(const std::string & body)
  {
    std::ofstream out(dir.file("watched.iv"), std::ios::trunc);
    // The stream closes on return, so the text is complete on disk before a node looks at it.
    out << body;
  }
  // The file with a shape of the given type, padded to its own size so that
  // every version differs in size as well.
  void writeShape(const char * type, int padding)
  {
    // The writes follow one another in real time, since just the test clock jumps, so modification
    // times alone might not tell two versions apart. The line of x's is an Inventor comment and
    // changes the size without changing the scene.
    write("#Inventor V2.1 ascii\n" + std::string(type) + " { }\n#" + std::string(padding, 'x') + "\n");
  }
  void makeNode()
  {
    node = new AutoFile;
    node->ref();
    node->name = dir.file("watched.iv").c_str();
  }
  // Moves the clock on and runs what fell due, idle sensors included.
  void advance(double seconds)
  {
    clock.advance(seconds);
    // Timers run first, so whatever their callbacks put on the delay queue is handled within the
    // same call.
    SoDB::getSensorManager()->processTimerQueue();
    SoDB::getSensorManager()->processDelayQueue(TRUE);
  }
  std::string shownType() const
  {
    SoChildList * children = node->getChildren();
    // Anything but one child gives a text such as "(0 children)", which matches no type name and
    // shows up in the failure message.
    if (children->getLength() != 1) return "(" + std::to_string(children->getLength()) + " children)";
    return (*children)[0]->getTypeId().getName().getString();
  }

  TempDirectory dir{"autofile"};
  TestClock clock;
  DebugErrorCapture errors;
  AutoFile * node = nullptr;
};

TEST_F(AutoFileTest, AnEditedFileIsReadAgainOnceItHasSettled)
{
  makeNode();
  EXPECT_EQ(shownType(), "Cube");
  advance(1.0); // the first check records the file
  writeShape("Sphere", 10);
  advance(1.0); // a check sees the change
  EXPECT_EQ(shownType(), "Cube");
  advance(1.0); // the confirmation finds it unchanged
  EXPECT_EQ(shownType(), "Sphere");
  for (int i = 0; i < 5; ++i) advance(1.0);
  EXPECT_EQ(shownType(), "Sphere");
  EXPECT_EQ(errors.count(), 0) << errors.describe();
}

TEST_F(AutoFileTest, AFileThatKeepsChangingIsReadWhenItStops)
{
  makeNode();
  advance(1.0);
  // A new version comes before each half-second step, so no version lives long enough to be
  // confirmed. Type lengths and padding together give 14, 17, 16, 19 and so on, so neighbouring
  // versions never share a size.
  for (int i = 0; i < 8; ++i) {
    writeShape(i % 2 ? "Sphere" : "Cone", 10 + i);
    advance(0.5);
    EXPECT_EQ(shownType(), "Cube") << i;
  }
  writeShape("Sphere", 40);
  for (int i = 0; i < 6; ++i) advance(0.5);
  EXPECT_EQ(shownType(), "Sphere");
}

TEST_F(AutoFileTest, InactiveNodesIgnoreChangesUntilWatchedAgain)
{
  makeNode();
  advance(1.0);
  node->active = FALSE;
  writeShape("Sphere", 10);
  for (int i = 0; i < 5; ++i) advance(1.0);
  EXPECT_EQ(shownType(), "Cube");
  // The edit was made while the node was inactive, so turning it on again has to reveal a change
  // that nothing announced.
  node->active = TRUE;
  for (int i = 0; i < 3; ++i) advance(1.0);
  EXPECT_EQ(shownType(), "Sphere");
}

TEST_F(AutoFileTest, DeletingTheFileTriggersNothingAndRecreatingItReadsOnce)
{
  makeNode();
  advance(1.0);
  std::remove(dir.file("watched.iv").c_str());
  for (int i = 0; i < 3; ++i) advance(1.0);
  EXPECT_EQ(shownType(), "Cube");
  writeShape("Cone", 25);
  for (int i = 0; i < 3; ++i) advance(1.0);
  EXPECT_EQ(shownType(), "Cone");
}

TEST_F(AutoFileTest, ANewNameIsReadByTheFileNodeAndReportedWhenDebugging)
{
  // The variable is set just while the node is made and named, so the setting has to be taken in
  // by then; the report is looked for after it is gone.
  vexa_setenv("LORVEX_AUTOFILE_DEBUG", "1", 1);
  makeNode();
  unsetenv("LORVEX_AUTOFILE_DEBUG");
  advance(1.0);
  std::ofstream(dir.file("other.iv")) << "#Inventor V2.1 ascii\nCone { }\n";
  node->name = dir.file("other.iv").c_str();
  EXPECT_EQ(shownType(), "Cone");
  SoNode * read = (*node->getChildren())[0];
  advance(1.0);
  EXPECT_TRUE(errors.contains("loading file '" + dir.file("other.iv") + "'")) << errors.describe();
  for (int i = 0; i < 3; ++i) advance(1.0);
  // The same child object shows that watching the new name did not read the file a second time.
  EXPECT_EQ((*node->getChildren())[0], read);
}

TEST_F(AutoFileTest, StripTopSeparatorUnwrapsOnlyAPlainSeparatorAlone)
{
  struct Case {
    const char * body;
    int children;
  };
  // The lone Separator gives up its three children. Annotation derives from SoSeparator but stays
  // as one child, so the exact type counts, and two separators side by side are both kept.
  const Case cases[] = {
      {"Separator { Cube { } Sphere { } Cone { } }", 3},
      {"Annotation { Cube { } Sphere { } }", 1},
      {"Separator { Cube { } } Separator { Cube { } }", 2},
  };
  makeNode();
  node->stripTopSeparator = TRUE;
  EXPECT_TRUE(errors.contains("AutoFile::stripTopSeparator field has been obsoleted"));
  for (const Case & c : cases) {
    write(std::string("#Inventor V2.1 ascii\n") + c.body + "\n");
    // The name keeps its value, so touch() is what makes the node read the rewritten file now,
    // without any clock step.
    node->name.touch();
    EXPECT_EQ(node->getChildren()->getLength(), c.children) << c.body;
  }
  // Neither clearing the field nor setting it on a second node may add to this count.
  const int warnings = errors.count(SoDebugError::WARNING);
  node->stripTopSeparator = FALSE;
  AutoFile * other = new AutoFile;
  other->ref();
  other->stripTopSeparator = TRUE;
  other->unref();
  EXPECT_EQ(errors.count(SoDebugError::WARNING), warnings);
}

// Each match inside the file is reported once, whatever the interest.
TEST_F(AutoFileTest, SearchesFindNodesInsideTheFile)
{
  SoSeparator * scene = new SoSeparator;
  scene->ref();
  SoCube * outside = new SoCube;
  scene->addChild(outside);
  makeNode();
  scene->addChild(node);
  SoNode * inside = (*node->getChildren())[0];

  SoSearchAction search;
  search.setType(SoCube::getClassTypeId());
  search.setInterest(SoSearchAction::ALL);
  search.apply(scene);
  EXPECT_EQ(search.getPaths().getLength(), 2);
  search.setSearchingAll(TRUE);
  search.apply(scene);
  EXPECT_EQ(search.getPaths().getLength(), 2);
  search.setSearchingAll(FALSE);

  search.setInterest(SoSearchAction::FIRST);
  search.apply(scene);
  ASSERT_NE(search.getPath(), nullptr);
  EXPECT_EQ(search.getPath()->getTail(), outside);

  search.setInterest(SoSearchAction::LAST);
  search.apply(scene);
  ASSERT_NE(search.getPath(), nullptr);
  // SoPath::getTail() stops at a node that hides its children; the cast to SoFullPath reaches the
  // cube inside the file node.
  EXPECT_EQ(((SoFullPath *) search.getPath())->getTail(), inside);
  scene->unref();
}

} // namespace
