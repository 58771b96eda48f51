#ifndef VEXA_SOENGINE_H
#define VEXA_SOENGINE_H

#include <Inventor/fields/SoFieldContainer.h>

class SoEngineOutput;
class SoEngineOutputData;
class SoEngineOutputList;

// The base of engines: field containers whose inputs are fields and whose
// outputs write connected fields. An engine lives while it is referenced or
// connected to a slave. It evaluates lazily: an input change marks the
// slaves and tells their containers; the first slave read afterwards makes
// the engine evaluate, once for all its slaves.
class VEXA_DLL_API SoEngine : public SoFieldContainer {
  typedef SoFieldContainer inherited;

public:
  static void initClass();
  // Registers every engine class.
  static void initClasses();
  static SoType getClassTypeId();

  // Appends the outputs; returns how many.
  virtual int getOutputs(SoEngineOutputList & list) const;
  // NULL when there is no output of that name.
  SoEngineOutput * getOutput(const SbName & outputName) const;
  SbBool getOutputName(const SoEngineOutput * output, SbName & outputName) const;
  virtual const SoEngineOutputData * getOutputData() const = 0;

  // The last engine given the name.
  static SoEngine * getByName(const SbName & name);

  // A new engine of the same type with the same input values, its inputs
  // connected to the same masters; its outputs feed nothing yet.
  // Unreferenced.
  SoEngine * copy() const;
  // In a copy with connections, an engine whose inputs lead (directly or
  // through other engines) from what the copy holds is copied once, and the
  // copies connect to its copy; any other engine stays shared.
  SoFieldContainer * copyThroughConnection() const override;

  // SoEngine's own input and output catalogs (empty), the parents' catalogs
  // of the engine classes deriving directly from it.
  static const SoFieldData ** getInputDataPtr();
  static const SoEngineOutputData ** getOutputDataPtr();

  void notify(SoNotList * list) override;
  // Evaluates when an input changed since the last evaluation; writes to
  // the slaves then do not notify. Slaves call it when they are read.
  void evaluateWrapper();

protected:
  SoEngine();
  ~SoEngine() override;

  // Computes the outputs from the inputs with SO_ENGINE_OUTPUT.
  virtual void evaluate() = 0;
  // Called for every input change that notifies, before the slaves hear.
  virtual void inputChanged(SoField * which);

private:
  friend class SoEngineOutput;

  static void cleanClass();
  // TRUE when an input leads from a container the running copy holds.
  SbBool shouldCopy() const;
  SbBool isFetchedByAnInput() const;
  static void cutLoopAt(const SoEngineOutput * output);

  static SoType classTypeId;
  static SoFieldData * inputData;
  static SoEngineOutputData * outputData;

  SbBool needsEvaluation;
  SbBool evaluating;
};

#endif
