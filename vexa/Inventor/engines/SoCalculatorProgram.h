#ifndef VEXA_SOCALCULATORPROGRAM_H
#define VEXA_SOCALCULATORPROGRAM_H

#include <Inventor/SbBasic.h>

class SbString;
class SoCalculatorProgramP;

// The compiled form of a calculator's expressions. Every text is a list of
// statements "lhs = expr" separated by ';'; all texts run in order as one
// program, once per index of the calculator's inputs.
//
// Run-time rules:
// - Outputs and temporaries start at 0 for every run; reading an output gives
//   the value assigned to it so far in this run.
// - Arithmetic follows IEEE floats: division by zero gives an infinity or NaN,
//   '%' is fmod (the result takes the sign of the dividend), functions outside
//   their domain give NaN.
// - A component index is truncated toward zero. An index written as a number
//   or named constant outside 0..2 is a compile error; a computed one outside
//   it reads 0, and an assignment through it is skipped.
// - rand(x) draws from the program's own generator: a value in [0, x) for
//   positive x, (x, 0] for negative x.
class VEXA_DLL_API SoCalculatorProgram {
public:
  enum {
    NUM_INPUTS = 8,      // a..h and A..H
    NUM_OUTPUTS = 4,     // oa..od and oA..oD
    NUM_TEMPORARIES = 8, // ta..th and tA..tH
    MAX_NESTING = 256    // parentheses, calls, indices, unary operators and '?:' branches
  };

  // A fresh program is valid and empty: it assigns nothing.
  SoCalculatorProgram();
  ~SoCalculatorProgram();
  SoCalculatorProgram(const SoCalculatorProgram &) = delete;
  SoCalculatorProgram & operator=(const SoCalculatorProgram &) = delete;

  // Replaces the program. The first error is posted once, naming the text and
  // the column, and leaves the program invalid until a later compile succeeds.
  SbBool compile(const SbString * expressions, int count);
  SbBool isValid() const;

  // Runs the program once and writes every output, 0 where it assigns none.
  // NULL inputs read 0; NULL outputs are skipped; an invalid program writes nothing.
  void run(const float * scalarIn, const float (*vectorIn)[3], float * scalarOut,
           float (*vectorOut)[3]);

  SbBool assignsScalarOutput(int i) const;
  SbBool assignsVectorOutput(int i) const;

  // Restarts the generator behind rand(); equal seeds give equal sequences.
  void setRandomSeed(uint32_t seed);

  // The value an input of num values holds at index: the last value repeats,
  // an empty input reads 0.
  static float pickScalar(const float * values, int num, int index);
  static void pickVector(const float (*values)[3], int num, int index, float result[3]);

private:
  SoCalculatorProgramP * pimpl;
};

#endif
