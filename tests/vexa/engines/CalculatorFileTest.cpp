/*
 * Reads calculators from scene text and checks the values they deliver to connected fields, then
 * writes and rereads some of them. A connected field is evaluated when it is fetched, so reading a
 * value is what runs the expression and also what brings out its errors. The fixture registers the
 * test nodes before any text is parsed and captures debug errors, which the tests count or match
 * by source. The last test closes a connection into a loop and checks that it stays stable.
 */
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/engines/SoCalculator.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/DebugErrorCapture.h"
#include "support/TestNodes.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the values out, so the result does not change with the field. A null value pointer gives
// an empty vector.
std::vector<float>
valuesOf(const SoMFFloat & field)
{
  const int num = field.getNum();
  const float * values = field.getValues(0);
  return values ? std::vector<float>(values, values + num) : std::vector<float>();
}

class CalculatorFile : public ::testing::Test {
protected:
  void SetUp() override { initTestNodes(); }

  // The SampleNode that is the only child of root.
  static SampleNode * onlyNode(SoSeparator * root)
  {
    // A failed read gives a null root; returning null lets the caller's assertion report it
    // together with the captured errors.
    if (!root || root->getNumChildren() != 1) return nullptr;
    SoNode * node = root->getChild(0);
    return node->isOfType(SampleNode::getClassTypeId()) ? static_cast<SampleNode *>(node) : nullptr;
  }

  // The calculator the node's "mf" field is connected from.
  static SoCalculator * calculatorOf(SampleNode * node)
  {
    // getConnectedEngine() fills in output only when the field is connected from an engine, so its
    // result is tested before output is used.
    SoEngineOutput * output = nullptr;
    if (!node->mf.getConnectedEngine(output)) return nullptr;
    SoEngine * engine = output->getContainer();
    return engine->isOfType(SoCalculator::getClassTypeId()) ? static_cast<SoCalculator *>(engine) : nullptr;
  }

  DebugErrorCapture errors;
};

TEST_F(CalculatorFile, ReadConnectedWrittenAndReadBack)
{
  const std::string text = "#Inventor V2.1 ascii\n"
                           "SampleNode {\n"
                           "  f 0 = DEF scale Calculator { a [1, 2] expression \"oa = a*1.2\" } . oa\n"
                           "  mf = USE scale . oa\n"
                           "}\n";
  SoSeparator * root = readScene(text);
  SampleNode * node = onlyNode(root);
  ASSERT_NE(node, nullptr) << errors.describe();
  SoCalculator * calculator = calculatorOf(node);
  ASSERT_NE(calculator, nullptr);
  // Both fields share one calculator through DEF and USE. The single-value f takes the first
  // result, 1 * 1.2, while mf receives both.
  EXPECT_EQ(node->f.getValue(), 1.2f);
  EXPECT_EQ(valuesOf(node->mf), (std::vector<float>{1.2f, 2 * 1.2f}));

  // Forgets what was heard while reading, so that the next check sees only notifications caused by
  // the change to a.
  node->heard.clear();
  // Replaces only the first input: f becomes 10 * 1.2 = 12, and the second result stays 2.4.
  calculator->a.set1Value(0, 10);
  EXPECT_FALSE(node->heard.empty());
  EXPECT_EQ(node->f.getValue(), 12.0f);

  const std::string written = writeScene(node);
  EXPECT_NE(written.find("Calculator"), std::string::npos) << written;
  SoSeparator * again = readScene(written);
  SampleNode * copy = onlyNode(again);
  ASSERT_NE(copy, nullptr) << written << errors.describe();
  EXPECT_EQ(copy->f.getValue(), 12.0f);
  EXPECT_EQ(valuesOf(copy->mf), (std::vector<float>{12, 2 * 1.2f}));
  ASSERT_NE(calculatorOf(copy), nullptr);
  // Reading the text must create a calculator of its own instead of finding the one that is still
  // alive.
  EXPECT_NE(calculatorOf(copy), calculator);
  EXPECT_EQ(errors.count(), 0) << errors.describe();
  again->unref();
  root->unref();
}

// Vector inputs and an expression of several values, read on their own.
TEST_F(CalculatorFile, VectorInputsAndSeveralTexts)
{
  const std::string text = "#Inventor V2.1 ascii\n"
                           "Calculator {\n"
                           "  A [1 2 3, 4 5 6]\n"
                           "  expression [\"oA[0] = A[2]\", \"oA[1] = -A[0]\"]\n"
                           "}\n";
  SoInput in;
  // The input reads from the string's memory, so text has to outlive the read.
  in.setBuffer(text.data(), text.size());
  SoBase * base = nullptr;
  ASSERT_TRUE(SoDB::read(&in, base)) << errors.describe();
  ASSERT_NE(base, nullptr);
  base->ref();
  ASSERT_TRUE(base->isOfType(SoCalculator::getClassTypeId()));
  SoCalculator * calculator = static_cast<SoCalculator *>(base);
  SoMFVec3f slave;
  ASSERT_TRUE(slave.connectFrom(&calculator->oA));
  ASSERT_EQ(slave.getNum(), 2);
  // The expressions run once per input vector: (1, 2, 3) gives z = 3 and -x = -1. The component
  // that is not assigned stays 0.
  EXPECT_EQ(slave[0], SbVec3f(3, -1, 0));
  EXPECT_EQ(slave[1], SbVec3f(6, -4, 0));
  // slave is a local field, so its connection is cut before the reference to the engine is given
  // up.
  slave.disconnect();
  EXPECT_EQ(errors.count(), 0) << errors.describe();
  base->unref();
}

// A file may hold an expression that does not compile: the file reads, the
// expression is reported once, and the connected field keeps its value.
TEST_F(CalculatorFile, BadExpressionInAFile)
{
  const std::string text = "SampleNode { mf [4, 5] = Calculator { expression \"oa = a +\" } . oa }";
  SoSeparator * root = readScene(text);
  SampleNode * node = onlyNode(root);
  ASSERT_NE(node, nullptr) << errors.describe();
  // Fetching the field triggers the evaluation that fails, so this line has to come before the
  // error check.
  EXPECT_EQ(valuesOf(node->mf), (std::vector<float>{4, 5}));
  EXPECT_TRUE(errors.onlyFrom("SoCalculator::evaluate")) << errors.describe();

  SoCalculator * calculator = calculatorOf(node);
  ASSERT_NE(calculator, nullptr);
  // A valid expression takes effect without reconnecting. The file gives no a, which counts as 0,
  // so the single result 1 replaces both old values.
  calculator->expression.setValue("oa = a + 1");
  EXPECT_EQ(valuesOf(node->mf), (std::vector<float>{1}));
  root->unref();
}

} // namespace

namespace {

// A field connected from an engine whose input is connected from that field
// is a loop without a fixed point: it settles on the value it had, in either
// direction it is fetched, and writes the same text at every round trip.
TEST(ConnectionLoop, SettlesOnOneValueAndWritesTheSameTextEveryTime)
{
  initTestNodes();
  const std::string text = "#Inventor V2.1 ascii\n"
                           "DEF loop SampleNode {\n"
                           "  mf 1 = Calculator { a = USE loop . mf  expression \"oa = a + 1\" } . oa\n"
                           "}\n";
  // Each order gets a freshly read node, because the first fetch is what settles the loop.
  for (const bool inputFirst : {false, true}) {
    SCOPED_TRACE(inputFirst ? "input fetched first" : "field fetched first");
    SoNode * read = readOneNode(text);
    ASSERT_NE(read, nullptr);
    read->ref();
    SampleNode * node = static_cast<SampleNode *>(read);
    SoEngineOutput * output = nullptr;
    ASSERT_TRUE(node->mf.getConnectedEngine(output));
    SoCalculator * calculator = static_cast<SoCalculator *>(output->getContainer());
    const float first = inputFirst ? calculator->a[0] : node->mf[0];
    // 1 is the value in the file; following the loop round once more would give 2.
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(node->mf[0], 1.0f);
    EXPECT_EQ(calculator->a[0], 1.0f);
    std::string written = writeScene(read);
    read->unref();
    // Rereading must give back the same text each time. A loop that advanced during a round trip
    // would show a larger mf value.
    for (int trip = 0; trip < 3; ++trip) {
      SoNode * again = readOneNode(written);
      ASSERT_NE(again, nullptr) << written;
      again->ref();
      EXPECT_EQ(writeScene(again), written);
      again->unref();
    }
  }
}

} // namespace
