/*
 * Carries input changes through an engine to its slaves and computes the outputs only once a slave
 * is read. notify() sets needsEvaluation, then tells the slaves and the engine's auditors;
 * evaluateWrapper() later clears it and runs evaluate() with the slaves held quiet. The evaluating
 * flag keeps an engine from entering its own evaluation again, and flags on the fields cut
 * connection loops. Copying follows the inputs backwards to decide whether an engine is duplicated
 * or shared.
 */
#include <Inventor/engines/SoEngine.h>

#include <Inventor/SoEngineOutputList.h>
#include <Inventor/engines/SoCalculator.h>
#include <Inventor/engines/SoEngineOutput.h>
#include <Inventor/engines/SoEngineOutputData.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/misc/SoNotList.h>
#include <vx/atexit.h>

#include <algorithm>
#include <vector>

SoType SoEngine::classTypeId;
SoFieldData * SoEngine::inputData = nullptr;
SoEngineOutputData * SoEngine::outputData = nullptr;

void
SoEngine::initClass()
{
  if (!classTypeId.isBad()) return;
  SoFieldContainer::initClass();
  classTypeId = SoType::createType(SoFieldContainer::getClassTypeId(), "Engine");
  inputData = new SoFieldData;
  outputData = new SoEngineOutputData;
  vx_vexa_atexit_static_internal(&SoEngine::cleanClass);
}

void
SoEngine::initClasses()
{
  // The one list of engine classes: parents before children.
  SoEngine::initClass();
  SoCalculator::initClass();
}

void
SoEngine::cleanClass()
{
  delete inputData;
  inputData = nullptr;
  delete outputData;
  outputData = nullptr;
  classTypeId = SoType::badType();
}

SoType
SoEngine::getClassTypeId()
{
  return classTypeId;
}

// Gives the address of the pointer, not the catalog, so a derived class that stored it at
// registration sees null once cleanClass() has run.
const SoFieldData **
SoEngine::getInputDataPtr()
{
  return const_cast<const SoFieldData **>(&inputData);
}

const SoEngineOutputData **
SoEngine::getOutputDataPtr()
{
  return const_cast<const SoEngineOutputData **>(&outputData);
}

SoEngine::SoEngine() : needsEvaluation(TRUE), evaluating(FALSE) {}

SoEngine::~SoEngine() = default;

int
SoEngine::getOutputs(SoEngineOutputList & list) const
{
  const SoEngineOutputData * data = getOutputData();
  if (!data) return 0;
  for (int i = 0; i < data->getNumOutputs(); ++i) list.append(data->getOutput(this, i));
  return data->getNumOutputs();
}

SoEngineOutput *
SoEngine::getOutput(const SbName & outputName) const
{
  const SoEngineOutputData * data = getOutputData();
  return data ? data->getOutput(this, data->getIndex(outputName)) : nullptr;
}

SbBool
SoEngine::getOutputName(const SoEngineOutput * output, SbName & outputName) const
{
  const SoEngineOutputData * data = getOutputData();
  const int index = data ? data->getIndex(this, output) : -1;
  if (index < 0) return FALSE;
  outputName = data->getOutputName(index);
  return TRUE;
}

SoEngine *
SoEngine::getByName(const SbName & name)
{
  return static_cast<SoEngine *>(SoBase::getNamedBase(name, getClassTypeId()));
}

// -- copying ---------------------------------------------------------------

SoEngine *
SoEngine::copy() const
{
  initCopyDict();
  SoEngine * result = static_cast<SoEngine *>(findCopy(this, TRUE));
  // The reference keeps the copy alive while copyDone() ends the copying; unrefNoDelete() then
  // takes the count from 1 back to 0 without deleting it.
  if (result) result->ref();
  copyDone();
  if (result) result->unrefNoDelete();
  return result;
}

SoFieldContainer *
SoEngine::copyThroughConnection() const
{
  SoFieldContainer * copy = checkCopy(this);
  if (copy) return copy;
  if (!shouldCopy()) return const_cast<SoEngine *>(this);
  return findCopy(this, TRUE);
}

SbBool
SoEngine::shouldCopy() const
{
  // Engines may feed each other in a ring: one met again while asked
  // about leads nowhere new.
  static std::vector<const SoEngine *> asking;
  // FALSE answers for this path alone. With engines X and Y feeding each other, Y hears FALSE from
  // X, yet X still becomes TRUE when another of its inputs leads from the copy.
  if (std::find(asking.begin(), asking.end(), this) != asking.end()) return FALSE;
  asking.push_back(this);
  SbBool copy = FALSE;
  const SoFieldData * inputs = getFieldData();
  for (int i = 0; !copy && inputs && i < inputs->getNumFields(); ++i) {
    const SoField * input = inputs->getField(this, i);
    SoField * field = nullptr;
    SoEngineOutput * output = nullptr;
    if (input->getConnectedField(field) && field && field->getContainer())
      copy = checkCopy(field->getContainer()) != nullptr;
    if (!copy && input->getConnectedEngine(output) && output && output->getContainer())
      copy = checkCopy(output->getContainer()) != nullptr || output->getContainer()->shouldCopy();
  }
  // Each path after the push must reach this pop, or later copies would take the engine as still
  // being asked.
  asking.pop_back();
  return copy;
}

void
SoEngine::inputChanged(SoField *)
{
}

void
SoEngine::notify(SoNotList * list)
{
  uint32_t previous;
  if (!enterNotification(list, previous)) return;
  if (isNotifyEnabled()) {
    SoField * which = list->getLastField();
    const SoFieldData * inputs = getFieldData();
    if (which && inputs && inputs->getIndex(this, which) >= 0) inputChanged(which);
    // Set before the slaves are told: one that reads at once calls evaluateWrapper(), which
    // returns without evaluating while the flag is clear.
    needsEvaluation = TRUE;

    // Copied before the engine's record is appended, because the auditors get the list without
    // that record and the slaves get it with the record last.
    SoNotList toAuditors(*list);
    SoNotRec rec(this);
    rec.setType(SoNotRec::ENGINE);
    list->append(&rec);
    const SoEngineOutputData * outputs = getOutputData();
    for (int i = 0; outputs && i < outputs->getNumOutputs(); ++i) {
      const SoEngineOutput * output = outputs->getOutput(this, i);
      if (output->isEnabled()) output->notifySlaves(list);
    }
    passNotification(&toAuditors);
  }
  leaveNotification(previous);
}

// TRUE when an input's own fetch is under way: its masters led to this
// engine, which closes a connection loop.
SbBool
SoEngine::isFetchedByAnInput() const
{
  const SoFieldData * inputs = getFieldData();
  for (int i = 0; inputs && i < inputs->getNumFields(); ++i)
    if (inputs->getField(this, i)->flags.evaluating) return TRUE;
  return FALSE;
}

// The slaves whose fetch led here keep their values, so the loop settles.
void
SoEngine::cutLoopAt(const SoEngineOutput * output)
{
  for (int i = 0; i < output->getNumConnections(); ++i) {
    SoField * slave = (*output)[i];
    if (slave->flags.evaluating) slave->flags.loopCut = TRUE;
  }
}

void
SoEngine::evaluateWrapper()
{
  if (!needsEvaluation || evaluating) return;
  // Cleared before evaluate(), so an input change arriving during the evaluation sets it again and
  // the next read evaluates once more.
  needsEvaluation = FALSE;
  evaluating = TRUE;
  const SoEngineOutputData * outputs = getOutputData();
  const int count = outputs ? outputs->getNumOutputs() : 0;
  // Say input a is connected from field x, which an output writes. Reading a fetches x, x leads
  // here while a is still evaluating, so x is marked loopCut and keeps its value.
  const SbBool loop = isFetchedByAnInput();
  for (int i = 0; i < count; ++i) {
    const SoEngineOutput * output = outputs->getOutput(this, i);
    output->prepareToWrite();
    if (loop) cutLoopAt(output);
  }
  evaluate();
  for (int i = 0; i < count; ++i) outputs->getOutput(this, i)->doneWriting();
  evaluating = FALSE;
}
