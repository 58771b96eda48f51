/*
 * Tests reading Inventor scene text into nodes, paths and fields, from single values up to
 * headers, sharing, connections, nesting limits and broken input. A test typically passes a text
 * to readScene, inspects the graph under the returned root and unrefs that root; where single
 * objects matter it calls SoDB::read or readOneNode, whose results arrive unreferenced. A
 * DebugErrorCapture around a read counts the messages it causes. The fixture registers the node
 * classes before each test, since type names in a text resolve only to registered types. DEF names
 * are looked up through SoNode::getByName, which is global, so a scene left unfreed could still be
 * found by a later test.
 */
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPath.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>

#include "SceneIoSupport.h"
#include "support/DebugErrorCapture.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <string>

namespace sceneread {

// A VRML97-style class: files with the VRML97 header name it "SampleGroup".
class VRMLSampleGroup : public SoGroup {
  SO_NODE_HEADER(VRMLSampleGroup);

public:
  static void initClass() { SO_NODE_INIT_CLASS(VRMLSampleGroup, SoGroup, "Group"); }
  VRMLSampleGroup() { SO_NODE_CONSTRUCTOR(VRMLSampleGroup); }
};
SO_NODE_SOURCE(VRMLSampleGroup)

} // namespace sceneread

namespace {

class SceneRead : public ::testing::Test {
protected:
  // gtest runs this before each test, so both registrations have to bear being repeated within one
  // process.
  void SetUp() override
  {
    initTestNodes();
    sceneread::VRMLSampleGroup::initClass();
  }

  // The first child of the scene read from text, which must have one.
  template <class Node>
  Node * only(SoSeparator * root)
  {
    // Records the failure without leaving the helper, so the next line still has to handle NULL. A
    // root with no child or with two also gives nullptr, which callers turn into an ASSERT. The
    // cast below is unchecked: Node must be the type the text names.
    EXPECT_NE(root, nullptr);
    if (!root || root->getNumChildren() != 1) return nullptr;
    return static_cast<Node *>(root->getChild(0));
  }
};

TEST_F(SceneRead, ReadsEveryFieldSyntax)
{
  struct Case {
    const char * body;
    const char * field;
    const char * expected; // the field's value as text
  };
  // Expected texts are what the field's get() writes, not what was read: 0x1F comes back as 31,
  // -1e3 as -1000, the bare word quoted and the number 7 as the enum name TOP. The list rows show
  // that commas between values are optional and that one may trail the last value.
  const Case cases[] = {
      {"f 2.5", "f", "2.5"},
      {"f -1e3", "f", "-1000"},
      {"i 0x1F", "i", "31"},
      {"b TRUE", "b", "TRUE"},
      {"b 1", "b", "TRUE"},
      {"s \"two words\"", "s", "\"two words\""},
      {"s bare", "s", "\"bare\""},
      {"mode HIGH", "mode", "HIGH"},
      {"mode 7", "mode", "TOP"},
      {"mf [ 1, 2.5, 3, ]", "mf", "[ 1, 2.5, 3 ]"},
      {"mf 4", "mf", "4"},
      {"mf [ ]", "mf", "[ ]"},
      {"mi [ 1 2 3 ]", "mi", "[ 1, 2, 3 ]"},
      {"mf [ 1, 2\n 3 4, ]", "mf", "[ 1, 2, 3, 4 ]"},
      {"ms [ a \"b c\" ]", "ms", "[ \"a\",\n    \"b c\" ]"},
      {"ms [ a, \"b c\" ]", "ms", "[ \"a\",\n    \"b c\" ]"},
      {"node NULL", "node", "NULL"},
      {"node Group { }", "node", "Group {\n}"},
      {"position 1 2.5 -3", "position", "1 2.5 -3"},
      {"fields [ SFFloat f ] f 3", "f", "3"},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.body);
    const std::string text = std::string("#Inventor V2.1 ascii\nSampleNode { ") + c.body + " }\n";
    // Made anew for each case, so a message is counted against the body that caused it.
    DebugErrorCapture capture;
    SoSeparator * root = readScene(text);
    SampleNode * node = only<SampleNode>(root);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(capture.count(), 0);
    SbString value;
    node->getField(c.field)->get(value);
    EXPECT_STREQ(value.getString(), c.expected);
    // Being named in the file is enough to make a field non-default, even when the value read is
    // NULL or an empty list.
    EXPECT_FALSE(node->getField(c.field)->isDefault());
    root->unref();
  }
}

TEST_F(SceneRead, KeepsSharingNamesAndResultsUnreferenced)
{
  const std::string text = "#Inventor V2.1 ascii\n"
                           "# a comment line\n"
                           "DEF top Separator {\n"
                           "  DEF shared SampleNode { f 1 }  # trailing comment\n"
                           "  Group { USE shared }\n"
                           "  SampleNode { node USE shared nodes [ USE shared, NULL ] }\n"
                           "}\n"
                           "Group { }\n";
  SoSeparator * root = readScene(text);
  ASSERT_NE(root, nullptr);
  // The one reference is the one readScene took; it belongs to this test.
  EXPECT_EQ(root->getRefCount(), 1);
  // The text has two top-level nodes, so readAll puts them under a separator of its own. With
  // "top" alone, the root would be "top" itself and getChild(0) would be the shared node.
  ASSERT_EQ(root->getNumChildren(), 2);
  SoSeparator * top = static_cast<SoSeparator *>(root->getChild(0));
  EXPECT_EQ(top->getName(), SbName("top"));
  SoNode * shared = top->getChild(0);
  EXPECT_EQ(SoNode::getByName("shared"), shared);
  EXPECT_EQ(static_cast<SoGroup *>(top->getChild(1))->getChild(0), shared);
  const SampleNode * holder = static_cast<const SampleNode *>(top->getChild(2));
  EXPECT_EQ(holder->node.getValue(), shared);
  ASSERT_EQ(holder->nodes.getNum(), 2);
  EXPECT_EQ(holder->nodes[0], shared);
  EXPECT_EQ(holder->nodes[1], nullptr);
  // Two children, a node field and a list entry hold it.
  EXPECT_EQ(shared->getRefCount(), 4);
  root->unref();
  // The unref above drops the last reference to the whole graph, and the name goes with the node.
  // A reference leaked while reading would keep "shared" findable here.
  EXPECT_EQ(SoNode::getByName("shared"), nullptr);

  // One object at a time, and TRUE with NULL at the end.
  SoInput in;
  in.setBuffer(text.data(), text.size());
  SoNode * node = nullptr;
  ASSERT_TRUE(SoDB::read(&in, node));
  ASSERT_NE(node, nullptr);
  // A node from SoDB::read has no owner yet, so the caller has to ref it before anything refs and
  // unrefs it, which would delete it.
  EXPECT_EQ(node->getRefCount(), 0);
  node->ref();
  SoNode * second = nullptr;
  ASSERT_TRUE(SoDB::read(&in, second));
  ASSERT_NE(second, nullptr);
  second->ref();
  // Starts out non-NULL on purpose: the check below then proves that read itself stored NULL at
  // the end of the text.
  SoNode * none = node;
  EXPECT_TRUE(SoDB::read(&in, none));
  EXPECT_EQ(none, nullptr);
  node->unref();
  second->unref();
}

TEST_F(SceneRead, ConnectionsInFilesPropagate)
{
  const std::string text = "DEF source SampleNode { f 2 }\n"
                           "DEF slave SampleNode { f 0 = USE source . f\n"
                           "                      i = SampleAdder { a 1 b = USE source . f } . sum }\n";
  SoSeparator * root = readScene(text);
  ASSERT_NE(root, nullptr);
  SampleNode * source = static_cast<SampleNode *>(root->getChild(0));
  SampleNode * slave = static_cast<SampleNode *>(root->getChild(1));
  // The connection wins over the 0 written before it, so f is 2, and i takes the adder's sum 1 + 2
  // = 3.
  EXPECT_EQ(slave->f.getValue(), 2.0f);
  EXPECT_EQ(slave->i.getValue(), 3);
  // Drops what was heard while reading. The next check then sees only what setValue caused, and it
  // comes before any getValue, so the notification does not depend on the fields being evaluated.
  slave->heard.clear();
  source->f.setValue(5.0f);
  EXPECT_FALSE(slave->heard.empty());
  EXPECT_EQ(slave->f.getValue(), 5.0f);
  // The change runs through the adder, which nothing but the connection holds here: 1 + 5 = 6.
  EXPECT_EQ(slave->i.getValue(), 6);
  root->unref();
}

// A field named twice in one node takes its last mention, connection and
// all, and the scene writes what reads back to the same text.
TEST_F(SceneRead, AFieldNamedTwiceTakesItsLastMention)
{
  struct TwiceCase {
    const char * fields;
    bool connected;
    float value;
  };
  // With source.f at 2 and source.i at 3, a later plain 7 cuts the connection, a later connection
  // replaces the 7 with 2, and in the last row "7 = USE source . i" is one mention whose
  // connection gives 3.
  for (const TwiceCase & c : {TwiceCase{"f = USE source . f  f 7", false, 7.0f},
                              TwiceCase{"f 7  f = USE source . f", true, 2.0f},
                              TwiceCase{"f = USE source . f  f 7 = USE source . i", true, 3.0f}}) {
    SCOPED_TRACE(c.fields);
    const std::string text = std::string("DEF source SampleNode { f 2 i 3 }\nSampleNode { ") + c.fields + " }\n";
    SoSeparator * root = readScene(text);
    ASSERT_NE(root, nullptr);
    SampleNode * node = static_cast<SampleNode *>(root->getChild(1));
    EXPECT_EQ(node->f.isConnected(), c.connected);
    EXPECT_EQ(node->f.getValue(), c.value);
    const std::string written = writeScene(root);
    EXPECT_EQ(writtenAgain(written), written);
    root->unref();
  }
}

TEST_F(SceneRead, IgnoredFlagsAndFieldDescriptions)
{
  // "f 3 ~" sets a value and the ignored flag, while "i ~" sets the flag alone, so i must still
  // count as default below. The field descriptions may follow the fields they describe.
  SoSeparator * root = readScene("SampleNode { f 3 ~ i ~ fields [ SFFloat f, SFInt32 i ] }");
  SampleNode * node = only<SampleNode>(root);
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->f.isIgnored());
  EXPECT_EQ(node->f.getValue(), 3.0f);
  EXPECT_TRUE(node->i.isIgnored());
  EXPECT_TRUE(node->i.isDefault());
  root->unref();
}

TEST_F(SceneRead, HeadersDecideTheTypeNames)
{
  struct Case {
    const char * text;
    const char * type;
  };
  // The So prefix is accepted, so SoGroup gives Group. Under the VRML V2.0 header SampleGroup
  // finds the VRML class, yet Separator still gives the plain type. A text without a header reads
  // too.
  const Case cases[] = {
      {"#Inventor V2.0 ascii\nSoGroup { }", "Group"},
      {"#Inventor V1.0 ascii\nSeparator { }", "Separator"},
      {"#VRML V1.0 ascii\nSeparator { Group { } }", "Separator"},
      {"#VRML V2.0 utf8\nSampleGroup { }", "VRMLSampleGroup"},
      {"#VRML V2.0 utf8 with a comment\nSeparator { }", "Separator"},
      {"Group { }", "Group"},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.text);
    SoNode * node = readOneNode(c.text);
    ASSERT_NE(node, nullptr);
    node->ref();
    EXPECT_EQ(node->getTypeId().getName(), SbName(c.type));
    node->unref();
  }
}

TEST_F(SceneRead, IsValidHeaderKnowsTheReadableHeaders)
{
  struct Case {
    const char * text;
    bool valid;
  };
  const Case cases[] = {
      {"#Inventor V2.1 ascii", true},  {"#Inventor V2.0 ascii\n", true}, {"#VRML V1.0 ascii", true},
      {"#VRML V2.0 utf8 x", true},     {"#Inventor V2.1 binary", false}, {"#Inventor V3.0 ascii", false},
      {"Separator { }", false},        {"", false},                      {nullptr, false},
  };
  DebugErrorCapture capture;
  for (const Case & c : cases) {
    SCOPED_TRACE(c.text ? c.text : "NULL");
    EXPECT_EQ(SoDB::isValidHeader(c.text) != FALSE, c.valid);
  }
  // An unknown header is an answer and not an error: it shows in the return value only, for the
  // empty text and NULL as well.
  EXPECT_EQ(capture.count(), 0);
}

TEST_F(SceneRead, BadTextGivesOneMessageNamingWhatAndWhere)
{
  struct Case {
    const char * text;
    const char * part; // in the one message
  };
  const Case cases[] = {
      {"Group {\n  Blob { }\n}", "unknown type \"Blob\" line 2"},
      {"Group { SampleNode { f x } }", "\"f\""},
      {"SampleNode { q 1 }", "unknown field \"q\""},
      {"Group { USE nowhere }", "unknown name \"nowhere\""},
      {"DEF loop Group { USE loop }", "inside its own definition"},
      {"DEF a SampleNode { node USE a }", "inside its own definition"},
      {"DEF g Group { SampleNode { path Path { USE g 0 } } }", "inside its own definition"},
      {"Group { Node { } }", "abstract"},
      {"Group { SampleAdder { } }", "where a Node belongs"},
      {"Group } ", "expected '{'"},
      {"Group { ] }", "found \"]\""},
      {"SampleNode { i 99999999999 }", "out of range"},
      {"SampleNode { s \"open }", "no closing quote"},
      {"SampleNode { f = USE x . f }", "unknown name \"x\""},
      {"DEF x SampleNode { f = USE x . nothing }", "no field or output \"nothing\""},
      {"SampleNode { path Path { Group { } 1 0 } }", "does not name a child"},
      {"SampleNode { fields [ SFInt32 f ] }", "does not match"},
      {"DEF 9lives Group { }", "bad name"},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.text);
    DebugErrorCapture capture;
    SoSeparator * root = readScene(c.text);
    EXPECT_EQ(root, nullptr);
    // Exactly one message, even where the error lies inside nested nodes: the enclosing levels
    // must fail without reporting it again. ASSERT also keeps messages()[0] below from indexing an
    // empty list.
    ASSERT_EQ(capture.count(), 1);
    EXPECT_TRUE(capture.contains(c.part)) << capture.messages()[0].text;
    EXPECT_TRUE(capture.contains("line")) << capture.messages()[0].text;
  }
}

TEST_F(SceneRead, DeepNestingIsCappedWithOneMessage)
{
  struct Form {
    const char * open;
    const char * close;
  };
  // The cap has to hold for each way of nesting: through children, a node field and a list of
  // nodes.
  const Form forms[] = {{"Group {\n", "}\n"}, {"SampleNode { node ", "}\n"}, {"SampleNode { nodes [ ", "] }\n"}};
  for (const Form & form : forms) {
    SCOPED_TRACE(form.open);
    // depth wrappers around one innermost group.
    for (const int depth : {SoBase::getMaxReadDepth() - 1, SoBase::getMaxReadDepth()}) {
      std::string text;
      for (int i = 0; i < depth; ++i) text += form.open;
      text += "Group { }\n";
      for (int i = 0; i < depth; ++i) text += form.close;
      DebugErrorCapture capture;
      SoSeparator * root = readScene(text);
      if (depth < SoBase::getMaxReadDepth()) {
        // As deep as it may be: it reads, writes and reads back.
        ASSERT_NE(root, nullptr);
        // Writes the child and not root: root is the separator readAll added around the outermost
        // node, and writing it would add a level and push the text over the cap.
        SoSeparator * again = readScene(writeScene(root->getChild(0)));
        EXPECT_NE(again, nullptr);
        if (again) again->unref();
        root->unref();
        EXPECT_EQ(capture.count(), 0);
      } else {
        EXPECT_EQ(root, nullptr);
        ASSERT_EQ(capture.count(), 1);
        EXPECT_TRUE(capture.contains("nested"));
      }
    }
  }
}

// Every cut of a complete scene inside its header or its one top-level node
// fails with one message, freeing what was read; other cuts before the node
// read nothing and succeed.
TEST_F(SceneRead, EveryTruncationFailsCleanly)
{
  const std::string sample = "#Inventor V2.1 ascii\n\n"
                             "DEF root Separator {\n"
                             "  renderCaching OFF\n"
                             "  DEF leaf SampleNode { f 1.25 mf [ 1, 2 ] s \"x y\" mode HIGH }\n"
                             "  Group { USE leaf }\n"
                             "  SampleNode { node Group { } i = USE leaf . i path Path { USE leaf 0 } }\n"
                             "}\n";
  const size_t start = sample.find("DEF root");
  const size_t end = sample.rfind('}');
  // "#Inventor" claims a header, which has to be complete.
  const size_t headerClaimed = 9;
  const size_t headerEnd = sample.find('\n');
  // The header's line break is at 20 and "DEF root" at 22. Cuts 0 to 8 leave at most a comment, 9
  // to 19 a broken header, 20 to 22 an empty scene. From 23 up to end the closing brace is
  // lacking; only the last cut, end + 1, has it and loses just the final newline.
  for (size_t cut = 0; cut < sample.size(); ++cut) {
    SCOPED_TRACE(cut);
    const std::string text = sample.substr(0, cut);
    DebugErrorCapture capture;
    SoSeparator * root = readScene(text);
    if (cut >= headerClaimed && cut < headerEnd) {
      EXPECT_EQ(root, nullptr);
      EXPECT_EQ(capture.count(), 1);
    } else if (cut <= start) {
      ASSERT_NE(root, nullptr);
      EXPECT_EQ(root->getNumChildren(), 0);
      EXPECT_EQ(capture.count(), 0);
      root->unref();
    } else if (cut <= end) {
      EXPECT_EQ(root, nullptr);
      EXPECT_EQ(capture.count(), 1);
    } else {
      ASSERT_NE(root, nullptr);
      root->unref();
    }
    // Holds for all branches, also for cuts after the leaf was completely read: a failed read must
    // release the nodes it had already built.
    EXPECT_EQ(SoNode::getByName("leaf"), nullptr);
  }
  SoSeparator * whole = readScene(sample);
  ASSERT_NE(whole, nullptr);
  whole->unref();
}

TEST_F(SceneRead, PathsReadTheirHeadGraphAndIndices)
{
  SoSeparator * root = readScene("SampleNode { path Path {\n"
                                 "  DEF head Group { Group { } Group { SampleNode { } } }\n"
                                 "  2 1 0\n"
                                 "} }");
  SampleNode * holder = only<SampleNode>(root);
  ASSERT_NE(holder, nullptr);
  // The path belongs to the holder's field, so it is used only before root is unreferenced.
  const SoPath * path = holder->path.getValue();
  ASSERT_NE(path, nullptr);
  // The first number is how many indices follow: 2, then child 1 of the head and child 0 of that
  // group. With the head this makes three nodes.
  EXPECT_EQ(path->getLength(), 3);
  EXPECT_EQ(path->getHead(), SoNode::getByName("head"));
  EXPECT_TRUE(path->getTail()->isOfType(SampleNode::getClassTypeId()));
  root->unref();

  SoInput in;
  const char text[] = "Path { Group { Group { } } 1 0 }";
  // Leaves out the terminating NUL, which is not part of the text.
  in.setBuffer(text, sizeof(text) - 1);
  SoPath * read = nullptr;
  ASSERT_TRUE(SoDB::read(&in, read));
  ASSERT_NE(read, nullptr);
  read->ref();
  // One index, 0, after the head: two nodes.
  EXPECT_EQ(read->getLength(), 2);
  read->unref();
}

TEST_F(SceneRead, GlobalFieldsAreMadeOnceByType)
{
  SoField * made = SoDB::createGlobalField("sceneScale", SoSFFloat::getClassTypeId());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(SoDB::getGlobalField("sceneScale"), made);
  // Asking again with the same name and type hands back the existing field; the block below shows
  // that another type gives NULL and one message.
  EXPECT_EQ(SoDB::createGlobalField("sceneScale", SoSFFloat::getClassTypeId()), made);
  {
    DebugErrorCapture capture;
    EXPECT_EQ(SoDB::createGlobalField("sceneScale", SoSFInt32::getClassTypeId()), nullptr);
    EXPECT_EQ(capture.count(), 1);
  }
  EXPECT_EQ(SoDB::getGlobalField("noSuchField"), nullptr);

  static_cast<SoSFFloat *>(made)->setValue(2.0f);
  SoSeparator * root =
      readScene("SampleNode { f = GlobalField { fields [ SFFloat sceneScale ] sceneScale 4 } . sceneScale }");
  SampleNode * node = only<SampleNode>(root);
  ASSERT_NE(node, nullptr);
  // The GlobalField in the text names the field that already exists, so reading sets that very
  // object from 2 to 4, and made stays usable. The node's f is connected to it and follows the
  // later change to 6.
  EXPECT_EQ(static_cast<SoSFFloat *>(made)->getValue(), 4.0f);
  EXPECT_EQ(node->f.getValue(), 4.0f);
  static_cast<SoSFFloat *>(made)->setValue(6.0f);
  EXPECT_EQ(node->f.getValue(), 6.0f);
  root->unref();
}

} // namespace
