#include <Inventor/engines/SoCalculator.h>

#include <Inventor/engines/SoCalculatorProgram.h>

#include <algorithm>
#include <vector>

namespace {

typedef SoCalculatorProgram Program;

} // namespace

class SoCalculatorP {
public:
  Program program;
  // The texts the program was compiled from; a fresh program is the valid,
  // empty one of no texts.
  std::vector<SbString> compiledTexts;

  SoMFFloat * scalarInputs[Program::NUM_INPUTS];
  SoEngineOutput * scalarOutputs[Program::NUM_OUTPUTS];

  SbBool isCompiledFrom(const SoMFString & expression) const;
};

SbBool
SoCalculatorP::isCompiledFrom(const SoMFString & expression) const
{
  const int count = expression.getNum();
  if (static_cast<size_t>(count) != compiledTexts.size()) return FALSE;
  for (int i = 0; i < count; ++i)
    if (compiledTexts[static_cast<size_t>(i)] != expression[i]) return FALSE;
  return TRUE;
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
  SO_ENGINE_ADD_INPUT(expression, (""));

  SO_ENGINE_ADD_OUTPUT(oa, SoMFFloat);
  SO_ENGINE_ADD_OUTPUT(ob, SoMFFloat);
  SO_ENGINE_ADD_OUTPUT(oc, SoMFFloat);
  SO_ENGINE_ADD_OUTPUT(od, SoMFFloat);

  SoMFFloat * const scalarInputs[] = {&a, &b, &c, &d, &e, &f, &g, &h};
  std::copy_n(scalarInputs, Program::NUM_INPUTS, pimpl->scalarInputs);
  SoEngineOutput * const scalarOutputs[] = {&oa, &ob, &oc, &od};
  std::copy_n(scalarOutputs, Program::NUM_OUTPUTS, pimpl->scalarOutputs);
}

SoCalculator::~SoCalculator()
{
  delete pimpl;
}

SoEngineOutput &
SoCalculator::scalarOutput(int index)
{
  return *pimpl->scalarOutputs[index];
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
  pimpl->compiledTexts.assign(texts, texts + count);
  pimpl->program.compile(texts, count);
}

int
SoCalculator::getNumIndices() const
{
  int longest = 0;
  for (const SoMFFloat * input : pimpl->scalarInputs) longest = std::max(longest, input->getNum());
  return longest;
}

void
SoCalculator::evaluate()
{
  // The expression may have changed while notification was off, when
  // inputChanged() did not hear of it.
  updateProgram();
  Program & program = pimpl->program;
  if (!program.isValid()) return;

  const int count = getNumIndices();
  std::vector<float> scalarResults[Program::NUM_OUTPUTS];
  for (std::vector<float> & results : scalarResults) results.resize(static_cast<size_t>(count));

  const float * scalarValues[Program::NUM_INPUTS];
  int scalarNums[Program::NUM_INPUTS];
  for (int k = 0; k < Program::NUM_INPUTS; ++k) {
    scalarNums[k] = pimpl->scalarInputs[k]->getNum();
    scalarValues[k] = pimpl->scalarInputs[k]->getValues(0);
  }

  float scalarIn[Program::NUM_INPUTS];
  float scalarOut[Program::NUM_OUTPUTS];
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < Program::NUM_INPUTS; ++k)
      scalarIn[k] = Program::pickScalar(scalarValues[k], scalarNums[k], i);
    program.run(scalarIn, nullptr, scalarOut, nullptr);
    for (int o = 0; o < Program::NUM_OUTPUTS; ++o) scalarResults[o][static_cast<size_t>(i)] = scalarOut[o];
  }

  for (int o = 0; o < Program::NUM_OUTPUTS; ++o) {
    if (!program.assignsScalarOutput(o)) continue;
    const float * values = scalarResults[o].data();
    SO_ENGINE_OUTPUT(scalarOutput(o), SoMFFloat, setNum(count));
    SO_ENGINE_OUTPUT(scalarOutput(o), SoMFFloat, setValues(0, count, values));
  }
}
