#ifndef TESTS_VEXA_CALCULATOR_CALCULATORFIXTURE_H
#define TESTS_VEXA_CALCULATOR_CALCULATORFIXTURE_H

#include <Inventor/SbString.h>
#include <Inventor/engines/SoCalculatorProgram.h>
#include <support/DebugErrorCapture.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

struct CalculatorOutputs {
  float scalars[SoCalculatorProgram::NUM_OUTPUTS];
  float vectors[SoCalculatorProgram::NUM_OUTPUTS][3];
};

// A program with fixed inputs, run with outputs preset to SENTINEL so that a
// run that writes nothing shows.
class CalculatorTest : public ::testing::Test {
protected:
  static constexpr float SENTINEL = 99.0f;

  // a..h and A..H.
  const float scalarIn[SoCalculatorProgram::NUM_INPUTS] = {2, 3, -4, 0.5f, 0, 10, -1.5f, 7};
  const float vectorIn[SoCalculatorProgram::NUM_INPUTS][3] = {
      {1, 2, 3}, {4, 5, 6}, {0, 0, 0}, {-1, 0.5f, 2},
      {3, 0, 4}, {0, 0, 1}, {1, 1, 1}, {-2, -3, -4}};

  // Character by character, so that a text may hold a NUL.
  static SbString toSbString(const std::string & text)
  {
    SbString s;
    for (char c : text) s += c;
    return s;
  }

  SbBool compile(const std::vector<std::string> & texts)
  {
    std::vector<SbString> expressions;
    for (const std::string & text : texts) expressions.push_back(toSbString(text));
    return program.compile(expressions.data(), static_cast<int>(expressions.size()));
  }

  CalculatorOutputs run()
  {
    CalculatorOutputs out;
    std::fill_n(out.scalars, SoCalculatorProgram::NUM_OUTPUTS, SENTINEL);
    std::fill_n(out.vectors[0], 3 * SoCalculatorProgram::NUM_OUTPUTS, SENTINEL);
    program.run(scalarIn, vectorIn, out.scalars, out.vectors);
    return out;
  }

  // Compiles texts that must be correct and runs them once.
  CalculatorOutputs evaluate(const std::vector<std::string> & texts)
  {
    EXPECT_TRUE(compile(texts));
    for (const DebugErrorCapture::Message & message : errors.messages()) ADD_FAILURE() << message.text;
    errors.clear();
    return run();
  }

  DebugErrorCapture errors;
  SoCalculatorProgram program;
};

#endif
