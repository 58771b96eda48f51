#include <Inventor/SoType.h>
#include <Inventor/engines/SoCalculator.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/fields/SoSFString.h>

#include "support/DebugErrorCapture.h"
#include "support/TestContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A calculator that counts how often it evaluates.
class CountingCalculator : public SoCalculator {
public:
  int evaluations = 0;

protected:
  void evaluate() override
  {
    ++evaluations;
    SoCalculator::evaluate();
  }
};

std::vector<float>
valuesOf(const SoMFFloat & field)
{
  const int num = field.getNum();
  const float * values = field.getValues(0);
  return values ? std::vector<float>(values, values + num) : std::vector<float>();
}

void
setValues(SoMFFloat & field, const std::vector<float> & values)
{
  field.setNum(0);
  field.setValues(0, static_cast<int>(values.size()), values.data());
}

// Replaces the expression with one notification, so that no shorter list
// of texts is ever compiled on the way.
void
setExpression(SoCalculator & calculator, const std::vector<std::string> & texts)
{
  std::vector<SbString> values;
  for (const std::string & text : texts) values.emplace_back(text.c_str());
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

  void emptyInputs()
  {
    for (SoMFFloat * input : {&calculator->a, &calculator->b, &calculator->c, &calculator->d,
                              &calculator->e, &calculator->f, &calculator->g, &calculator->h})
      input->setNum(0);
  }

  CountingCalculator * calculator = nullptr;
  TestContainer * holder = nullptr;
  DebugErrorCapture errors;
};

TEST_F(Calculator, WellLogScale)
{
  ASSERT_TRUE(holder->values.connectFrom(&calculator->oa));
  setValues(calculator->a, {1, 2, 5});
  setExpression(*calculator, {"oa = a*1.2"});
  EXPECT_EQ(valuesOf(holder->values), (std::vector<float>{1 * 1.2f, 2 * 1.2f, 5 * 1.2f}));
  EXPECT_EQ(errors.count(), 0);
}

// The program runs once per index of the longest input, the inputs it does
// not read included.
TEST_F(Calculator, InputsOfDifferentLengths)
{
  struct Case {
    const char * name;
    std::vector<float> a, b, h;
    const char * expression;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {"short input repeats its last value", {1, 2, 3}, {10}, {0}, "oa = a + b", {11, 12, 13}},
      {"longer second input", {1, 2}, {10, 20, 30}, {0}, "oa = a + b", {11, 22, 32}},
      {"empty input reads 0", {}, {1, 2}, {0}, "oa = a + b", {1, 2}},
      {"an unread input sets the length", {4}, {0}, {0, 0, 0}, "oa = a", {4, 4, 4}},
      {"one value in each input gives one index", {0}, {0}, {0}, "oa = 5", {5}},
      {"every input empty gives no values", {}, {}, {}, "oa = 5", {}},
      {"the index is the same in every value of the expression", {1, 2}, {0}, {0}, "oa = a*10", {10, 20}},
  };
  emptyInputs();
  SoMFFloat slave;
  ASSERT_TRUE(slave.connectFrom(&calculator->oa));
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    setValues(calculator->a, c.a);
    setValues(calculator->b, c.b);
    setValues(calculator->h, c.h);
    setExpression(*calculator, {c.expression});
    EXPECT_EQ(valuesOf(slave), c.expected);
  }
  EXPECT_EQ(errors.count(), 0);
}

TEST_F(Calculator, ValuesOfTheExpressionRunAsOneProgram)
{
  SoMFFloat scaled, negated, untouched;
  ASSERT_TRUE(scaled.connectFrom(&calculator->oa));
  ASSERT_TRUE(negated.connectFrom(&calculator->ob));
  ASSERT_TRUE(untouched.connectFrom(&calculator->oc));
  setValues(calculator->a, {1, 3});
  setExpression(*calculator, {"ta = a*2", "oa = ta + 1; ob = -ta"});
  EXPECT_EQ(valuesOf(scaled), (std::vector<float>{3, 7}));
  EXPECT_EQ(valuesOf(negated), (std::vector<float>{-2, -6}));

  // An output the program does not assign keeps what it showed, even when
  // its slave had a value of its own.
  untouched.disconnect();
  setValues(untouched, {8, 9, 10});
  ASSERT_TRUE(untouched.connectFrom(&calculator->oc));
  calculator->a.setValue(5);
  EXPECT_EQ(valuesOf(untouched), (std::vector<float>{8, 9, 10}));
  EXPECT_EQ(valuesOf(scaled), (std::vector<float>{11}));
}

TEST_F(Calculator, ParseErrorIsPostedOnceAndWritesNothing)
{
  SoMFFloat slave;
  ASSERT_TRUE(slave.connectFrom(&calculator->oa));
  ASSERT_TRUE(holder->width.connectFrom(&calculator->oa));
  setValues(calculator->a, {1, 2});
  setExpression(*calculator, {"oa = a*2"});
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2, 4}));

  setExpression(*calculator, {"oa = a*"});
  ASSERT_EQ(errors.count(), 1);
  EXPECT_EQ(errors.messages()[0].source, "SoCalculator::evaluate");
  EXPECT_TRUE(errors.contains("oa = a*"));
  holder->heard.clear();
  // Neither reading, nor new input values, nor the same text set again
  // repeat the message.
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2, 4}));
  calculator->a.setValue(7);
  EXPECT_EQ(holder->notifications(), 1);
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2, 4}));
  EXPECT_EQ(holder->width.getValue(), 2.0f);
  calculator->expression.setValue("oa = a*");
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2, 4}));
  EXPECT_EQ(errors.count(), 1);

  // Another bad text is another message.
  setExpression(*calculator, {"oa = a", "ob = (b"});
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2, 4}));
  EXPECT_EQ(errors.count(), 2);

  setExpression(*calculator, {"oa = a*3"});
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{21}));
  EXPECT_EQ(holder->width.getValue(), 21.0f);
  EXPECT_EQ(errors.count(), 2);
}

TEST_F(Calculator, OutputsFeedSingleFields)
{
  ASSERT_TRUE(holder->width.connectFrom(&calculator->oa));
  ASSERT_TRUE(holder->count.connectFrom(&calculator->ob));
  setValues(calculator->a, {1.5f, 2.5f});
  setExpression(*calculator, {"oa = a*2; ob = -a"});
  EXPECT_EQ(holder->width.getValue(), 3.0f);
  EXPECT_EQ(holder->count.getValue(), -1);

  // With no values to give, the single fields keep theirs.
  emptyInputs();
  EXPECT_EQ(holder->width.getValue(), 3.0f);
  EXPECT_EQ(holder->count.getValue(), -1);
  EXPECT_EQ(errors.count(), 0);
}

TEST_F(Calculator, EvaluatesLazilyOnceForAllSlaves)
{
  SoMFFloat first, second;
  ASSERT_TRUE(first.connectFrom(&calculator->oa));
  ASSERT_TRUE(second.connectFrom(&calculator->oa));
  ASSERT_TRUE(holder->values.connectFrom(&calculator->ob));
  setExpression(*calculator, {"oa = a + 1; ob = a - 1"});
  holder->heard.clear();
  calculator->a.setValue(4);
  EXPECT_EQ(calculator->evaluations, 0);
  EXPECT_EQ(holder->notifications(), 1);

  EXPECT_EQ(valuesOf(second), (std::vector<float>{5}));
  EXPECT_EQ(valuesOf(first), (std::vector<float>{5}));
  EXPECT_EQ(valuesOf(holder->values), (std::vector<float>{3}));
  EXPECT_EQ(calculator->evaluations, 1);
  // The fetch itself tells nobody.
  EXPECT_EQ(holder->notifications(), 1);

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

  calculator->oa.enable(FALSE);
  holder->heard.clear();
  calculator->a.setValue(2);
  EXPECT_EQ(holder->notifications(), 0);
  EXPECT_EQ(valuesOf(holder->values), (std::vector<float>{1}));
  // The other output goes on.
  EXPECT_EQ(valuesOf(second), (std::vector<float>{-2}));

  calculator->oa.enable(TRUE);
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
  ASSERT_TRUE(calculator->expression.connectFrom(&source));
  SoMFFloat slave;
  ASSERT_TRUE(slave.connectFrom(&calculator->oa));
  calculator->a.setValue(1);
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{2}));
  source.setValue("oa = a + 2");
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{3}));
  source.setValue("oa = ");
  EXPECT_EQ(valuesOf(slave), (std::vector<float>{3}));
  EXPECT_EQ(errors.count(), 1);
}

TEST_F(Calculator, Registration)
{
  const SoType type = SoCalculator::getClassTypeId();
  EXPECT_EQ(type.getName(), SbName("Calculator"));
  EXPECT_EQ(type.getParent(), SoEngine::getClassTypeId());
  EXPECT_EQ(SoType::fromName("SoCalculator"), type);

  SoCalculator * made = static_cast<SoCalculator *>(type.createInstance());
  ASSERT_NE(made, nullptr);
  made->ref();
  EXPECT_EQ(made->getField("a"), &made->a);
  EXPECT_EQ(made->getField("h"), &made->h);
  EXPECT_EQ(made->getField("expression"), &made->expression);
  EXPECT_EQ(made->getOutput("od"), &made->od);
  EXPECT_EQ(made->od.getConnectionType(), SoMFFloat::getClassTypeId());
  // Every input starts with one value 0, the expression with one empty text.
  EXPECT_EQ(valuesOf(made->a), (std::vector<float>{0}));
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
  const std::vector<float> first = valuesOf(holder->values);
  calculator->b.setValue(2);
  const std::vector<float> second = valuesOf(holder->values);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], first[0] + 2);
  EXPECT_EQ(valuesOf(calculator->a), second);
  calculator->a.disconnect();
  EXPECT_EQ(errors.count(), 0);
}

} // namespace
