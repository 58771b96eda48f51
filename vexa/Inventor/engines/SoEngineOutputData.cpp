/*
 * Describes the outputs of an engine class once for all its instances, by storing each output's
 * distance from the engine's SoEngine address. An output at 1120 in an engine at 1000 is stored as
 * 120, so for an engine at 5000 getOutput() gives 5120. A derived class starts from a copy of its
 * parent's entries, whose indices and offsets stay valid, and appends its own.
 */
#include <Inventor/engines/SoEngineOutputData.h>

#include <Inventor/engines/SoEngine.h>
#include <Inventor/engines/SoEngineOutput.h>

namespace {

uintptr_t
offsetOf(const SoEngine * base, const SoEngineOutput * output)
{
  return reinterpret_cast<uintptr_t>(output) - reinterpret_cast<uintptr_t>(base);
}

// Has static lifetime because getType() returns a reference to it for an index out of range.
const SoType noType;

} // namespace

SoEngineOutputData::SoEngineOutputData(const SoEngineOutputData * other)
{
  if (other) *this = *other;
}

void
SoEngineOutputData::addOutput(const SoEngine * base, const char * name, const SoEngineOutput * output,
                              SoType type)
{
  const SbName outputName(name);
  // Constructors add their outputs for each new instance; once the first has filled the catalog,
  // this test makes the repeats harmless.
  if (getIndex(outputName) >= 0) return;
  outputs.push_back(Entry{outputName, offsetOf(base, output), type});
}

const SbName &
SoEngineOutputData::getOutputName(int index) const
{
  if (index < 0 || index >= getNumOutputs()) return SbName::empty();
  return outputs[static_cast<size_t>(index)].name;
}

SoEngineOutput *
SoEngineOutputData::getOutput(const SoEngine * engine, int index) const
{
  if (!engine || index < 0 || index >= getNumOutputs()) return nullptr;
  return reinterpret_cast<SoEngineOutput *>(reinterpret_cast<uintptr_t>(engine) +
                                            outputs[static_cast<size_t>(index)].offset);
}

int
SoEngineOutputData::getIndex(const SoEngine * engine, const SoEngineOutput * output) const
{
  const uintptr_t offset = offsetOf(engine, output);
  for (size_t i = 0; i < outputs.size(); ++i)
    if (outputs[i].offset == offset) return static_cast<int>(i);
  return -1;
}

int
SoEngineOutputData::getIndex(const SbName & name) const
{
  for (size_t i = 0; i < outputs.size(); ++i)
    if (outputs[i].name == name) return static_cast<int>(i);
  return -1;
}

const SoType &
SoEngineOutputData::getType(int index) const
{
  if (index < 0 || index >= getNumOutputs()) return noType;
  return outputs[static_cast<size_t>(index)].type;
}
