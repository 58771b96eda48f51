/*
 * Tests the calculator engine by connecting fields to its outputs, changing inputs or the
 * expression, and reading the fields back. A change notifies the connected fields' containers, but
 * the program waits until a slave is read and then runs once for all of them, so the value checks
 * also drive the evaluation. The fixture holds references on the calculator and the container
 * until TearDown(), by which time the slave fields local to a test are gone. Errors are captured
 * per test, so each test can count its own messages.
 */
#include <Inventor/SoType.h>
#include <Inventor/engines/SoCalculator.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/fields/SoSFVec3f.h>

#include "support/DebugErrorCapture.h"
#include "support/TestContainer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Found by the test framework's printer for the argument's own namespace.
void
PrintTo(const SbVec3f & v, std::ostream * out)
{
  *out << "(" << v[0] << ", " << v[1] << ", " << v[2] << ")";
}

namespace {

// A calculator that counts how often it evaluates.
class CountingCalculator : public SoCalculator {
public:
  int evaluations = 0;

protected:
  // The count goes up before the base class runs, so an evaluation that fails is counted too.
  void evaluate() override
  {
    ++evaluations;
    SoCalculator::evaluate();
  }
};

// The caller names Value, as it cannot be deduced from the field. getNum() comes first because it
// brings a connected field up to date, so the count fits the array fetched after it.
template <class Value, class Field>
std::vector<Value>
listOf(const Field & field)
{
  const int num = field.getNum();
  const Value * values = field.getValues(0);
  return values ? std::vector<Value>(values, values + num) : std::vector<Value>();
}

std::vector<float>
valuesOf(const SoMFFloat & field)
{
  return listOf<float>(field);
}

std::vector<SbVec3f>
valuesOf(const SoMFVec3f & field)
{
  return listOf<SbVec3f>(field);
}

// Emptying the field first makes the list exact. setValues() alone would leave the tail of a
// longer old list: {4, -6} written over {1, 2, 5} would give 4, -6, 5.
template <class Field, class Value>
void
setList(Field & field, const std::vector<Value> & values)
{
  field.setNum(0);
  field.setValues(0, static_cast<int>(values.size()), values.data());
}

void
setValues(SoMFFloat & field, const std::vector<float> & values)
{
  setList(field, values);
}

void
setValues(SoMFVec3f & field, const std::vector<SbVec3f> & values)
{
  setList(field, values);
}

// Replaces the expression with one notification, so that no shorter list
// of texts is ever compiled on the way.
void
setExpression(SoCalculator & calculator, const std::vector<std::string> & texts)
{
  std::vector<SbString> values;
  for (const std::string & text : texts) values.emplace_back(text.c_str());
  // Only the emptying is silent. Notification is on again before setValues(), so the calculator
  // and its slaves still hear of the new texts.
  calculator.expression.enableNotify(FALSE);
  calculator.expression.setNum(0);
  calculator.expression.enableNotify(TRUE);
  calculator.expression.setValues(0, static_cast<int>(values.size()), values.data());
}

class Calculator : public ::testing::Test {
protected:
  void SetUp() override
  {
    calculator = new CountingCalculator;
    calculator->ref();
    holder = new TestContainer;
    holder->ref();
  }
  void TearDown() override
  {
    holder->unref();
    calculator->unref();
  }

  // An input starts with one value, and a single value anywhere makes the program run for index 0.
  // All sixteen have to be emptied before a test can see a run over no values, or let its own
  // lists alone set the length.
  void emptyInputs()
  {
    for (SoMFFloat * input : {&calculator->a, &calculator->b, &calculator->c, &calculator->d,
                              &calculator->e, &calculator->f, &calculator->g, &calculator->h})
      input->setNum(0);
    for (SoMFVec3f * input : {&calculator->A, &calculator->B, &calculator->C, &calculator->D,
                              &calculator->E, &calculator->F, &calculator->G, &calculator->H})
      input->setNum(0);
  }

  CountingCalculator * calculator = nullptr;
  TestContainer * holder = nullptr;
  DebugErrorCapture errors;
};

TEST_F(Calculator, WellLogExpressions)
{
  ASSERT_TRUE(holder->values.connectFrom(&calculator->oa));
  setValues(calculator->a, {1, 2, 5});
  setExpression(*calculator, {"oa = a*1.2"});
  EXPECT_EQ(valuesOf(holder->values), (std::vector<float>{1 * 1.2f, 2 * 1.2f, 5 * 1.2f}));

  // Three values of the expression build one vector; b, shorter than a,
  // repeats its last value.
  SoMFVec3f offsets;
  ASSERT_TRUE(offsets.connectFrom(&calculator->oA));
  setValues(calculator->b, {4, -6});
  setExpression(*calculator, {"oA[0] = a*1.4", "oA[1] = -b/2", "oA[2] = a*1.2"});
  // Over the three indices b reads 4, -6, -6, so -b/2 gives -2, 3, 3 as the middle component.
  EXPECT_EQ(valuesOf(offsets), (std::vector<SbVec3f>{{1 * 1.4f, -2, 1 * 1.2f},
                                                      {2 * 1.4f, 3, 2 * 1.2f},
                                                      {5 * 1.4f, 3, 5 * 1.2f}}));
  // The scalar output is no longer assigned and keeps its values.
  EXPECT_EQ(valuesOf(holder->values), (std::vector<float>{1 * 1.2f, 2 * 1.2f, 5 * 1.2f}));
  EXPECT_EQ(errors.count(), 0);
}

// The program runs once per index of the longest input, the inputs it does
// not read included.
TEST_F(Calculator, InputsOfDifferentLengths)
{
  // One run of the engine. The inputs not listed here stay empty throughout, so the four lists
  // alone decide how many indices are run.
  struct Case {
    const char * name;
    std::vector<float> a, b, h;
    std::vector<SbVec3f> A;
    const char * expression;
    std::vector<float> expected;
  };
  // In the second case a has run out at index 2 and repeats its 2, so 2 + 30 gives 32. A[1] is the
  // y component, so 2*2 and 5*2 give 4 and 10. The length of (0, 3, 4) is 5, which the repeated
  // vector gives for 1, 2 and 3 alike.
  const Case cases[] = {
      {"short input repeats its last value", {1, 2, 3}, {10}, {0}, {}, "oa = a + b", {11, 12, 13}},
      {"longer second input", {1, 2}, {10, 20, 30}, {0}, {}, "oa = a + b", {11, 22, 32}},
      {"empty input reads 0", {}, {1, 2}, {0}, {}, "oa = a + b", {1, 2}},
      {"an unread input sets the length", {4}, {0}, {0, 0, 0}, {}, "oa = a", {4, 4, 4}},
      {"one value in each input gives one index", {0}, {0}, {0}, {{0, 0, 0}}, "oa = 5", {5}},
      {"every input empty gives no values", {}, {}, {}, {}, "oa = 5", {}},
      {"a vector input sets the length", {2}, {}, {}, {{1, 2, 3}, {4, 5, 6}}, "oa = A[1]*a", {4, 10}},
      {"an empty vector input reads 0", {1, 2}, {}, {}, {}, "oa = a + length(A)", {1, 2}},
      {"a short vector input repeats", {1, 2, 3}, {}, {}, {{0, 3, 4}}, "oa = a*length(A)", {5, 10, 15}},
  };
  emptyInputs();
  SoMFFloat slave;
  ASSERT_TRUE(slave.connectFrom(&calculator->oa));
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    // The inputs change while the previous case's expression is still set. No slave is read until
    // the new expression is in place, so those mixed states are never checked.
    setValues(calculator->a, c.a);
    setValues(calculator->b, c.b);
    setValues(calculator->h, c.h);
    setValues(calculator->A, c.A);
    setExpression(*calculator, {c.expression});
    EXPECT_EQ(valuesOf(slave), c.expected);
  }

  // A vector output takes the same length.
  SoMFVec3f vectors;
  ASSERT_TRUE(vectors.connectFrom(&calculator->oB));
  setValues(calculator->a, {1, 2, 3});
  setValues(calculator->A, {{1, 0, 0}, {0, 1, 0}});
  setExpression(*calculator, {"oB = A*a"});
  // The three values of a set the length. A repeats (0, 1, 0) at index 2, and times 3 that gives
  // (0, 3, 0).
  EXPECT_EQ(valuesOf(vectors), (std::vector<SbVec3f>{{1, 0, 0}, {0, 2, 0}, {0, 3, 0}}));
  EXPECT_EQ(errors.count(), 0);
}

// The temporaries ta and tA are assigned in the first text and read in the later ones, which works
// only if all the texts run as one program for each index.
TEST_F(Calculator, ValuesOfTheExpressionRunAsOneProgram)
{
  SoMFFloat scaled, negated, untouched;
  SoMFVec3f stretched, lifted, untouchedVectors;
  ASSERT_TRUE(scaled.connectFrom(&calculator->oa));
  ASSERT_TRUE(negated.connectFrom(&calculator->ob));
  ASSERT_TRUE(untouched.connectFrom(&calculator->oc));
  ASSERT_TRUE(stretched.connectFrom(&calculator->oA));
  ASSERT_TRUE(lifted.connectFrom(&calculator->oD));
  // A value set before connecting tells an output that is left alone from one that is written as
  // empty or zero.
  setValues(untouchedVectors, {{7, 7, 7}});
  ASSERT_TRUE(untouchedVectors.connectFrom(&calculator->oC));
  setValues(calculator->a, {1, 3});
  setExpression(*calculator,
                {"ta = a*2; tA = vec3f(a, 0, 0)", "oa = ta + 1; ob = -ta", "oA = tA*2; oD[1] = a"});
  // At the second index a is 3, so ta is 6, oa is 6 + 1 = 7 and ob is -6; oA is (3, 0, 0)*2 = (6,
  // 0, 0). Only the y of oD is assigned, and its other components read 0.
  EXPECT_EQ(valuesOf(scaled), (std::vector<float>{3, 7}));
  EXPECT_EQ(valuesOf(negated), (std::vector<float>{-2, -6}));
  EXPECT_EQ(valuesOf(stretched), (std::vector<SbVec3f>{{2, 0, 0}, {6, 0, 0}}));
  EXPECT_EQ(valuesOf(lifted), (std::vector<SbVec3f>{{0, 1, 0}, {0, 3, 0}}));
  EXPECT_EQ(valuesOf(untouchedVectors), (std::vector<SbVec3f>{{7, 7, 7}}));

  // An output the program does not assign keeps what it showed, even when
  // its slave had a value of its own.
  untouched.disconnect();
  setValues(untouched, {8, 9, 10});
  ASSERT_TRUE(untouched.connectFrom(&calculator->oc));
  // setValue() cuts a down to the single value 5, so oa becomes 5*2 + 1 = 11 and its slave shrinks
  // to one value.
  calculator->a.setValue(5);
  EXPECT_EQ(valuesOf(untouched), (std::vector<float>{8, 9, 10}));
  EXPECT_EQ(valuesOf(scaled), (std::vector<float>{11}));
}

// Follows one calculator through a good expression, two different bad ones and a good one again.
// The slaves must keep the last good values in between, and the error count may grow only when the
// text is new.
TEST_F(Calculator, ParseErrorIsPostedOnceAndWritesNothing)
{
  SoMFFloat slave;
  SoMFVec3f vectors;
  ASSERT_TRUE(slave.connectFrom(&calculator->oa));
  ASSERT_TRUE(vectors.connectFrom(&calculator->oA));
  ASSERT_TRUE(holder->width.connectFrom(&calculator->oa));
  setValues(calculator->a, {1, 2});
  setExpression(*calculator, {"oa = a*2", "oA = vec3f(a, 0, 1)"});
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2, 4}));
  const std::vector<SbVec3f> shown = {{1, 0, 1}, {2, 0, 1}};
  EXPECT_EQ(valuesOf(vectors), shown);

  setExpression(*calculator, {"oa = a*"});
  // No slave has been read since the change, so the message must already be there when the
  // expression has been set.
  ASSERT_EQ(errors.count(), 1);
  EXPECT_EQ(errors.messages()[0].source, "SoCalculator::evaluate");
  EXPECT_TRUE(errors.contains("oa = a*"));
  // Drops what the expression changes sent, so that the count below covers the change of a alone.
  holder->heard.clear();
  // Neither reading, nor new input values, nor the same text set again
  // repeat the message.
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2, 4}));
  calculator->a.setValue(7);
  // The change is still passed on to the container of width, although the bad expression gives no
  // new value.
  EXPECT_EQ(holder->notifications(), 1);
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2, 4}));
  // A single field shows the first of the values 2 and 4.
  EXPECT_EQ(holder->width.getValue(), 2.0f);
  EXPECT_EQ(valuesOf(vectors), shown);
  calculator->expression.setValue("oa = a*");
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2, 4}));
  EXPECT_EQ(errors.count(), 1);

  // Another bad text is another message.
  setExpression(*calculator, {"oa = a", "ob = (b"});
  // The first text is valid by itself, yet oa is not written: one bad text stops the whole
  // program.
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2, 4}));
  EXPECT_EQ(errors.count(), 2);

  setExpression(*calculator, {"oa = a*3; oA = vec3f(0, a, 0)"});
  // a holds the 7 that was set while the expression was bad, so the first good run gives 7*3 = 21.
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{21}));
  EXPECT_EQ(valuesOf(vectors), (std::vector<SbVec3f>{{0, 7, 0}}));
  EXPECT_EQ(holder->width.getValue(), 21.0f);
  EXPECT_EQ(errors.count(), 2);
}

TEST_F(Calculator, OutputsFeedSingleFields)
{
  SoSFVec3f position;
  ASSERT_TRUE(holder->width.connectFrom(&calculator->oa));
  ASSERT_TRUE(holder->count.connectFrom(&calculator->ob));
  ASSERT_TRUE(position.connectFrom(&calculator->oA));
  setValues(calculator->a, {1.5f, 2.5f});
  setExpression(*calculator, {"oa = a*2; ob = -a", "oA = vec3f(a, -a, 0.1)"});
  // Single fields take the value at index 0, where a is 1.5. width gets 3, and count, an integer
  // field, gets -1.5 without its fraction, which is -1.
  EXPECT_EQ(holder->width.getValue(), 3.0f);
  EXPECT_EQ(holder->count.getValue(), -1);
  EXPECT_EQ(position.getValue(), SbVec3f(1.5f, -1.5f, 0.1f));

  // With no values to give, the single fields keep theirs.
  emptyInputs();
  EXPECT_EQ(holder->width.getValue(), 3.0f);
  EXPECT_EQ(holder->count.getValue(), -1);
  EXPECT_EQ(position.getValue(), SbVec3f(1.5f, -1.5f, 0.1f));
  EXPECT_EQ(errors.count(), 0);
}

// Both outputs are assigned by the same program, so a read of any slave has to bring all three up
// to date.
TEST_F(Calculator, EvaluatesLazilyOnceForAllSlaves)
{
  SoMFFloat first, second;
  ASSERT_TRUE(first.connectFrom(&calculator->oa));
  ASSERT_TRUE(second.connectFrom(&calculator->oa));
  ASSERT_TRUE(holder->values.connectFrom(&calculator->ob));
  setExpression(*calculator, {"oa = a + 1; ob = a - 1"});
  holder->heard.clear();
  calculator->a.setValue(4);
  // Neither setting the expression nor changing a may run the program while nobody reads.
  EXPECT_EQ(calculator->evaluations, 0);
  EXPECT_EQ(holder->notifications(), 1);

  EXPECT_EQ(valuesOf(second), (std::vector<float>{5}));
  EXPECT_EQ(valuesOf(first), (std::vector<float>{5}));
  EXPECT_EQ(valuesOf(holder->values), (std::vector<float>{3}));
  // The read of second did the work; the reads of first and holder->values found their values
  // already written.
  EXPECT_EQ(calculator->evaluations, 1);
  // The fetch itself tells nobody.
  EXPECT_EQ(holder->notifications(), 1);

  // Two changes without a read between them cost one evaluation. b is not in the expression, so
  // the results are 6 - 1 = 5 and 6 + 1 = 7.
  calculator->a.setValue(6);
  calculator->b.setValue(1);
  EXPECT_EQ(calculator->evaluations, 1);
  EXPECT_EQ(valuesOf(holder->values), (std::vector<float>{5}));
  EXPECT_EQ(valuesOf(first), (std::vector<float>{7}));
  EXPECT_EQ(calculator->evaluations, 2);
}

TEST_F(Calculator, DisabledOutputsWriteNothingUntilEnabled)
{
  SoMFFloat second;
  ASSERT_TRUE(holder->values.connectFrom(&calculator->oa));
  ASSERT_TRUE(second.connectFrom(&calculator->ob));
  setExpression(*calculator, {"oa = a; ob = -a"});
  calculator->a.setValue(1);
  EXPECT_EQ(valuesOf(holder->values), (std::vector<float>{1}));

  // Disabling stops both the notification and the value for this output's slaves, so values keeps
  // the 1 it read before.
  calculator->oa.enable(FALSE);
  holder->heard.clear();
  calculator->a.setValue(2);
  EXPECT_EQ(holder->notifications(), 0);
  EXPECT_EQ(valuesOf(holder->values), (std::vector<float>{1}));
  // The other output goes on.
  EXPECT_EQ(valuesOf(second), (std::vector<float>{-2}));

  calculator->oa.enable(TRUE);
  // Enabling has to tell the slaves by itself that they are out of date. No input changes after
  // it, yet the 2 set in the meantime must arrive.
  EXPECT_EQ(holder->notifications(), 1);
  EXPECT_EQ(valuesOf(holder->values), (std::vector<float>{2}));
}

TEST_F(Calculator, ExpressionChangedUnheardIsCompiledAtTheNextEvaluation)
{
  SoMFFloat slave;
  ASSERT_TRUE(slave.connectFrom(&calculator->oa));
  setExpression(*calculator, {"oa = a"});
  calculator->a.setValue(2);
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2}));

  // With notification off the calculator hears nothing of the new text. The change of a then leads
  // to an evaluation, which must notice the text and give 4*3 = 12 instead of 4.
  calculator->expression.enableNotify(FALSE);
  calculator->expression.setValue("oa = a*3");
  calculator->expression.enableNotify(TRUE);
  calculator->a.setValue(4);
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{12}));
}

TEST_F(Calculator, ExpressionFromAConnectedField)
{
  SoSFString source;
  source.setValue("oa = a + 1");
  // The text now comes through a connection, so a change of source has to pass through the
  // calculator to reach slave: 1 + 1 = 2 at first, then 1 + 2 = 3.
  ASSERT_TRUE(calculator->expression.connectFrom(&source));
  SoMFFloat slave;
  ASSERT_TRUE(slave.connectFrom(&calculator->oa));
  calculator->a.setValue(1);
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2}));
  source.setValue("oa = a + 2");
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{3}));
  source.setValue("oa = ");
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{3}));
  // Counted after the read, when the connected text has surely been fetched and tried.
  EXPECT_EQ(errors.count(), 1);
}

TEST_F(Calculator, Registration)
{
  const SoType type = SoCalculator::getClassTypeId();
  EXPECT_EQ(type.getName(), SbName("Calculator"));
  EXPECT_EQ(type.getParent(), SoEngine::getClassTypeId());
  // The type's own name has no So prefix, but a lookup with the prefix must find it too.
  EXPECT_EQ(SoType::fromName("SoCalculator"), type);

  SoCalculator * made = static_cast<SoCalculator *>(type.createInstance());
  ASSERT_NE(made, nullptr);
  // A new instance has no reference yet. The one taken here is given back at the end, which
  // destroys it.
  made->ref();
  EXPECT_EQ(made->getField("a"), &made->a);
  EXPECT_EQ(made->getField("h"), &made->h);
  EXPECT_EQ(made->getField("H"), &made->H);
  EXPECT_EQ(made->getField("expression"), &made->expression);
  // Outputs are looked up by case-sensitive names: od is a scalar output and oD a vector output.
  EXPECT_EQ(made->getOutput("od"), &made->od);
  EXPECT_EQ(made->od.getConnectionType(), SoMFFloat::getClassTypeId());
  EXPECT_EQ(made->getOutput("oD"), &made->oD);
  EXPECT_EQ(made->oD.getConnectionType(), SoMFVec3f::getClassTypeId());
  // Every input starts with one value 0, the expression with one empty text.
  EXPECT_EQ(valuesOf(made->a), (std::vector<float>{0}));
  EXPECT_EQ(valuesOf(made->A), (std::vector<SbVec3f>{{0, 0, 0}}));
  ASSERT_EQ(made->expression.getNum(), 1);
  EXPECT_EQ(made->expression[0], "");
  made->unref();
}

// An output fed back into an input: every evaluation steps once, and
// neither the notification nor the fetch runs in circles.
TEST_F(Calculator, OutputFedBackIntoAnInput)
{
  setExpression(*calculator, {"oa = a + b"});
  calculator->b.setValue(1);
  ASSERT_TRUE(calculator->a.connectFrom(&calculator->oa));
  ASSERT_TRUE(holder->values.connectFrom(&calculator->oa));
  // The test does not fix this first value, since it depends on the steps taken so far. What
  // counts is the difference to the next read, which must be b's new value 2, added once.
  const std::vector<float> first = valuesOf(holder->values);
  calculator->b.setValue(2);
  const std::vector<float> second = valuesOf(holder->values);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], first[0] + 2);
  // Reading the input that closes the loop must not step again, so it shows the same value as the
  // output's other slave.
  EXPECT_EQ(valuesOf(calculator->a), second);
  // The loop is taken apart while the fixture still holds its reference on the calculator.
  calculator->a.disconnect();
  EXPECT_EQ(errors.count(), 0);
}

} // namespace
