/*
 * Compiles short calculator texts, runs them on the fixture's fixed inputs and compares the output
 * arrays with literal values or with the C math library. Tables of cases go through evaluate(),
 * which compiles, fails on any message, clears the messages and runs once. The compiled program
 * stays in the fixture, so a later run() repeats it without compiling; the tests of register reset
 * and of random sequences rely on that. run() presets the outputs to 99, so a skipped write can't
 * pass for a 0.
 */
#include "CalculatorFixture.h"

#include <cfloat>
#include <cmath>
#include <set>

namespace {

// With a=2 b=3 c=-4 d=0.5 e=0 f=10 g=-1.5 h=7.
struct ScalarCase {
  // Must assign oa, since the result is read from scalars[0].
  const char * expression;
  float expected;
};

// The result is read from vectors[0], so each expression must assign oA.
struct VectorCase {
  const char * expression;
  float expected[3];
};

void
expectVector(const float (&actual)[3], const float (&expected)[3])
{
  // EXPECT_FLOAT_EQ allows 4 units in the last place and takes -0 for 0. NaN fails against any
  // value, so results that should be NaN need std::isnan instead.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "component " << i;
}

} // namespace

TEST_F(CalculatorTest, ScalarOperatorsFollowCPrecedence)
{
  // Many operands are picked so that a wrong grouping changes the result. 3 > 2 > 1 is (3 > 2) >
  // 1, so 1 > 1, which is 0; 1 || 0 && 0 would give 0 if || bound tighter; a ? 1 : 2 + 10 would
  // give 11 if the sum took in the whole conditional. The remainder takes the sign of its left
  // operand, as fmod does: -7 % 3 is -1 and 7 % -3 is 1. The literal 1.5e-40 is a denormal float
  // and must not be flushed to 0.
  const ScalarCase cases[] = {
      {"oa = 1 + 2 * 3", 7},
      {"oa = (1 + 2) * 3", 9},
      {"oa = a - b - c", 3},
      {"oa = f / a / a", 2.5f},
      {"oa = b % a * f", 10},
      {"oa = a * b + c * d", 4},
      {"oa = a + b * c - f / a", -15},
      {"oa = -a * b", -6},
      {"oa = -a * -a", 4},
      {"oa = - -a", 2},
      {"oa = -(a + b)", -5},
      {"oa = a - -b", 5},
      {"oa = +g", -1.5f},
      {"oa = !e", 1},
      {"oa = !a", 0},
      {"oa = !!g", 1},
      {"oa = !e + 1", 2},
      {"oa = a < b", 1},
      {"oa = a > b", 0},
      {"oa = a <= 2", 1},
      {"oa = a >= 2.5", 0},
      {"oa = a == 2", 1},
      {"oa = a != 2", 0},
      {"oa = 3 > 2 > 1", 0},
      {"oa = 1 < 2 == 1", 1},
      {"oa = a + 1 < b + 1", 1},
      {"oa = a && b", 1},
      {"oa = a && e", 0},
      {"oa = e || g", 1},
      {"oa = e || e", 0},
      {"oa = g || e", 1},
      {"oa = g && a", 1},
      {"oa = 1 || 0 && 0", 1},
      {"oa = a > 1 && c < 0", 1},
      {"oa = a && b + 1", 1},
      {"oa = a > b ? 10 : 20", 20},
      {"oa = a ? b : c", 3},
      {"oa = a ? b ? 1 : 2 : 3", 1},
      {"oa = a ? 1 : e ? 2 : 3", 1},
      {"oa = e ? 1 : e ? 2 : 3", 3},
      {"oa = a ? 1 : 2 + 10", 1},
      {"oa = e || a ? 5 : 6", 5},
      {"oa = 7 % 3", 1},
      {"oa = -7 % 3", -1},
      {"oa = 7 % -3", 1},
      {"oa = -7 % -3", -1},
      {"oa = 5.5 % 2", 1.5f},
      {"oa = c % b", -1},
      {"oa = 1e3", 1000},
      {"oa = .5 + 1.", 1.5f},
      {"oa = 2.5E-1", 0.25f},
      {"oa = 1E+2", 100},
      {"oa = 007", 7},
      {"oa = 1.5e-40 > 0", 1},
      {"oa = 340282346638528859811704183484516925440", FLT_MAX},
  };
  for (const ScalarCase & c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_FLOAT_EQ(evaluate({c.expression}).scalars[0], c.expected);
  }
}

TEST_F(CalculatorTest, FunctionsAndConstants)
{
  // The lengths of 3e30, 4e30 and of 3e-30, 4e-30 fail if squares are summed in float: 9e60
  // overflows to infinity and 9e-60 underflows to 0. An index is truncated toward zero before it
  // is checked, so A[2.9] is component 2 and A[-0.5] component 0, while B[a - 3], which is B[-1],
  // and B[f], which is B[10], read 0.
  const ScalarCase cases[] = {
      {"oa = acos(d)", std::acos(0.5f)},
      {"oa = asin(d)", std::asin(0.5f)},
      {"oa = atan(a)", std::atan(2.0f)},
      {"oa = ceil(g)", -1},
      {"oa = cos(a)", std::cos(2.0f)},
      {"oa = cosh(d)", std::cosh(0.5f)},
      {"oa = exp(d)", std::exp(0.5f)},
      {"oa = fabs(c)", 4},
      {"oa = floor(g)", -2},
      {"oa = log(f)", std::log(10.0f)},
      {"oa = log10(1000)", 3},
      {"oa = sin(a)", std::sin(2.0f)},
      {"oa = sinh(d)", std::sinh(0.5f)},
      {"oa = sqrt(16)", 4},
      {"oa = tan(d)", std::tan(0.5f)},
      {"oa = tanh(d)", std::tanh(0.5f)},
      {"oa = atan2(b, c)", std::atan2(3.0f, -4.0f)},
      {"oa = fmod(-7, 3)", -1},
      {"oa = fmod(h, b)", 1},
      {"oa = pow(a, f)", 1024},
      {"oa = sqrt(pow(b, 2) + pow(c, 2))", 5},
      {"oa = cos(M_PI)", -1},
      {"oa = M_E", static_cast<float>(M_E)},
      {"oa = M_LOG2E", static_cast<float>(M_LOG2E)},
      {"oa = M_LOG10E", static_cast<float>(M_LOG10E)},
      {"oa = M_LN2", static_cast<float>(M_LN2)},
      {"oa = M_LN10", static_cast<float>(M_LN10)},
      {"oa = M_PI", static_cast<float>(M_PI)},
      {"oa = M_SQRT2", static_cast<float>(M_SQRT2)},
      {"oa = M_SQRT1_2", static_cast<float>(M_SQRT1_2)},
      {"oa = MAXFLOAT", FLT_MAX},
      {"oa = MINFLOAT", FLT_MIN},
      {"oa = dot(A, B)", 32},
      {"oa = length(E)", 5},
      {"oa = length(vec3f(3e30, 4e30, 0))", 5e30f},
      {"oa = length(vec3f(3e-30, 4e-30, 0))", 5e-30f},
      {"oa = A[1]", 2},
      {"oa = A[2.9]", 3},
      {"oa = A[-0.5]", 1},
      {"oa = B[a]", 6},
      {"oa = B[a - 3]", 0},
      {"oa = B[f]", 0},
      {"oa = -A[0]", -1},
      {"oa = (A + B)[0]", 5},
      {"oa = cross(A, B)[2]", -3},
      {"oa = vec3f(a, b, c)[2]", -4},
  };
  for (const ScalarCase & c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_FLOAT_EQ(evaluate({c.expression}).scalars[0], c.expected);
  }
}

TEST_F(CalculatorTest, VectorOperators)
{
  // A vector of length 0 normalizes to itself instead of dividing 0 by 0. For (1e-30, 0, 0) the
  // square underflows in float, yet the result must still be a unit vector. In -(A - B) / 3 the
  // difference is (-3, -3, -3), which gives (1, 1, 1).
  const VectorCase cases[] = {
      {"oA = A + B", {5, 7, 9}},
      {"oA = B - A", {3, 3, 3}},
      {"oA = A * a", {2, 4, 6}},
      {"oA = a * A", {2, 4, 6}},
      {"oA = B / a", {2, 2.5f, 3}},
      {"oA = -A", {-1, -2, -3}},
      {"oA = A + B * 2", {9, 12, 15}},
      {"oA = -(A - B) / 3", {1, 1, 1}},
      {"oA = vec3f(a, b, c)", {2, 3, -4}},
      {"oA = vec3f(A[2], A[1], A[0])", {3, 2, 1}},
      {"oA = cross(vec3f(1, 0, 0), vec3f(0, 1, 0))", {0, 0, 1}},
      {"oA = cross(A, B)", {-3, 6, -3}},
      {"oA = normalize(E)", {0.6f, 0, 0.8f}},
      {"oA = normalize(C)", {0, 0, 0}},
      {"oA = normalize(vec3f(1e-30, 0, 0))", {1, 0, 0}},
      {"oA = a > 1 ? A : B", {1, 2, 3}},
      {"oA = e ? A : B", {4, 5, 6}},
  };
  for (const VectorCase & c : cases) {
    SCOPED_TRACE(c.expression);
    expectVector(evaluate({c.expression}).vectors[0], c.expected);
  }
}

TEST_F(CalculatorTest, ComponentAssignmentsBuildOneVector)
{
  // In the second case oA[0] becomes 5, indices 10 and -4 are skipped, 2.5 sets component 2 to 8,
  // and -0.5 names component 0 again, which becomes 5 + 1 = 6. Components that were never set stay
  // 0, also in a temporary such as tB.
  const VectorCase cases[] = {
      {"oA[0] = a*1.4; oA[1] = -b/2; oA[2] = a*1.2", {2.8f, -1.5f, 2.4f}},
      // Computed indices truncate; those naming no component are skipped.
      {"oA[a - 2] = 5; oA[f] = 6; oA[c] = 7; oA[2.5] = 8; oA[-0.5] = oA[0] + 1", {6, 0, 8}},
      {"oA = A; oA[1] = oA[0] + 10", {1, 11, 3}},
      {"tB[1] = 4; oA = tB", {0, 4, 0}},
  };
  for (const VectorCase & c : cases) {
    SCOPED_TRACE(c.expression);
    expectVector(evaluate({c.expression}).vectors[0], c.expected);
  }

  // The same statements as three values of the field.
  const CalculatorOutputs out = evaluate({"oA[0] = a*1.4", "oA[1] = -b/2", "oA[2] = a*1.2"});
  expectVector(out.vectors[0], {2.8f, -1.5f, 2.4f});
  // Setting a single component counts as assigning the whole vector output, and oA is tracked
  // apart from oa.
  EXPECT_TRUE(program.assignsVectorOutput(0));
  EXPECT_FALSE(program.assignsVectorOutput(1));
  EXPECT_FALSE(program.assignsScalarOutput(0));
}

TEST_F(CalculatorTest, TemporariesAndOutputsReadBackWithinARun)
{
  // ta is 6, so tA is (6, 12, 18) and oA twice that.
  CalculatorOutputs out = evaluate({"ta = a * b; tA = A * ta; oA = tA + tA; oa = ta"});
  EXPECT_FLOAT_EQ(out.scalars[0], 6);
  expectVector(out.vectors[0], {12, 24, 36});

  out = evaluate({"oa = 1; ob = oa + 1; oa = ob * 10"});
  EXPECT_FLOAT_EQ(out.scalars[0], 20);
  EXPECT_FLOAT_EQ(out.scalars[1], 2);

  // Unassigned so far reads 0.
  out = evaluate({"oa = ob + tc + oA[1] + tB[2]; ob = 1"});
  // ob is read before its own assignment, so it counts as 0 here and not as the 1 it gets later.
  EXPECT_FLOAT_EQ(out.scalars[0], 0);

  // Temporaries carry over from one text to the next, past an empty text.
  out = evaluate({"ta = 5", "", "oa = ta"});
  EXPECT_FLOAT_EQ(out.scalars[0], 5);
}

TEST_F(CalculatorTest, EveryRunStartsFromZero)
{
  // Each statement adds to what its register already holds. If a run kept the registers of the one
  // before, oa would grow to 2, 3 and so on instead of staying 1.
  evaluate({"ta = ta + 1; oa = ta; ob = ob + a; tA = tA + A; oA = tA"});
  for (int i = 0; i < 3; ++i) {
    const CalculatorOutputs out = run();
    EXPECT_FLOAT_EQ(out.scalars[0], 1);
    EXPECT_FLOAT_EQ(out.scalars[1], 2);
    expectVector(out.vectors[0], {1, 2, 3});
    // Outputs the program never assigns are still written, as 0.
    EXPECT_FLOAT_EQ(out.scalars[3], 0);
    expectVector(out.vectors[3], {0, 0, 0});
  }
}

// Each name must reach its own register: powers of two expose any two sharing one.
TEST_F(CalculatorTest, EveryVariableHasItsOwnRegister)
{
  // With eight temporaries worth 1, 2, 4 up to 128, the sum is 255 only if all are distinct. If ta
  // and tb shared a register, both would read 2 and the sum would be 256.
  std::string temporaries, readBack = "ob = 0", vectors, vectorSum = "oA = vec3f(0, 0, 0)";
  for (int i = 0; i < SoCalculatorProgram::NUM_TEMPORARIES; ++i) {
    const std::string value = std::to_string(1 << i);
    // The closing semicolon lets the read-back statement be appended directly, so that it reads
    // only after all temporaries are set.
    temporaries += std::string("t") + char('a' + i) + " = " + value + ";";
    readBack += std::string(" + t") + char('a' + i);
    vectors += std::string("t") + char('A' + i) + " = vec3f(" + value + ", 0, 0);";
    vectorSum += std::string(" + t") + char('A' + i);
  }
  // The scalar inputs add up to 2 + 3 - 4 + 0.5 + 0 + 10 - 1.5 + 7 = 17, and the vector inputs to
  // (6, 5.5, 13). The outputs are checked for separate registers too: oc becomes 1 + 2 = 3 while
  // od stays 2.
  const CalculatorOutputs out =
      evaluate({"oa = a + b + c + d + e + f + g + h", "oc = 1; od = 2; oc = oc + od",
                "oB = A + B + C + D + E + F + G + H", "oC = vec3f(1, 0, 0); oD = oC * 2",
                temporaries + readBack, vectors + vectorSum});
  EXPECT_FLOAT_EQ(out.scalars[0], 17);
  EXPECT_FLOAT_EQ(out.scalars[1], 255);
  EXPECT_FLOAT_EQ(out.scalars[2], 3);
  EXPECT_FLOAT_EQ(out.scalars[3], 2);
  expectVector(out.vectors[0], {255, 0, 0});
  expectVector(out.vectors[1], {6, 5.5f, 13});
  expectVector(out.vectors[2], {1, 0, 0});
  expectVector(out.vectors[3], {2, 0, 0});
}

TEST_F(CalculatorTest, WhiteSpaceAndEmptyStatements)
{
  // All four spellings mean oa = 3 and ob = 4. Tabs, carriage returns, line feeds and form feeds
  // separate tokens like spaces do, and empty statements or texts add nothing.
  const std::vector<std::vector<std::string>> programs = {
      {" \t\noa\t=\r\n1 + 2 ;\fob=4"},
      {";;oa=1+2;;;ob=4;"},
      {"oa = 1 + 2", "", ";", "ob = 4"},
      {"oa = vec3f ( 1 , 2 , 3 ) [ 2 ] ; ob = ( ( 4 ) )"},
  };
  for (const std::vector<std::string> & texts : programs) {
    SCOPED_TRACE(texts[0]);
    const CalculatorOutputs out = evaluate(texts);
    EXPECT_FLOAT_EQ(out.scalars[0], 3);
    EXPECT_FLOAT_EQ(out.scalars[1], 4);
  }
}

TEST_F(CalculatorTest, ReportsTheOutputsItAssigns)
{
  struct Case {
    std::vector<std::string> texts;
    SbBool scalars[4];
    SbBool vectors[4];
  };
  // Only assignments count: reading oa, ob or oA on the right-hand side leaves their flags at 0.
  const Case cases[] = {
      {{}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {{"", ";"}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {{"oa = 1; oC = A"}, {1, 0, 0, 0}, {0, 0, 1, 0}},
      {{"oD[1] = 2", "ob = 1"}, {0, 1, 0, 0}, {0, 0, 0, 1}},
      {{"ta = oa + ob; tA = oA"}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {{"od = oa"}, {0, 0, 0, 1}, {0, 0, 0, 0}},
  };
  for (const Case & c : cases) {
    // An empty list has no first text to show.
    SCOPED_TRACE(c.texts.empty() ? "(no texts)" : c.texts[0]);
    evaluate(c.texts);
    for (int i = 0; i < SoCalculatorProgram::NUM_OUTPUTS; ++i) {
      EXPECT_EQ(program.assignsScalarOutput(i), c.scalars[i]) << "scalar " << i;
      EXPECT_EQ(program.assignsVectorOutput(i), c.vectors[i]) << "vector " << i;
    }
  }
  EXPECT_TRUE(errors.messages().empty());
  // An index just below or just past the valid range gives FALSE and one warning per call, hence
  // exactly two messages.
  EXPECT_FALSE(program.assignsScalarOutput(-1));
  EXPECT_FALSE(program.assignsVectorOutput(SoCalculatorProgram::NUM_OUTPUTS));
  ASSERT_EQ(errors.messages().size(), 2u);
  for (const DebugErrorCapture::Message & message : errors.messages()) {
    EXPECT_EQ(message.severity, SoDebugError::WARNING);
    EXPECT_NE(message.text.find("outside 0..3"), std::string::npos) << message.text;
  }
}

// IEEE arithmetic goes on where C would: infinities and NaN, no trap.
TEST_F(CalculatorTest, DivisionByZeroAndDomainErrorsFollowIeee)
{
  CalculatorOutputs out = evaluate({"oa = a / e; ob = -a / e; oc = e / e; od = a % e; oA = A / e"});
  EXPECT_EQ(out.scalars[0], INFINITY);
  EXPECT_EQ(out.scalars[1], -INFINITY);
  // NaN is unequal to itself, so EXPECT_EQ can't be used here.
  EXPECT_TRUE(std::isnan(out.scalars[2]));
  EXPECT_TRUE(std::isnan(out.scalars[3]));
  for (float component : out.vectors[0]) EXPECT_EQ(component, INFINITY);

  // oc shows that 1 / 0 is greater than the largest float. In od the two NaNs compare unequal,
  // which gives 0, and the negation makes it 1.
  out = evaluate({"oa = sqrt(-1); ob = log(e); oc = 1 / 0 > MAXFLOAT; od = !(0 / 0 == 0 / 0)"});
  EXPECT_TRUE(std::isnan(out.scalars[0]));
  EXPECT_EQ(out.scalars[1], -INFINITY);
  EXPECT_FLOAT_EQ(out.scalars[2], 1);
  EXPECT_FLOAT_EQ(out.scalars[3], 1);

  // Logic gives exactly 1 or +0, whatever its operands.
  out = evaluate({"oa = 1 / (-0.0 && 1); ob = 1 / (e || -0.0); oc = 1 / !a"});
  // Dividing by the result reveals the sign of a zero: a -0 passed through from an operand would
  // give -INFINITY, while a plain comparison with 0 would not notice.
  EXPECT_EQ(out.scalars[0], INFINITY);
  EXPECT_EQ(out.scalars[1], INFINITY);
  EXPECT_EQ(out.scalars[2], INFINITY);

  // A NaN index names no component.
  out = evaluate({"oa = A[0 / 0]; oA[0 / 0] = 1"});
  EXPECT_FLOAT_EQ(out.scalars[0], 0);
  expectVector(out.vectors[0], {0, 0, 0});
}

// rand() is the only expression with a side effect, so the draws it leaves
// to the next statement show which operands ran.
TEST_F(CalculatorTest, LogicAndConditionalEvaluateOnlyWhatTheyNeed)
{
  const struct {
    const char * expression;
    // How many random values one run of the expression takes.
    int draws;
  } cases[] = {
      {"oa = e && rand(1)", 0},      {"oa = a && rand(1)", 1},
      {"oa = a || rand(1)", 0},      {"oa = e || rand(1)", 1},
      {"oa = a ? 1 : rand(1)", 0},   {"oa = e ? rand(1) : 1", 0},
      {"oa = e ? 1 : rand(1)", 1},   {"oa = rand(1) + rand(1)", 2},
      {"oa = e && rand(1) || a", 0}, {"oa = a && (e || rand(1))", 1},
  };
  // Takes one random value per run, so its number of runs equals the number of draws.
  SoCalculatorProgram reference;
  const SbString draw("ob = rand(1)");
  ASSERT_TRUE(reference.compile(&draw, 1));
  for (const auto & c : cases) {
    SCOPED_TRACE(c.expression);
    reference.setRandomSeed(7);
    float expected[4];
    // Runs once more than the expression draws, each run overwriting expected[1]. What remains is
    // the value the following statement should get: for a && rand(1), with one draw, it is the
    // second of the sequence.
    for (int i = 0; i <= c.draws; ++i) reference.run(nullptr, nullptr, expected, nullptr);

    evaluate({c.expression, "ob = rand(1)"});
    // evaluate() has already run the program and may have used up draws, so the seed is set after
    // it.
    program.setRandomSeed(7);
    EXPECT_EQ(run().scalars[1], expected[1]);
  }
}

TEST_F(CalculatorTest, RandomValuesStayInRangeAndRepeatPerSeed)
{
  evaluate({"oa = rand(1); ob = rand(3); oc = rand(-2); od = rand(0)"});
  // Must follow evaluate(), whose own run would otherwise shift the sequence against the one of
  // the second program below.
  program.setRandomSeed(42);
  std::vector<float> first;
  std::set<float> distinct;
  double sum = 0;
  const int RUNS = 2000;
  for (int i = 0; i < RUNS; ++i) {
    const CalculatorOutputs out = run();
    EXPECT_GE(out.scalars[0], 0.0f);
    EXPECT_LT(out.scalars[0], 1.0f);
    EXPECT_GE(out.scalars[1], 0.0f);
    EXPECT_LT(out.scalars[1], 3.0f);
    // With a negative argument the range is mirrored: 0 can occur, the bound itself can't.
    EXPECT_GT(out.scalars[2], -2.0f);
    EXPECT_LE(out.scalars[2], 0.0f);
    EXPECT_EQ(out.scalars[3], 0.0f);
    first.push_back(out.scalars[0]);
    distinct.insert(out.scalars[0]);
    sum += out.scalars[0];
  }
  // More than 1800 of the 2000 values must differ, which a generator with a short cycle would
  // fail.
  EXPECT_GT(distinct.size(), static_cast<size_t>(RUNS * 9 / 10));
  // For uniform values the mean of 2000 has a standard deviation of about 0.0065, so the tolerance
  // leaves ample room.
  EXPECT_NEAR(sum / RUNS, 0.5, 0.05);

  // Equal seeds give equal sequences, in another program too; another seed another one.
  SoCalculatorProgram other;
  // The same text as above, so that each run takes its values from the same places in the
  // sequence.
  const SbString text("oa = rand(1); ob = rand(3); oc = rand(-2); od = rand(0)");
  ASSERT_TRUE(other.compile(&text, 1));
  other.setRandomSeed(42);
  for (int i = 0; i < RUNS; ++i) {
    float scalars[4];
    other.run(nullptr, nullptr, scalars, nullptr);
    ASSERT_EQ(scalars[0], first[static_cast<size_t>(i)]) << "run " << i;
  }
  program.setRandomSeed(43);
  EXPECT_NE(run().scalars[0], first[0]);
}

TEST_F(CalculatorTest, MissingInputsReadZeroAndMissingOutputsAreSkipped)
{
  // With null inputs a and A count as 0, which leaves the constants 1 and (1, 2, 3).
  evaluate({"oa = a + 1; oA = A + vec3f(1, 2, 3)"});
  float scalars[4] = {SENTINEL, SENTINEL, SENTINEL, SENTINEL};
  float vectors[4][3] = {};
  program.run(nullptr, nullptr, scalars, vectors);
  EXPECT_FLOAT_EQ(scalars[0], 1);
  expectVector(vectors[0], {1, 2, 3});

  // Presets the array again, so that the 3 can only come from this run, where the vector outputs
  // are null.
  std::fill_n(scalars, 4, SENTINEL);
  program.run(scalarIn, vectorIn, scalars, nullptr);
  EXPECT_FLOAT_EQ(scalars[0], 3);
  vectors[0][0] = SENTINEL;
  program.run(scalarIn, vectorIn, nullptr, vectors);
  EXPECT_FLOAT_EQ(vectors[0][0], 2);
  EXPECT_TRUE(errors.messages().empty());
}

TEST_F(CalculatorTest, NoTextsMakeAValidEmptyProgram)
{
  // A program is valid even before its first compile.
  EXPECT_TRUE(program.isValid());
  EXPECT_TRUE(program.compile(nullptr, 0));
  EXPECT_TRUE(program.isValid());
  const CalculatorOutputs out = run();
  EXPECT_FLOAT_EQ(out.scalars[0], 0);
  expectVector(out.vectors[3], {0, 0, 0});
  EXPECT_TRUE(errors.messages().empty());
}

TEST(SoCalculatorProgram, PickRepeatsTheLastValueAndReadsZeroWhenEmpty)
{
  const float scalars[] = {5, 6, 7};
  const float vectors[][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  // An index past the end takes the last value and a negative one the first: with 3 values, index
  // 9 picks the third and -1 the first. A count of zero or less gives 0.
  const struct {
    int num;
    int index;
    float scalar;
    float vector[3];
  } cases[] = {
      {3, 0, 5, {1, 2, 3}}, {3, 1, 6, {4, 5, 6}}, {3, 2, 7, {7, 8, 9}},
      {3, 9, 7, {7, 8, 9}}, {1, 4, 5, {1, 2, 3}}, {3, -1, 5, {1, 2, 3}},
      {0, 0, 0, {0, 0, 0}}, {-2, 1, 0, {0, 0, 0}},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(testing::Message() << "num " << c.num << " index " << c.index);
    EXPECT_EQ(SoCalculatorProgram::pickScalar(scalars, c.num, c.index), c.scalar);
    // Preset to a value that no case expects, so that the zeros of the empty cases must really be
    // written.
    float vector[3] = {-1, -1, -1};
    SoCalculatorProgram::pickVector(vectors, c.num, c.index, vector);
    expectVector(vector, c.vector);
  }
  // A null array reads as 0 even when the count claims three values.
  EXPECT_EQ(SoCalculatorProgram::pickScalar(nullptr, 3, 1), 0.0f);
  float vector[3] = {-1, -1, -1};
  SoCalculatorProgram::pickVector(nullptr, 3, 1, vector);
  expectVector(vector, {0, 0, 0});
}
