#ifndef VEXA_SOCALCULATOR_H
#define VEXA_SOCALCULATOR_H

#include <Inventor/engines/SoSubEngine.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoMFVec3f.h>

class SoCalculatorP;

// An engine computing its outputs from its inputs with the expressions in
// "expression" (statements "lhs = expr" separated by ';'; all values run in
// order as one program). The program runs once per index up to the longest
// input: a shorter input repeats its last value, an empty one reads 0. Each
// output the program assigns gets one value per index; the others are not
// written. A program that does not compile is reported once and writes no
// output until the expression changes.
class VEXA_DLL_API SoCalculator : public SoEngine {
  typedef SoEngine inherited;
  SO_ENGINE_HEADER(SoCalculator);

public:
  SoMFFloat a, b, c, d, e, f, g, h;
  SoMFVec3f A, B, C, D, E, F, G, H;
  SoMFString expression;

  SoEngineOutput oa, ob, oc, od; // (SoMFFloat)
  SoEngineOutput oA, oB, oC, oD; // (SoMFVec3f)

  static void initClass();
  SoCalculator();

protected:
  ~SoCalculator() override;

  void evaluate() override;
  void inputChanged(SoField * which) override;

private:
  SoCalculator(const SoCalculator &) = delete;
  SoCalculator & operator=(const SoCalculator &) = delete;

  // Compiles the expression when its text differs from the one compiled last.
  void updateProgram();
  // The longest input: the number of values each output gets.
  int getNumIndices() const;
  SoEngineOutput & scalarOutput(int index);
  SoEngineOutput & vectorOutput(int index);

  SoCalculatorP * pimpl;
};

#endif
