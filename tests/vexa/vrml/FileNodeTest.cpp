/*
 * Exercises SoFile with small scene files written into a temporary directory. Assigning a name
 * makes the node read that file into hidden children, and the tests look at the result through the
 * child list, the full name, the bounding box width and the posted errors. Files are given cubes
 * of different widths, so the measured width tells which file was read. Each file must be written
 * before a node is given its name.
 */
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoFile.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/DebugErrorCapture.h"
#include "support/TempDirectory.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The stream is a temporary, closed at the end of the statement, so the text is on disk before
// anyone reads it.
void
writeText(const std::string & path, const std::string & text)
{
  std::ofstream(path) << text;
}

// Reads text as a scene and answers its first node, referenced (or NULL).
SoNode *
readFirstNode(const std::string & text)
{
  SoInput in;
  in.setBuffer(text.data(), text.size());
  SoNode * node = nullptr;
  if (!SoDB::read(&in, node) || !node) return nullptr;
  node->ref();
  return node;
}

// Reads the first node of a file and returns it referenced, or null on failure; the caller must
// unref it. Opening by path, unlike reading from a buffer, gives names inside the file a directory
// to resolve against.
SoNode *
readFile(const std::string & path)
{
  SoInput in;
  if (!in.openFile(path.c_str())) return nullptr;
  SoNode * node = nullptr;
  if (!SoDB::read(&in, node) || !node) return nullptr;
  node->ref();
  return node;
}

// Returns the extent in x, or 0 for an empty box, so a file node without children measures 0 and
// not the size of an inverted box.
float
boxWidth(SoNode * root)
{
  SoGetBoundingBoxAction action(SbViewportRegion(100, 100));
  action.apply(root);
  if (action.getBoundingBox().isEmpty()) return 0.0f;
  float dx, dy, dz;
  action.getBoundingBox().getSize(dx, dy, dz);
  return dx;
}

// Puts the temporary directory first in the search path, so a bare name such as "parts.iv" is
// found there. The directory is a member, so it exists before SetUp and is deleted only after
// TearDown has taken it off the path.
class FileNode : public ::testing::Test {
protected:
  void SetUp() override { SoInput::addDirectoryFirst(dir.path().c_str()); }
  void TearDown() override { SoInput::removeDirectory(dir.path().c_str()); }

  TempDirectory dir{"vexa-file"};
};

} // namespace

TEST_F(FileNode, KeepsTheTopLevelNodesAsRead)
{
  writeText(dir.file("parts.iv"), "#Inventor V2.1 ascii\nSeparator { Cube { width 4 } }\nDEF second Cube { }\n");
  SoFile * file = new SoFile;
  file->ref();
  file->name = "parts.iv";
  ASSERT_EQ(file->getChildren()->getLength(), 2);
  EXPECT_TRUE((*file->getChildren())[0]->isOfType(SoSeparator::getClassTypeId()));
  EXPECT_EQ((*file->getChildren())[1]->getName(), "second");
  EXPECT_EQ(file->getFullName(), dir.file("parts.iv").c_str());
  // The second cube has the default width 2 and both are centred, so the union is 4 wide.
  EXPECT_FLOAT_EQ(boxWidth(file), 4.0f);

  // A new name reads the new file in place of the old one.
  writeText(dir.file("other.iv"), "#Inventor V2.1 ascii\nCube { width 6 }\n");
  file->name = "other.iv";
  ASSERT_EQ(file->getChildren()->getLength(), 1);
  EXPECT_FLOAT_EQ(boxWidth(file), 6.0f);
  file->unref();
}

// A subclass that takes notifications for itself still reloads: the
// reading hangs on a sensor of its own, not on notify.
class QuietFile : public SoFile {
public:
  // Swallows the notification that the change of name sends to the node.
  void notify(SoNotList *) override {}
};

TEST_F(FileNode, ReloadsThroughItsSensorEvenWhenNotifyIsOverridden)
{
  writeText(dir.file("one.iv"), "#Inventor V2.1 ascii\nCube { width 3 }\n");
  QuietFile * file = new QuietFile;
  file->ref();
  file->name = "one.iv";
  EXPECT_FLOAT_EQ(boxWidth(file), 3.0f);
  file->unref();
}

// An empty name is no error, while a missing file and an unreadable one post one error each. In
// all three cases the node ends with no children and an empty full name.
TEST_F(FileNode, FailuresLeaveNoChildren)
{
  // Cube has no field called nonsense, so the file opens but its reading fails.
  writeText(dir.file("bad.iv"), "#Inventor V2.1 ascii\nCube { nonsense 1 }\n");
  struct Case {
    const char * name;
    int errors;
  };
  const Case cases[] = {{"", 0}, {"missing-file.iv", 1}, {"bad.iv", 1}};
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps the error counts apart.
    DebugErrorCapture errors;
    SoFile * file = new SoFile;
    file->ref();
    file->name = c.name;
    EXPECT_EQ(file->getChildren()->getLength(), 0);
    EXPECT_EQ(file->getFullName(), "");
    EXPECT_EQ(errors.count(SoDebugError::ERROR), c.errors) << errors.describe();
    file->unref();
  }
  // A missing file is told once per name.
  DebugErrorCapture again;
  // The loop above already reported this name, so a second node that asks for it stays silent.
  SoFile * file = new SoFile;
  file->ref();
  file->name = "missing-file.iv";
  EXPECT_EQ(again.count(), 0) << again.describe();
  file->unref();
}

TEST_F(FileNode, NestedFilesResolveNextToTheirIncludingFile)
{
  std::filesystem::create_directory(dir.file("sub"));
  writeText(dir.file("outer.iv"), "#Inventor V2.1 ascii\nFile { name \"sub/middle.iv\" }\n");
  // "inner.iv" exists only in sub, so it is found through the directory of middle.iv and not
  // through the search path.
  writeText(dir.file("sub/middle.iv"), "#Inventor V2.1 ascii\nFile { name \"inner.iv\" }\n");
  writeText(dir.file("sub/inner.iv"), "#Inventor V2.1 ascii\nCube { width 5 }\n");
  SoNode * root = readFile(dir.file("outer.iv"));
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(root->isOfType(SoFile::getClassTypeId()));
  EXPECT_FLOAT_EQ(boxWidth(root), 5.0f);
  // The root is the node from outer.iv, and its child is the node written in middle.iv. That child
  // names inner.iv, so inner.iv is its full name.
  SoFile * middle = static_cast<SoFile *>((*root->getChildren())[0]);
  EXPECT_EQ(middle->getFullName(), dir.file("sub/inner.iv").c_str());

  // A later change of name still resolves next to the file that held it.
  writeText(dir.file("sub/later.iv"), "#Inventor V2.1 ascii\nCube { width 7 }\n");
  middle->name = "later.iv";
  EXPECT_FLOAT_EQ(boxWidth(root), 7.0f);
  root->unref();
}

// Covers a file that names itself and a pair that name each other. Reading must end with exactly
// one error, and the outermost node must still be returned.
TEST_F(FileNode, AFileThatIncludesItselfIsRefusedOnce)
{
  const char * loops[][2] = {{"self.iv", "File { name \"self.iv\" }"},
                             {"ping.iv", "File { name \"pong.iv\" }"}};
  writeText(dir.file("pong.iv"), "#Inventor V2.1 ascii\nFile { name \"ping.iv\" }\n");
  for (const auto & loop : loops) {
    SCOPED_TRACE(loop[0]);
    writeText(dir.file(loop[0]), std::string("#Inventor V2.1 ascii\n") + loop[1] + "\n");
    DebugErrorCapture errors;
    SoNode * root = readFile(dir.file(loop[0]));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(errors.count(SoDebugError::ERROR), 1) << errors.describe();
    EXPECT_TRUE(errors.contains("not read again inside itself")) << errors.describe();
    root->unref();
  }
}

TEST_F(FileNode, AChainOfFilesIsCutAtItsNestingLimit)
{
  // More files than the limit of 64, so the chain is cut before chain79.iv could ask for the
  // nonexistent chain80.iv and add a second error.
  const int files = 80;
  for (int i = 0; i < files; ++i)
    writeText(dir.file("chain" + std::to_string(i) + ".iv"),
              "#Inventor V2.1 ascii\nCube { }\nFile { name \"chain" + std::to_string(i + 1) + ".iv\" }\n");
  DebugErrorCapture errors;
  SoFile * file = new SoFile;
  file->ref();
  file->name = "chain0.iv";
  EXPECT_EQ(errors.count(SoDebugError::ERROR), 1) << errors.describe();
  EXPECT_TRUE(errors.contains("nested more than 64 deep")) << errors.describe();
  int depth = 0;
  // Follows the second child, the nested file node, for as long as a level holds both its cube and
  // that node. The nodes for chain0 to chain63 count, and the one for chain64 has no children,
  // which gives 64.
  for (SoNode * node = file; node && node->getChildren() && node->getChildren()->getLength() == 2; ++depth)
    node = (*node->getChildren())[1];
  EXPECT_EQ(depth, 64);
  file->unref();
}

TEST_F(FileNode, ChildrenAreHiddenFromPathsAndOrdinarySearches)
{
  writeText(dir.file("hidden.iv"), "#Inventor V2.1 ascii\nDEF inside Cube { }\n");
  SoNode * root = readFirstNode("#Inventor V2.1 ascii\nSeparator { File { name \"hidden.iv\" } }");
  ASSERT_NE(root, nullptr);
  SoSearchAction search;
  search.setType(SoCube::getClassTypeId());
  search.apply(root);
  EXPECT_EQ(search.getPath(), nullptr);
  // Searching all also enters the hidden children, so the same search now finds the cube.
  search.setSearchingAll(TRUE);
  search.apply(root);
  ASSERT_NE(search.getPath(), nullptr);
  // The public path ends at the file node.
  EXPECT_TRUE(search.getPath()->getTail()->isOfType(SoFile::getClassTypeId()));
  root->unref();
}

TEST_F(FileNode, WritesItsFieldsOnlyAndCopiesWithoutReading)
{
  writeText(dir.file("copied.iv"), "#Inventor V2.1 ascii\nCube { width 2 }\nCube { width 8 }\n");
  SoFile * file = new SoFile;
  file->ref();
  file->name = "copied.iv";

  const std::string text = writeScene(file);
  EXPECT_NE(text.find("File {"), std::string::npos) << text;
  // The children belong to the named file, so writing the node must not include them.
  EXPECT_EQ(text.find("Cube"), std::string::npos) << text;

  // The copy takes the children even though the file is gone meanwhile.
  std::filesystem::remove(dir.file("copied.iv"));
  SoFile * copy = static_cast<SoFile *>(file->copy());
  copy->ref();
  EXPECT_EQ(copy->getChildren()->getLength(), 2);
  // Both cubes are centred, so the wider one sets the width; 8 shows that the second child was
  // copied too.
  EXPECT_FLOAT_EQ(boxWidth(copy), 8.0f);

  SoGroup * group = file->copyChildren();
  group->ref();
  ASSERT_EQ(group->getNumChildren(), 2);
  // The group holds copies, not the file node's own children.
  EXPECT_NE(group->getChild(0), (*file->getChildren())[0]);
  EXPECT_FLOAT_EQ(boxWidth(group), 8.0f);
  group->unref();
  copy->unref();
  file->unref();
}
