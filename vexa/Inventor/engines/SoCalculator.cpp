/*
 * Runs a compiled expression over scalar inputs a to h and vector inputs A to H. The expression is
 * compiled when it changes, from inputChanged() or at the latest when evaluate() starts.
 * evaluate() then runs the program once per index up to the longest input, gathers the results in
 * local arrays and writes the outputs the program assigns. The private class holds the program and
 * tables of pointers to the inputs and outputs, so that the code can loop over them by number.
 */
#include <Inventor/engines/SoCalculator.h>

#include <Inventor/engines/SoCalculatorProgram.h>

#include <algorithm>
#include <vector>

namespace {

typedef SoCalculatorProgram Program;

// The program reads vectors as rows of three floats, which is what an
// SbVec3f holds.
static_assert(sizeof(SbVec3f) == 3 * sizeof(float), "SbVec3f is three packed floats");

// The values every input holds during one evaluation, taken once so that
// the runs do not fetch them again for each index.
struct InputValues {
  // These point into the input fields' own storage and are not copies, so they hold only while the
  // fields stay unchanged.
  const float * scalars[Program::NUM_INPUTS];
  int scalarNums[Program::NUM_INPUTS];
  const float (*vectors[Program::NUM_INPUTS])[3];
  int vectorNums[Program::NUM_INPUTS];

  // The inputs' values at index: the last value repeats, empty inputs read 0.
  void pick(int index, float scalarIn[], float vectorIn[][3]) const
  {
    for (int k = 0; k < Program::NUM_INPUTS; ++k) {
      // With {1, 2} in one input and {5} in another, index 0 picks 1 and 5, and index 3 picks 2
      // and 5.
      scalarIn[k] = Program::pickScalar(scalars[k], scalarNums[k], index);
      Program::pickVector(vectors[k], vectorNums[k], index, vectorIn[k]);
    }
  }
};

} // namespace

class SoCalculatorP {
public:
  Program program;
  // The texts the program was compiled from; a fresh program is the valid,
  // empty one of no texts.
  std::vector<SbString> compiledTexts;

  // The four tables point at members of the owning SoCalculator, whose constructor fills them;
  // nothing here is owned.
  SoMFFloat * scalarInputs[Program::NUM_INPUTS];
  SoMFVec3f * vectorInputs[Program::NUM_INPUTS];
  SoEngineOutput * scalarOutputs[Program::NUM_OUTPUTS];
  SoEngineOutput * vectorOutputs[Program::NUM_OUTPUTS];

  SbBool isCompiledFrom(const SoMFString & expression) const;
  InputValues getInputValues() const;
};

SbBool
SoCalculatorP::isCompiledFrom(const SoMFString & expression) const
{
  const int count = expression.getNum();
  // Comparing the counts first also keeps the loop below within compiledTexts.
  if (static_cast<size_t>(count) != compiledTexts.size()) return FALSE;
  for (int i = 0; i < count; ++i)
    if (compiledTexts[static_cast<size_t>(i)] != expression[i]) return FALSE;
  return TRUE;
}

InputValues
SoCalculatorP::getInputValues() const
{
  InputValues values;
  for (int k = 0; k < Program::NUM_INPUTS; ++k) {
    values.scalarNums[k] = scalarInputs[k]->getNum();
    values.scalars[k] = scalarInputs[k]->getValues(0);
    values.vectorNums[k] = vectorInputs[k]->getNum();
    // Reads each SbVec3f as a row of three floats without copying, which the static_assert on its
    // size allows.
    values.vectors[k] = reinterpret_cast<const float(*)[3]>(vectorInputs[k]->getValues(0));
  }
  return values;
}

SO_ENGINE_SOURCE(SoCalculator)

void
SoCalculator::initClass()
{
  SO_ENGINE_INTERNAL_INIT_CLASS(SoCalculator, SoEngine, "Engine");
}

SoCalculator::SoCalculator() : pimpl(new SoCalculatorP)
{
  SO_ENGINE_INTERNAL_CONSTRUCTOR(SoCalculator);

  SO_ENGINE_ADD_INPUT(a, (0.0f));
  SO_ENGINE_ADD_INPUT(b, (0.0f));
  SO_ENGINE_ADD_INPUT(c, (0.0f));
  SO_ENGINE_ADD_INPUT(d, (0.0f));
  SO_ENGINE_ADD_INPUT(e, (0.0f));
  SO_ENGINE_ADD_INPUT(f, (0.0f));
  SO_ENGINE_ADD_INPUT(g, (0.0f));
  SO_ENGINE_ADD_INPUT(h, (0.0f));
  SO_ENGINE_ADD_INPUT(A, (SbVec3f(0.0f, 0.0f, 0.0f)));
  SO_ENGINE_ADD_INPUT(B, (SbVec3f(0.0f, 0.0f, 0.0f)));
  SO_ENGINE_ADD_INPUT(C, (SbVec3f(0.0f, 0.0f, 0.0f)));
  SO_ENGINE_ADD_INPUT(D, (SbVec3f(0.0f, 0.0f, 0.0f)));
  SO_ENGINE_ADD_INPUT(E, (SbVec3f(0.0f, 0.0f, 0.0f)));
  SO_ENGINE_ADD_INPUT(F, (SbVec3f(0.0f, 0.0f, 0.0f)));
  SO_ENGINE_ADD_INPUT(G, (SbVec3f(0.0f, 0.0f, 0.0f)));
  SO_ENGINE_ADD_INPUT(H, (SbVec3f(0.0f, 0.0f, 0.0f)));
  SO_ENGINE_ADD_INPUT(expression, (""));

  SO_ENGINE_ADD_OUTPUT(oa, SoMFFloat);
  SO_ENGINE_ADD_OUTPUT(ob, SoMFFloat);
  SO_ENGINE_ADD_OUTPUT(oc, SoMFFloat);
  SO_ENGINE_ADD_OUTPUT(od, SoMFFloat);
  SO_ENGINE_ADD_OUTPUT(oA, SoMFVec3f);
  SO_ENGINE_ADD_OUTPUT(oB, SoMFVec3f);
  SO_ENGINE_ADD_OUTPUT(oC, SoMFVec3f);
  SO_ENGINE_ADD_OUTPUT(oD, SoMFVec3f);

  // The order in these lists fixes each field's number, so a is 0 and h is 7. It must agree with
  // the numbering the program uses, or values would reach the wrong names. Each list also needs at
  // least as many entries as copy_n() takes.
  SoMFFloat * const scalarInputs[] = {&a, &b, &c, &d, &e, &f, &g, &h};
  std::copy_n(scalarInputs, Program::NUM_INPUTS, pimpl->scalarInputs);
  SoMFVec3f * const vectorInputs[] = {&A, &B, &C, &D, &E, &F, &G, &H};
  std::copy_n(vectorInputs, Program::NUM_INPUTS, pimpl->vectorInputs);
  SoEngineOutput * const scalarOutputs[] = {&oa, &ob, &oc, &od};
  std::copy_n(scalarOutputs, Program::NUM_OUTPUTS, pimpl->scalarOutputs);
  SoEngineOutput * const vectorOutputs[] = {&oA, &oB, &oC, &oD};
  std::copy_n(vectorOutputs, Program::NUM_OUTPUTS, pimpl->vectorOutputs);
}

SoCalculator::~SoCalculator()
{
  delete pimpl;
}

SoEngineOutput &
SoCalculator::scalarOutput(int index)
{
  // index must lie within 0 to NUM_OUTPUTS - 1; 0 gives oa and 3 gives od.
  return *pimpl->scalarOutputs[index];
}

SoEngineOutput &
SoCalculator::vectorOutput(int index)
{
  return *pimpl->vectorOutputs[index];
}

void
SoCalculator::inputChanged(SoField * which)
{
  // Compiling here rather than at the next read reports a bad expression
  // when it is set, even when no slave ever reads.
  if (which == &expression) updateProgram();
}

void
SoCalculator::updateProgram()
{
  if (pimpl->isCompiledFrom(expression)) return;
  const int count = expression.getNum();
  const SbString * texts = expression.getValues(0);
  // The texts are recorded whether or not they compile, so a bad expression is not compiled again
  // at each evaluation.
  pimpl->compiledTexts.assign(texts, texts + count);
  pimpl->program.compile(texts, count);
}

int
SoCalculator::getNumIndices() const
{
  // Inputs count even if the expression does not use them: three values in a and one in each other
  // input give 3. The result is 0 only when all inputs are empty.
  int longest = 0;
  for (const SoMFFloat * input : pimpl->scalarInputs) longest = std::max(longest, input->getNum());
  for (const SoMFVec3f * input : pimpl->vectorInputs) longest = std::max(longest, input->getNum());
  return longest;
}

void
SoCalculator::evaluate()
{
  // The expression may have changed while notification was off, when
  // inputChanged() did not hear of it.
  updateProgram();
  Program & program = pimpl->program;
  // Returning before any output is written leaves connected fields with the values they had.
  if (!program.isValid()) return;

  const int count = getNumIndices();
  // Ordered by output and then by index, so that each output's results lie in one contiguous array
  // for setValues().
  std::vector<float> scalarResults[Program::NUM_OUTPUTS];
  std::vector<SbVec3f> vectorResults[Program::NUM_OUTPUTS];
  for (int o = 0; o < Program::NUM_OUTPUTS; ++o) {
    scalarResults[o].resize(static_cast<size_t>(count));
    vectorResults[o].resize(static_cast<size_t>(count));
  }

  const InputValues inputs = pimpl->getInputValues();
  float scalarIn[Program::NUM_INPUTS];
  float vectorIn[Program::NUM_INPUTS][3];
  float scalarOut[Program::NUM_OUTPUTS];
  float vectorOut[Program::NUM_OUTPUTS][3];
  for (int i = 0; i < count; ++i) {
    inputs.pick(i, scalarIn, vectorIn);
    program.run(scalarIn, vectorIn, scalarOut, vectorOut);
    const size_t index = static_cast<size_t>(i);
    for (int o = 0; o < Program::NUM_OUTPUTS; ++o) {
      scalarResults[o][index] = scalarOut[o];
      vectorResults[o][index].setValue(vectorOut[o]);
    }
  }

  for (int o = 0; o < Program::NUM_OUTPUTS; ++o) {
    // The runs fill a slot for every output, but those the expression does not assign are left
    // untouched here.
    if (program.assignsScalarOutput(o)) {
      const float * values = scalarResults[o].data();
      // setValues() can lengthen a field but does not shorten it, so the size is set first. Going
      // from five values to two would otherwise leave three old ones at the end. A count of 0
      // empties the field.
      SO_ENGINE_OUTPUT(scalarOutput(o), SoMFFloat, setNum(count));
      SO_ENGINE_OUTPUT(scalarOutput(o), SoMFFloat, setValues(0, count, values));
    }
    if (program.assignsVectorOutput(o)) {
      const SbVec3f * values = vectorResults[o].data();
      SO_ENGINE_OUTPUT(vectorOutput(o), SoMFVec3f, setNum(count));
      SO_ENGINE_OUTPUT(vectorOutput(o), SoMFVec3f, setValues(0, count, values));
    }
  }
}
