// What the reader accepts from files that other tools write, and how it keeps
// what it can of a file that goes wrong after its first complete node.

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoUnknownNode.h>

#include "SceneIoSupport.h"
#include "support/DebugErrorCapture.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <new>
#include <string>

namespace readertolerance {

// Stands for any allocation failing while a body is read.
class AllocationFailure : public SoNode {
  SO_NODE_HEADER(AllocationFailure);

public:
  static void initClass() { SO_NODE_INIT_CLASS(AllocationFailure, SoNode, "Node"); }
  AllocationFailure() { SO_NODE_CONSTRUCTOR(AllocationFailure); }
  SbBool readInstance(SoInput *, unsigned short) override { throw std::bad_alloc(); }
};
SO_NODE_SOURCE(AllocationFailure)

} // namespace readertolerance

namespace {

class ReaderTolerance : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTestNodes();
    readertolerance::AllocationFailure::initClass();
  }
};

const std::string header = "#Inventor V2.1 ascii\n";

// Writers that meet several objects of one name add "+N": the suffix keys
// DEF and USE, the objects are named without it.
TEST_F(ReaderTolerance, InstanceSuffixesKeyDefAndUseAndNameWithoutThem)
{
  const std::string text = header + "Group {\n"
                                    "  DEF leg+0 SampleNode { f 1 }\n"
                                    "  DEF leg+1 SampleNode { f 2 }\n"
                                    "  USE leg+0\n"
                                    "  USE leg+1\n"
                                    "  SampleNode { nodes [ USE leg+1, USE leg+0 ] }\n"
                                    "}\n";
  DebugErrorCapture capture;
  SoNode * read = readOneNode(text);
  ASSERT_NE(read, nullptr) << capture.describe();
  read->ref();
  EXPECT_EQ(capture.count(), 0) << capture.describe();
  SoGroup * group = static_cast<SoGroup *>(read);
  ASSERT_EQ(group->getNumChildren(), 5);
  EXPECT_EQ(group->getChild(2), group->getChild(0));
  EXPECT_EQ(group->getChild(3), group->getChild(1));
  EXPECT_NE(group->getChild(0), group->getChild(1));
  EXPECT_EQ(static_cast<SampleNode *>(group->getChild(1))->f.getValue(), 2.0f);
  EXPECT_EQ(group->getChild(0)->getName(), SbName("leg"));
  EXPECT_EQ(group->getChild(1)->getName(), SbName("leg"));
  const SampleNode * holder = static_cast<const SampleNode *>(group->getChild(4));
  EXPECT_EQ(holder->nodes[0], group->getChild(1));
  EXPECT_EQ(holder->nodes[1], group->getChild(0));
  read->unref();

  // VRML97 names may hold '+' anywhere.
  SoNode * vrml = readOneNode("#VRML V2.0 utf8\nSeparator { DEF a+b Info { } DEF a+c Info { } USE a+b }");
  ASSERT_NE(vrml, nullptr);
  vrml->ref();
  EXPECT_EQ(static_cast<SoGroup *>(vrml)->getChild(2), static_cast<SoGroup *>(vrml)->getChild(0));
  vrml->unref();

  // The suffix is part of the key: the plain name is not defined.
  DebugErrorCapture missing;
  EXPECT_EQ(readOneNode(header + "Group { DEF arm+3 Group { } USE arm }"), nullptr);
  EXPECT_TRUE(missing.contains("unknown name \"arm\"")) << missing.describe();
}

// An error after a complete top-level node is posted with its line, and the
// nodes read before it are kept; an error inside the first node still fails.
TEST_F(ReaderTolerance, TrailingJunkKeepsTheNodesReadBeforeIt)
{
  const struct {
    const char * text;
    int kept;
    const char * message;
  } cases[] = {
      {"Group { }\nSampleNode { f 2 }\n}\n", 2, "line 4"},
      {"Group { }\n}\nGroup { }\n", 1, "line 3"},
      {"Group { }\nGroup { } garbage here\n", 2, "unknown type \"garbage\" line 3"},
      {"Group { }\nBlob { }\n", 1, "unknown type \"Blob\""},
      {"Group { Blob { } }\n", -1, "unknown type \"Blob\""},
      {"}\nGroup { }\n", -1, "line 2"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.text);
    DebugErrorCapture capture;
    SoSeparator * root = readScene(header + c.text);
    EXPECT_EQ(capture.count(), 1) << capture.describe();
    EXPECT_TRUE(capture.contains(c.message)) << capture.describe();
    if (c.kept < 0) {
      EXPECT_EQ(root, nullptr);
      continue;
    }
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getNumChildren(), c.kept);
    root->unref();
  }
}

// A lone top-level separator is the scene itself, so a write and a read add
// no level however often they repeat; anything else gets a new separator,
// with a top-level path giving its head.
TEST_F(ReaderTolerance, ReadAllReturnsALoneTopLevelSeparatorItself)
{
  SoSeparator * root = readScene(header + "DEF top Separator { Group { } }\n");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getName(), SbName("top"));
  EXPECT_EQ(root->getRefCount(), 1);
  std::string text = writeScene(root);
  root->unref();
  for (int trip = 0; trip < 3; ++trip) {
    SoSeparator * again = readScene(text);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->getNumChildren(), 1);
    EXPECT_TRUE(again->getChild(0)->isOfType(SoGroup::getClassTypeId()));
    EXPECT_EQ(writeScene(again), text);
    text = writeScene(again);
    again->unref();
  }

  const struct {
    const char * text;
    int children;
  } cases[] = {
      {"Separator { } Separator { }", 2},
      {"Group { }", 1},
      {"DEF g Group { Group { } } Path { USE g 1 0 }", 2},
      {"Path { Separator { Group { } } 1 0 }", 1},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.text);
    DebugErrorCapture capture;
    SoSeparator * wrapper = readScene(header + c.text);
    ASSERT_NE(wrapper, nullptr) << capture.describe();
    EXPECT_EQ(capture.count(), 0) << capture.describe();
    EXPECT_EQ(wrapper->getNumChildren(), c.children);
    wrapper->unref();
  }
}

// Line ends of every convention, content on the header's line and VRML97's
// commas all read as the same scene.
TEST_F(ReaderTolerance, LineEndsHeaderLinesAndVrmlCommasReadAlike)
{
  const char * texts[] = {
      "#Inventor V2.1 ascii\nSampleNode {\n  position 1 2 3\n  mf [ 4, 5 ]\n}\n",
      "#Inventor V2.1 ascii\rSampleNode {\r  position 1 2 3\r  mf [ 4 5 ]\r}\r",
      "#Inventor V2.1 ascii\r\nSampleNode {\r\n  position 1 2 3\r\n  mf [ 4\r\n 5 ]\r\n}\r\n",
      "#Inventor V2.1 ascii SampleNode { position 1 2 3 mf [ 4, 5 ] }",
      "#VRML V2.0 utf8\nSampleNode { position 1, 2, 3 mf [ 4, 5, ] }",
  };
  for (const char * text : texts) {
    SCOPED_TRACE(text);
    DebugErrorCapture capture;
    SoNode * read = readOneNode(text);
    ASSERT_NE(read, nullptr) << capture.describe();
    read->ref();
    const SampleNode * node = static_cast<const SampleNode *>(read);
    EXPECT_EQ(node->position.getValue(), SbVec3d(1, 2, 3));
    ASSERT_EQ(node->mf.getNum(), 2);
    EXPECT_EQ(node->mf[1], 5.0f);
    read->unref();
  }

  // Errors name lines counted the same way.
  for (const char * text : {"#Inventor V2.1 ascii\r\rSampleNode { q 1 }", "#Inventor V2.1 ascii\r\n\r\nSampleNode { q 1 }"}) {
    DebugErrorCapture capture;
    EXPECT_EQ(readOneNode(text), nullptr);
    EXPECT_TRUE(capture.contains("line 3")) << capture.describe();
  }
}

// A node of an unknown type that describes its fields keeps them, with their
// values, and its children, and writes all of it back under its own name.
TEST_F(ReaderTolerance, UnknownNodesWithFieldDescriptionsKeepFieldsAndChildren)
{
  const std::string text = header + "DEF gadget Widget {\n"
                                    "  fields [ SFFloat size, MFVec3f points SFNode part ]\n"
                                    "  size 2.5\n"
                                    "  points [ 1 2 3, 4 5 6 ]\n"
                                    "  part SampleNode { f 7 }\n"
                                    "  Group { }\n"
                                    "  SampleNode { }\n"
                                    "}\n";
  DebugErrorCapture capture;
  SoNode * read = readOneNode(text);
  ASSERT_NE(read, nullptr) << capture.describe();
  read->ref();
  EXPECT_EQ(capture.count(), 0) << capture.describe();
  ASSERT_TRUE(read->isOfType(SoUnknownNode::getClassTypeId()));
  SoUnknownNode * unknown = static_cast<SoUnknownNode *>(read);
  EXPECT_STREQ(unknown->getNodeClassName(), "Widget");
  EXPECT_EQ(unknown->getName(), SbName("gadget"));
  SbString value;
  ASSERT_NE(unknown->getField("size"), nullptr);
  unknown->getField("size")->get(value);
  EXPECT_STREQ(value.getString(), "2.5");
  ASSERT_NE(unknown->getField("points"), nullptr);
  unknown->getField("points")->get(value);
  EXPECT_STREQ(value.getString(), "[ 1 2 3,\n    4 5 6 ]");
  EXPECT_EQ(unknown->getNumChildren(), 2);

  const std::string written = writeScene(unknown);
  EXPECT_NE(written.find("DEF gadget Widget {\n  fields [ SFFloat size, MFVec3f points, SFNode part ]\n"),
            std::string::npos)
      << written;
  SoNode * again = readOneNode(written);
  ASSERT_NE(again, nullptr) << written;
  again->ref();
  EXPECT_EQ(writeScene(again), written);
  EXPECT_EQ(static_cast<SoGroup *>(again)->getNumChildren(), 2);
  SoNode * copy = unknown->copy();
  copy->ref();
  EXPECT_EQ(writeScene(copy), written);
  copy->unref();
  again->unref();
  read->unref();

  // An empty description still marks such a node, and is written.
  SoNode * empty = readOneNode(header + "Marker { fields [ ] }");
  ASSERT_NE(empty, nullptr);
  empty->ref();
  const std::string emptyText = writeScene(empty);
  EXPECT_NE(emptyText.find("Marker {\n  fields [ ]\n}"), std::string::npos) << emptyText;
  SoNode * emptyAgain = readOneNode(emptyText);
  ASSERT_NE(emptyAgain, nullptr) << emptyText;
  emptyAgain->ref();
  emptyAgain->unref();
  empty->unref();

  // Without a description an unknown type stays an error.
  DebugErrorCapture error;
  EXPECT_EQ(readOneNode(header + "Widget { size 2 }"), nullptr);
  EXPECT_TRUE(error.contains("unknown type \"Widget\"")) << error.describe();
}

// In VRML97 files routes are read and not run, with one warning per file,
// and prototypes fail the read naming the construct.
TEST_F(ReaderTolerance, VrmlRoutesAreSkippedOnceWarnedAndPrototypesRefused)
{
  const std::string vrml = "#VRML V2.0 utf8\n";
  const std::string routes = vrml + "Group {\n"
                                    "  DEF a SampleNode { }\n"
                                    "  ROUTE a.f TO b.f\n"
                                    "  DEF b SampleNode { }\n"
                                    "  ROUTE b.f TO a.f\n"
                                    "}\n"
                                    "ROUTE a.i TO b.i\n"
                                    "Group { }\n";
  DebugErrorCapture capture;
  SoSeparator * root = readScene(routes);
  ASSERT_NE(root, nullptr) << capture.describe();
  EXPECT_EQ(capture.count(SoDebugError::ERROR), 0) << capture.describe();
  EXPECT_EQ(capture.count(SoDebugError::WARNING), 1) << capture.describe();
  EXPECT_TRUE(capture.contains("ROUTE")) << capture.describe();
  ASSERT_EQ(root->getNumChildren(), 2);
  EXPECT_EQ(static_cast<SoGroup *>(root->getChild(0))->getNumChildren(), 2);
  root->unref();

  for (const char * construct : {"PROTO", "EXTERNPROTO"}) {
    SCOPED_TRACE(construct);
    DebugErrorCapture error;
    const std::string text = vrml + construct + " Thing [ field SFFloat x 1 ] { Group { } }\nGroup { }\n";
    EXPECT_EQ(readScene(text), nullptr);
    ASSERT_EQ(error.count(), 1) << error.describe();
    EXPECT_TRUE(error.contains(std::string(construct) + " is not read")) << error.describe();
  }
}

// Memory running out while a file is read fails that read with a message
// and NULL, freeing what it made; and a message quotes at most 80
// characters of a token, however long the token is.
TEST_F(ReaderTolerance, HostileSizesGiveShortMessagesAndFailedReads)
{
  {
    DebugErrorCapture capture;
    EXPECT_EQ(readScene(header + "Group { SampleNode { } AllocationFailure { } }"), nullptr);
    ASSERT_EQ(capture.count(), 1) << capture.describe();
    EXPECT_TRUE(capture.contains("out of memory while reading line 2")) << capture.describe();
  }
  const std::string huge(100000, 'Q');
  const std::string texts[] = {header + "Group { " + huge + " { } }", header + "SampleNode { " + huge + " 1 }",
                               header + "Group { USE " + huge + " }"};
  for (const std::string & text : texts) {
    DebugErrorCapture capture;
    EXPECT_EQ(readScene(text), nullptr);
    ASSERT_EQ(capture.count(), 1);
    const std::string & message = capture.messages()[0].text;
    EXPECT_NE(message.find("\"" + huge.substr(0, 80) + "...\""), std::string::npos) << message.substr(0, 300);
    EXPECT_LT(message.size(), 300u);
  }
}

// Inventor 1.0's shape hints bit mask becomes the fields that replaced it.
TEST_F(ReaderTolerance, OldShapeHintsBecomeTheirFields)
{
  const struct {
    const char * body;
    int shapeType, vertexOrdering, faceType;
    float creaseAngle;
  } cases[] = {
      {"hints SOLID", SoShapeHints::SOLID, SoShapeHints::UNKNOWN_ORDERING, SoShapeHints::UNKNOWN_FACE_TYPE, 0.0f},
      {"hints ( SOLID | ORDERED | CONVEX )", SoShapeHints::SOLID, SoShapeHints::COUNTERCLOCKWISE,
       SoShapeHints::CONVEX, 0.0f},
      {"creaseAngle 0.5 hints ( ORDERED | CONVEX )", SoShapeHints::UNKNOWN_SHAPE_TYPE,
       SoShapeHints::COUNTERCLOCKWISE, SoShapeHints::CONVEX, 0.5f},
      {"hints NONE creaseAngle 1", SoShapeHints::UNKNOWN_SHAPE_TYPE, SoShapeHints::UNKNOWN_ORDERING,
       SoShapeHints::UNKNOWN_FACE_TYPE, 1.0f},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.body);
    DebugErrorCapture capture;
    SoNode * read = readOneNode(std::string("#Inventor V1.0 ascii\nShapeHints { ") + c.body + " }\n");
    ASSERT_NE(read, nullptr) << capture.describe();
    read->ref();
    const SoShapeHints * hints = static_cast<const SoShapeHints *>(read);
    EXPECT_EQ(hints->shapeType.getValue(), c.shapeType);
    EXPECT_EQ(hints->vertexOrdering.getValue(), c.vertexOrdering);
    EXPECT_EQ(hints->faceType.getValue(), c.faceType);
    EXPECT_EQ(hints->creaseAngle.getValue(), c.creaseAngle);
    const std::string written = writeScene(read);
    EXPECT_EQ(written.find("hints"), std::string::npos) << written;
    SoNode * again = readOneNode(written);
    ASSERT_NE(again, nullptr);
    again->ref();
    EXPECT_TRUE(sameFields(again, read));
    again->unref();
    read->unref();
  }
  DebugErrorCapture capture;
  EXPECT_EQ(readOneNode("#Inventor V1.0 ascii\nShapeHints { hints BENT }"), nullptr);
  EXPECT_EQ(readOneNode("#Inventor V1.0 ascii\nShapeHints { hint SOLID }"), nullptr);
  EXPECT_TRUE(capture.contains("unknown field \"hint\"")) << capture.describe();
}

// Wide groups and many objects of one name read in time linear in the
// file: the quadratic forms took seconds to minutes at these sizes.
TEST_F(ReaderTolerance, WideGroupsAndRepeatedNamesReadInLinearTime)
{
  const int count = 25000;
  std::string wide = header + "Group {\n";
  std::string repeated = header + "Group {\n";
  for (int i = 0; i < count; ++i) {
    wide += "Group { }\n";
    repeated += "DEF a Group { } USE a\n";
  }
  wide += "}\n";
  repeated += "}\n";
  for (const std::string * text : {&wide, &repeated}) {
    const auto start = std::chrono::steady_clock::now();
    SoNode * read = readOneNode(*text);
    ASSERT_NE(read, nullptr);
    read->ref();
    EXPECT_EQ(static_cast<SoGroup *>(read)->getNumChildren(), text == &wide ? count : 2 * count);
    read->unref();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 20.0);
  }
}

} // namespace
