/*
 * Feeds bad, long and random texts to the calculator compiler and checks the messages it posts and
 * the state it leaves the program in. compile(), run() and evaluate(), the program and the
 * captured errors come from the fixture header and are shared by the steps of a test, so errors is
 * cleared before messages are counted again. A failing text must post one message and leave the
 * program invalid, writing no outputs; good text afterwards must make it work again.
 */
#include "CalculatorFixture.h"

#include <cstdint>

namespace {

std::string
repeat(const std::string & text, int count)
{
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

} // namespace

class CalculatorErrorTest : public CalculatorTest {
protected:
  // The texts must fail with one error naming what; the program then writes
  // nothing until good text compiles again.
  void expectError(const std::vector<std::string> & texts, const std::string & what)
  {
    errors.clear();
    EXPECT_FALSE(compile(texts));
    EXPECT_FALSE(program.isValid());
    ASSERT_EQ(errors.messages().size(), 1u);
    const DebugErrorCapture::Message & message = errors.messages()[0];
    EXPECT_EQ(message.severity, SoDebugError::ERROR);
    EXPECT_EQ(message.source, "SoCalculator::evaluate");
    EXPECT_NE(message.text.find(what), std::string::npos) << message.text;
    // Outputs count as unassigned even when an earlier text was good: with "oa = 1" followed by
    // "ob = (", oa is not written either.
    for (int i = 0; i < SoCalculatorProgram::NUM_OUTPUTS; ++i) {
      EXPECT_FALSE(program.assignsScalarOutput(i));
      EXPECT_FALSE(program.assignsVectorOutput(i));
    }
    const CalculatorOutputs out = run();
    // A SENTINEL still standing in an output shows that the invalid program wrote nothing there.
    EXPECT_EQ(out.scalars[0], SENTINEL);
    EXPECT_EQ(out.vectors[0][0], SENTINEL);
    errors.clear();

    // Ending on good text means that the next bad one, when a caller loops over many, meets a
    // valid program and has to invalidate it.
    EXPECT_FLOAT_EQ(evaluate({"oa = 1"}).scalars[0], 1);
    EXPECT_TRUE(program.isValid());
  }
};

TEST_F(CalculatorErrorTest, EachErrorIsPostedOnceAndInvalidatesTheProgram)
{
  // Here what is a part of the message, found by substring search. In the NUL case the octal
  // escape ends after three digits and the 2 is a character of its own, so the length 8 has to be
  // given: 6 characters, the NUL at column 7, then the 2. A 1 with 50 zeros is 1e50, past the
  // largest float of about 3.4e38, and 1e-999 is refused at the small end. Very long names and
  // numbers are quoted cut short, ending in three dots.
  const struct {
    std::vector<std::string> texts;
    const char * what;
  } cases[] = {
      // syntax
      {{"oa = a +"}, "expected an operand, found end of text"},
      {{"oa = ()"}, "expected an operand, found ')'"},
      {{"oa = (a"}, "expected ')', found end of text"},
      {{"oa a"}, "expected '=', found 'a'"},
      {{"oa == 1"}, "expected '=', found '=='"},
      {{"oa = 1 ob = 2"}, "expected ';', found 'ob'"},
      {{"oa = 1, 2"}, "expected ';', found ','"},
      {{"oa = ob = 1"}, "expected ';', found '='"},
      {{"oa = 1;;= 2"}, "expected an output or temporary, found '='"},
      {{"oa = a ? 1"}, "expected ':', found end of text"},
      {{"oa = a ? : 2"}, "expected an operand, found ':'"},
      {{"oa = cos(1 2)"}, "expected ')', found '2'"},
      {{"oa = cos(, 1)"}, "expected an operand, found ','"},
      {{"oa = A[1"}, "expected ']', found end of text"},
      {{"oa = 1", "ob = ("}, "expression[1] \"ob = (\""},
      // characters and numbers
      {{"oa = 1 # 2"}, "unexpected character '#'"},
      {{"oa = 1 & 2"}, "unexpected character '&'"},
      {{"oa = 1 | 2"}, "unexpected character '|'"},
      {{"oa = \"1\""}, "unexpected character '\"'"},
      {{"oa = 1\xe9"}, "unexpected character '\\xe9'"},
      {{std::string("oa = 1\0002", 8)}, "column 7: unexpected character '\\x00'"},
      {{"oa = 1e"}, "invalid number '1e'"},
      {{"oa = 1e+"}, "invalid number '1e+'"},
      {{"oa = 1.5f"}, "invalid number '1.5f'"},
      {{"oa = 2a"}, "invalid number '2a'"},
      {{"oa = 1e999"}, "number '1e999' is outside the range of float"},
      {{"oa = 1e-999"}, "number '1e-999' is outside the range of float"},
      {{"oa = 1" + std::string(50, '0')}, "is outside the range of float"},
      {{"oa = 1" + std::string(5000, '1')}, "number '11111111111111111111111111111111...'"},
      // names
      {{"a = 1"}, "cannot assign to input 'a'"},
      {{"A[0] = 1"}, "cannot assign to input 'A'"},
      {{"oe = 1"}, "'oe' is not an output or temporary"},
      {{"ti = 1"}, "'ti' is not an output or temporary"},
      {{"M_PI = 1"}, "'M_PI' is not an output or temporary"},
      {{"1 = 1"}, "expected an output or temporary, found '1'"},
      {{"oa = foo"}, "unknown name 'foo'"},
      {{"oa = i"}, "unknown name 'i'"},
      {{"oa = m_pi"}, "unknown name 'm_pi'"},
      {{"oa = foo(1)"}, "unknown function 'foo'"},
      {{"oa = a(1)"}, "unknown function 'a'"},
      {{"oa = cos"}, "expected '(' after 'cos', found end of text"},
      {{"oa = " + std::string(100, 'x')}, "unknown name 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
      // types and arguments
      {{"oa = A"}, "cannot assign a vector to scalar 'oa'"},
      {{"oA = 1"}, "cannot assign a scalar to vector 'oA'"},
      {{"oA[0] = A"}, "cannot assign a vector to a component of vector 'oA'"},
      {{"oa[0] = 1"}, "'oa' is not a vector"},
      {{"oa = a[0]"}, "a scalar has no components"},
      {{"oa = A[0][0]"}, "a scalar has no components"},
      {{"oA[A] = 1"}, "a component index must be a scalar"},
      {{"oA[3] = 1"}, "component index '3' is outside 0..2"},
      {{"oa = A[-1]"}, "component index '-1' is outside 0..2"},
      {{"oa = A[M_PI]"}, "component index 'M_PI' is outside 0..2"},
      {{"oa = A * B"}, "operator '*' cannot take a vector and a vector"},
      {{"oa = a / A"}, "operator '/' cannot take a scalar and a vector"},
      {{"oA = A % 2"}, "operator '%' cannot take a vector and a scalar"},
      {{"oA = a + A"}, "operator '+' cannot take a scalar and a vector"},
      {{"oa = A < B"}, "operator '<' cannot take a vector and a vector"},
      {{"oa = A && 1"}, "operator '&&' cannot take a vector and a scalar"},
      {{"oa = 1 || A"}, "operator '||' cannot take a scalar and a vector"},
      {{"oa = !A"}, "operator '!' needs a scalar"},
      {{"oa = A ? 1 : 2"}, "the condition of '?:' must be a scalar"},
      {{"oA = a ? A : 1"}, "the branches of '?:' must both be scalars or both vectors"},
      {{"oa = cos(A)"}, "argument 1 of 'cos' must be a scalar"},
      {{"oa = dot(A, 1)"}, "argument 2 of 'dot' must be a vector"},
      {{"oa = length(1)"}, "argument 1 of 'length' must be a vector"},
      {{"oA = vec3f(1, 2, A)"}, "argument 3 of 'vec3f' must be a scalar"},
      {{"oa = atan2(1)"}, "'atan2' takes 2 arguments, found 1"},
      {{"oa = cos(1, 2)"}, "'cos' takes 1 argument, found 2"},
      {{"oa = rand()"}, "'rand' takes 1 argument, found 0"},
      {{"oA = vec3f(1, 2)"}, "'vec3f' takes 3 arguments, found 2"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.texts.back().substr(0, 40));
    expectError(c.texts, c.what);
  }
}

TEST_F(CalculatorErrorTest, MessageNamesTheTextAndTheColumn)
{
  // Columns start at 1 and count the characters of the text, across line breaks: "oa = a +" has 8,
  // so its end is column 9, and the # after the newline is at 17. A control character is one
  // column although the message spells it with four characters. Type errors point at the argument,
  // or for '?:' at the first branch, both at column 10 here.
  const struct {
    std::vector<std::string> texts;
    const char * message;
  } cases[] = {
      {{"oa = a +"},
       "expression[0] \"oa = a +\", column 9: expected an operand, found end of text"},
      {{"oa = 1", "ob = cos(A)"},
       "expression[1] \"ob = cos(A)\", column 10: argument 1 of 'cos' must be a scalar"},
      {{"oa = 1;\n ob = a # 2"},
       "expression[0] \"oa = 1;\\x0a ob = a # 2\", column 17: unexpected character '#'"},
      {{"oA = a ?\tA : 1"},
       "expression[0] \"oA = a ?\\x09A : 1\", column 10: the branches of '?:' must both be "
       "scalars or both vectors, found a vector and a scalar"},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.texts.back());
    errors.clear();
    EXPECT_FALSE(compile(c.texts));
    ASSERT_EQ(errors.messages().size(), 1u);
    EXPECT_EQ(errors.messages()[0].text, c.message);
  }
}

TEST_F(CalculatorErrorTest, LongTextIsQuotedAroundTheError)
{
  const std::string text = "oa = " + repeat("1 + ", 300) + "# + 1";
  // The # follows 5 + 300 * 4 = 1205 characters, so the column is 1206. It counts from the start
  // of the whole text, not of the shortened quote.
  const size_t column = text.find('#') + 1;
  EXPECT_FALSE(compile({text}));
  ASSERT_EQ(errors.messages().size(), 1u);
  const std::string & message = errors.messages()[0].text;
  EXPECT_LT(message.size(), 200u) << message;
  EXPECT_EQ(message.find("expression[0] \"..."), 0u) << message;
  const std::string tail =
      "# + 1\", column " + std::to_string(column) + ": unexpected character '#'";
  EXPECT_NE(message.find(tail), std::string::npos)
      << message;
}

TEST_F(CalculatorErrorTest, BadArgumentsAreRefused)
{
  const SbString text("oa = 1");
  const struct {
    const SbString * expressions;
    int count;
  } cases[] = {{nullptr, 1}, {&text, -1}};
  for (const auto & c : cases) {
    SCOPED_TRACE(c.count);
    errors.clear();
    EXPECT_FALSE(program.compile(c.expressions, c.count));
    EXPECT_FALSE(program.isValid());
    ASSERT_EQ(errors.messages().size(), 1u);
    EXPECT_EQ(errors.messages()[0].source, "SoCalculatorProgram::compile");
    EXPECT_EQ(run().scalars[0], SENTINEL);
  }
}

// The parser recurses once per nesting level, so the cap is what keeps a
// hostile text from exhausting the stack; flat texts of any length are fine.
TEST_F(CalculatorErrorTest, NestingIsCappedAndFlatTextsAreNot)
{
  const int MAX = SoCalculatorProgram::MAX_NESTING;
  // Exactly MAX levels still compile, whether made of parentheses, unary operators, conditionals
  // or calls. The expected 2 after MAX minus signs needs an even MAX; an odd one would give -2.
  // The ?: chain reaches the final a because e is false.
  EXPECT_FLOAT_EQ(evaluate({"oa = " + repeat("(", MAX) + "a" + repeat(")", MAX)}).scalars[0], 2);
  EXPECT_FLOAT_EQ(evaluate({"oa = " + repeat("-", MAX) + "a"}).scalars[0], 2);
  EXPECT_FLOAT_EQ(evaluate({"oa = " + repeat("e ? 1 : ", MAX) + "a"}).scalars[0], 2);
  EXPECT_FLOAT_EQ(evaluate({"oa = " + repeat("fabs(", MAX) + "c" + repeat(")", MAX)}).scalars[0],
                  4);

  // These go just past the cap or far beyond it. "!(" costs two levels, one for the operator and
  // one for the parenthesis, so MAX / 2 + 1 of them are enough. Several texts are never closed,
  // yet the error must be the nesting one, so the cap has to strike before the end of the text is
  // reached.
  const std::vector<std::string> tooDeep = {
      "oa = " + repeat("(", MAX + 1) + "a" + repeat(")", MAX + 1),
      "oa = " + repeat("-", MAX + 1) + "a",
      "oa = " + repeat("!(", MAX / 2 + 1) + "a",
      "oa = " + repeat("e ? 1 : ", MAX + 1) + "a",
      "oa = " + repeat("cos(", MAX + 1) + "a",
      "oa = A" + repeat("[A", MAX + 1),
      "oa = " + repeat("(", 100000),
      "oa = " + repeat("!", 100000) + "1",
  };
  for (const std::string & text : tooDeep) {
    SCOPED_TRACE(text.substr(0, 20));
    expectError({text}, "expression too deeply nested");
  }

  // A chain of operators or statements must not use up a level per item. 100001 times 2 is 200002,
  // which a float holds exactly; ta starts at 0 and is raised 10000 times; the last result is 1,
  // not 2, because || yields 0 or 1.
  EXPECT_FLOAT_EQ(evaluate({"oa = a" + repeat(" + a", 100000)}).scalars[0], 200002);
  EXPECT_FLOAT_EQ(evaluate({repeat("ta = ta + 1;", 10000) + "oa = ta"}).scalars[0], 10000);
  EXPECT_FLOAT_EQ(evaluate({"oa = 0" + repeat(" || e", 10000) + " || a"}).scalars[0], 1);
}

// Random texts built from the language's own pieces and from stray bytes:
// each compiles cleanly or posts exactly one error, and whatever compiles runs.
TEST_F(CalculatorErrorTest, RandomTextsCompileOrFailWithOneMessage)
{
  static const char * const PIECES[] = {
      "oa", "ob", "oA", "oD", "ta", "tH", "a", "h", "A", "H", "=", ";", "+", "-", "*", "/", "%",
      "!", "<", ">=", "==", "!=", "&&", "||", "?", ":", "(", ")", "[", "]", ",", "0", "1.5", ".5",
      "1e3", "2e", "1e99", "cos", "pow", "vec3f", "cross", "rand", "M_PI", "MAXFLOAT", " ", "\n",
      "#", "&", "\x01", "\xff"};
  const int NUM_PIECES = static_cast<int>(sizeof(PIECES) / sizeof(PIECES[0]));
  uint32_t state = 12345;
  const auto next = [&state](int range) {
    // Unsigned arithmetic wraps at 32 bits, and the fixed start value makes each run produce the
    // same texts. The lowest bits of such a generator repeat after short cycles, so the shift
    // drops eight of them before the remainder is taken.
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<uint32_t>(range));
  };
  int compiled = 0;
  for (int i = 0; i < 3000; ++i) {
    // One text in three starts as an assignment to oa, so that more of them get past the first
    // tokens.
    std::string text = i % 3 == 0 ? "oa = " : "";
    const int length = 1 + next(30);
    for (int j = 0; j < length; ++j) {
      if (next(10) == 0) {
        // The byte may be 0, which std::string carries like any other.
        text += static_cast<char>(next(256));
      } else {
        text += PIECES[next(NUM_PIECES)];
      }
    }
    errors.clear();
    const SbBool ok = compile({text});
    ASSERT_EQ(errors.messages().size(), ok ? 0u : 1u) << text;
    ASSERT_EQ(program.isValid(), ok) << text;
    if (ok) {
      ++compiled;
      run();
    }
  }
  // Without one compiled text the loop would have tested failures alone and never called run().
  EXPECT_GT(compiled, 0);
}
