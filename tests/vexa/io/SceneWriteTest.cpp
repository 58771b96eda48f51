/*
 * Builds small scene graphs under one referenced root, turns them into Inventor text with
 * writeScene and compares that text whole or in fragments. Several tests then parse the text with
 * readScene and check that shared nodes, connections, paths and exact numbers come back. The
 * fixture's root owns the nodes added below it, while a graph returned by readScene belongs to the
 * test, which releases it with unref. Expected strings hold the exact layout, so a change to
 * indentation, field order or generated names shows up here first.
 */
#include <Inventor/SoDB.h>
#include <Inventor/SoOutput.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>

#include "SceneIoSupport.h"
#include "support/DebugErrorCapture.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class SceneWrite : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTestNodes();
    root = new SoSeparator;
    // A new node starts with a reference count of zero. Without this reference, the first ref and
    // unref pair made while writing would delete the graph under the test.
    root->ref();
  }
  void TearDown() override { root->unref(); }

  // A null parent means the fixture's root. The group takes the reference, so the returned pointer
  // is borrowed and stays valid only as long as the node remains in a living graph.
  SampleNode * addSample(SoGroup * parent = nullptr)
  {
    SampleNode * node = new SampleNode;
    (parent ? parent : root)->addChild(node);
    return node;
  }

  SoSeparator * root = nullptr;
};

TEST_F(SceneWrite, WritesHeaderIndentationAndOnlyChangedFields)
{
  root->renderCaching.setValue(SoSeparator::ON);
  SampleNode * node = addSample();
  node->f.setValue(0.1f);
  node->mode.setValue(SampleNode::TOP);
  const std::array<float, 3> values{1.0f, 2.5f, -3.0f};
  node->mf.setValues(0, 3, values.data());
  node->s.setValue("say \"hi\"");
  // The field keeps its default value and is marked ignored, so the expected text holds a lone
  // tilde and no value.
  node->i.setIgnored(TRUE);
  SoGroup * inner = new SoGroup;
  root->addChild(inner);
  inner->addChild(new SoGroup);
  // The fields come out as f, i, s, mode, mf, although the test set them as f, mode, mf, s, i. The
  // order of the text therefore doesn't depend on the order of the changes. Quotes inside a string
  // are escaped with a backslash.
  EXPECT_EQ(writeScene(root), "#Inventor V2.1 ascii\n"
                              "\n"
                              "Separator {\n"
                              "  renderCaching ON\n"
                              "  SampleNode {\n"
                              "    f 0.1\n"
                              "    i ~\n"
                              "    s \"say \\\"hi\\\"\"\n"
                              "    mode TOP\n"
                              "    mf [ 1, 2.5, -3 ]\n"
                              "  }\n"
                              "  Group {\n"
                              "    Group {\n"
                              "    }\n"
                              "  }\n"
                              "}\n");
}

// The unnamed group is met three times: twice as a child and once in a node field. It must be
// defined at the first meeting and used at the other two, so the writer has to know about the
// sharing before it writes the group's first line.
TEST_F(SceneWrite, SharedNodesGetOneDefinitionAndLaterUses)
{
  SoGroup * unnamed = new SoGroup;
  SampleNode * named = new SampleNode;
  named->setName("lamp");
  SampleNode * taken = new SampleNode;
  taken->setName("_0"); // a generated name would clash
  root->addChild(unnamed);
  root->addChild(named);
  root->addChild(unnamed);
  SampleNode * holder = addSample();
  holder->node.setValue(unnamed);
  holder->nodes.addNode(named);
  holder->nodes.addNode(taken);
  // The group gets _1 although _0 appears further down in the text, so a generated name must avoid
  // names that are yet to be written. A USE inside the multiple-value field refers to a definition
  // made among the children, which shows that one set of names covers both.
  EXPECT_EQ(writeScene(root), "#Inventor V2.1 ascii\n"
                              "\n"
                              "Separator {\n"
                              "  DEF _1 Group {\n"
                              "  }\n"
                              "  DEF lamp SampleNode {\n"
                              "  }\n"
                              "  USE _1\n"
                              "  SampleNode {\n"
                              "    node USE _1\n"
                              "    nodes [\n"
                              "      USE lamp,\n"
                              "      DEF _0 SampleNode {\n"
                              "      }\n"
                              "    ]\n"
                              "  }\n"
                              "}\n");
}

TEST_F(SceneWrite, RoundTripsKeepSharingAndWriteTheSameBytes)
{
  SoGroup * shared = new SoGroup;
  root->addChild(shared);
  SampleNode * leaf = addSample(shared);
  // This value fits a float exactly, because floats near 500000 are 1/32 apart. It needs nine
  // significant digits, so output cut to six would read back as 500000.
  leaf->f.setValue(500000.125f);
  leaf->ms.setValues(0, 2, std::array<SbString, 2>{SbString("a b"), SbString("")}.data());
  root->addChild(shared);
  SampleNode * holder = addSample();
  holder->node.setValue(leaf);
  holder->i.connectFrom(&leaf->i);
  // A path into its own holder's graph would hold itself.
  SoPath * path = new SoPath(shared);
  // The path starts at shared, and index 0 leads to leaf. Read back, its head must be the first
  // child of the copy and its tail the leaf.
  path->append(0);
  holder->path.setValue(path);

  const std::string first = writeScene(root);
  // Writing a second time must give the same text, so a write may not leave names or counts behind
  // that change the next one.
  EXPECT_EQ(writeScene(root), first);
  // The one top-level separator written reads back as itself.
  SoSeparator * read = readScene(first);
  ASSERT_NE(read, nullptr);
  SoSeparator * copy = read;
  ASSERT_EQ(copy->getNumChildren(), 3);
  // The same pointer twice means USE was resolved to the existing node and not to an equal copy.
  EXPECT_EQ(copy->getChild(0), copy->getChild(1));
  const SoNode * readLeaf = static_cast<SoGroup *>(copy->getChild(0))->getChild(0);
  SampleNode * readHolder = static_cast<SampleNode *>(copy->getChild(2));
  EXPECT_EQ(readHolder->node.getValue(), readLeaf);
  EXPECT_EQ(static_cast<const SampleNode *>(readLeaf)->f.getValue(), 500000.125f);
  SoField * master = nullptr;
  // The field returned in master must be the one inside the read graph. A link back to the
  // original leaf would have equal values but fail the comparison below.
  ASSERT_TRUE(readHolder->i.getConnectedField(master));
  EXPECT_EQ(master, readLeaf->getField("i"));
  ASSERT_NE(readHolder->path.getValue(), nullptr);
  EXPECT_EQ(readHolder->path.getValue()->getHead(), copy->getChild(0));
  EXPECT_EQ(readHolder->path.getValue()->getTail(), readLeaf);
  EXPECT_EQ(writeScene(copy), first);
  read->unref();
}

TEST_F(SceneWrite, DoublesSurviveARoundTripExactly)
{
  SampleNode * node = addSample();
  // Floats near 6000000 are 0.5 apart, so 6000000.25 would lose its fraction if the value passed
  // through a float on the way out or in.
  node->position.setValue(500000.125, 6000000.25, 10.5);
  // None of these three has a short exact decimal form. The text needs enough digits for the
  // parser to land on the same float, because the comparison below is exact.
  const SbVec3f point(0.1f, 1.0f / 3.0f, -2.5e-7f);
  node->points.setValue(point);
  const std::string text = writeScene(root);
  EXPECT_NE(text.find("position 500000.125 6000000.25 10.5\n"), std::string::npos) << text;
  SoSeparator * read = readScene(text);
  ASSERT_NE(read, nullptr);
  const SampleNode * readNode = static_cast<const SampleNode *>(read->getChild(0));
  EXPECT_EQ(readNode->position.getValue(), SbVec3d(500000.125, 6000000.25, 10.5));
  ASSERT_EQ(readNode->points.getNum(), 1);
  EXPECT_EQ(readNode->points[0], point);
  read->unref();
}

TEST_F(SceneWrite, ConnectionsNameTheirSourcesAndEnginesComeInline)
{
  SampleNode * source = addSample();
  source->setName("source");
  source->f.setValue(2.0f);
  SampleNode * slave = addSample();
  slave->f.connectFrom(&source->f);
  SampleAdder * adder = new SampleAdder;
  // With a at 1 and b fed by the source's 2, sum is 3. That value is then converted for the
  // integer field i and the multiple-value field mf.
  adder->a.setValue(1.0f);
  adder->b.connectFrom(&source->f);
  slave->i.connectFrom(&adder->sum);
  slave->mf.connectFrom(&adder->sum);
  const std::string text = writeScene(root);
  EXPECT_NE(text.find("    f 2 = USE source . f\n"), std::string::npos) << text;
  // The engine isn't a child of any group, so its body is written where its output is first used.
  // It gets the name _0 there because mf refers to it again.
  EXPECT_NE(text.find("    i 3 = DEF _0 SampleAdder {\n"
                      "      a 1\n"
                      "      b 2 = USE source . f\n"
                      "    } . sum\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("    mf 3 = USE _0 . sum\n"), std::string::npos) << text;

  SoSeparator * read = readScene(text);
  ASSERT_NE(read, nullptr);
  SoSeparator * copy = read;
  SampleNode * readSource = static_cast<SampleNode *>(copy->getChild(0));
  SampleNode * readSlave = static_cast<SampleNode *>(copy->getChild(1));
  // Changing the source after reading proves that the links work and are more than stored values:
  // f follows to 10, and the engine gives 1 + 10 = 11 to i and mf.
  readSource->f.setValue(10.0f);
  EXPECT_EQ(readSlave->f.getValue(), 10.0f);
  EXPECT_EQ(readSlave->i.getValue(), 11);
  EXPECT_EQ(readSlave->mf[0], 11.0f);
  read->unref();
}

TEST_F(SceneWrite, SourcesNoFileCanNameLeaveTheValueAlone)
{
  SoSFFloat standalone;
  standalone.setValue(7.0f);
  SampleNode * slave = addSample();
  slave->f.connectFrom(&standalone);
  const std::string text = writeScene(root);
  // A field without a container has no node or engine to name in the text. The current value is
  // written with nothing after it, and the result must still parse.
  EXPECT_NE(text.find("    f 7\n"), std::string::npos) << text;
  SoSeparator * read = readScene(text);
  ASSERT_NE(read, nullptr);
  read->unref();
  // The standalone field is a local that is destroyed before TearDown releases the slave, so the
  // connection is cut while both ends exist.
  slave->f.disconnect();
}

TEST_F(SceneWrite, PathsWriteTheirChainOnly)
{
  SoGroup * left = new SoGroup;
  SoGroup * middle = new SoGroup;
  root->addChild(left);
  root->addChild(middle);
  root->addChild(new SoGroup);
  addSample(middle);
  addSample(middle)->i.setValue(2);
  addSample(middle);
  SoPath * path = new SoPath(root);
  path->ref();
  // The two indices lead from root to middle and then to middle's second sample, the one with i
  // set to 2.
  path->append(1);
  path->append(1);
  // Siblings before the path's nodes are written too: left and middle's first sample are there.
  // What follows the path is left out, here middle's third sample and root's last group.
  EXPECT_EQ(writeScene(path), "#Inventor V2.1 ascii\n"
                              "\n"
                              "Separator {\n"
                              "  Group {\n"
                              "  }\n"
                              "  Group {\n"
                              "    SampleNode {\n"
                              "    }\n"
                              "    SampleNode {\n"
                              "      i 2\n"
                              "    }\n"
                              "  }\n"
                              "}\n");
  path->unref();
}

TEST_F(SceneWrite, FieldTextUsesTheSameWriter)
{
  SampleNode * holder = addSample();
  SoGroup * shared = new SoGroup;
  holder->nodes.addNode(shared);
  holder->nodes.addNode(shared);
  holder->f.setValue(1.5f);
  SbString text;
  holder->get(text);
  // The text of a node's fields has no file header and no surrounding braces, but a node shared
  // within it is still defined once and used afterwards.
  EXPECT_STREQ(text.getString(), "f 1.5\n"
                                 "nodes [\n"
                                 "  DEF _0 Group {\n"
                                 "  },\n"
                                 "  USE _0\n"
                                 "]\n");
  SbString value;
  holder->node.get(value);
  EXPECT_STREQ(value.getString(), "NULL");
  // Setting a node field from text parses a whole node. Getting it back gives the node without a
  // newline at the end, unlike the text of the full field list above.
  EXPECT_TRUE(holder->node.set("Separator { renderCaching OFF }"));
  holder->node.get(value);
  EXPECT_STREQ(value.getString(), "Separator {\n  renderCaching OFF\n}");
}

TEST_F(SceneWrite, GlobalFieldSourcesReadBack)
{
  // A global field belongs to SoDB and is found by name, so the written graph and the one read
  // back can share it.
  SoSFFloat * global = static_cast<SoSFFloat *>(SoDB::createGlobalField("exposure", SoSFFloat::getClassTypeId()));
  ASSERT_NE(global, nullptr);
  global->setValue(0.5f);
  SampleNode * slave = addSample();
  slave->f.connectFrom(global);
  const std::string text = writeScene(root);
  EXPECT_NE(text.find("f 0.5 = GlobalField {\n"
                      "      fields [ SFFloat exposure ]\n"
                      "      exposure 0.5\n"
                      "    } . exposure\n"),
            std::string::npos)
      << text;
  SoSeparator * read = readScene(text);
  ASSERT_NE(read, nullptr);
  SampleNode * readSlave = static_cast<SampleNode *>(read->getChild(0));
  // The global field is changed after reading, and the new value must reach the read slave. That
  // holds only if the reader joined the existing field named exposure instead of making a separate
  // one.
  global->setValue(0.75f);
  EXPECT_EQ(readSlave->f.getValue(), 0.75f);
  read->unref();
}

} // namespace
