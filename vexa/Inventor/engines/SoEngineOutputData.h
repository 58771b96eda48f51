#ifndef VEXA_SOENGINEOUTPUTDATA_H
#define VEXA_SOENGINEOUTPUTDATA_H

#include <Inventor/SbName.h>
#include <Inventor/SoType.h>

#include <vector>

class SoEngine;
class SoEngineOutput;

// The catalog of an engine class's outputs: names, types, and where each
// output sits relative to its engine.
class VEXA_DLL_API SoEngineOutputData {
public:
  SoEngineOutputData() = default;
  SoEngineOutputData(const SoEngineOutputData & other) = default;
  // A copy of other, or an empty catalog for NULL.
  explicit SoEngineOutputData(const SoEngineOutputData * other);
  SoEngineOutputData & operator=(const SoEngineOutputData & other) = default;
  ~SoEngineOutputData() = default;

  // A name already present keeps its first entry.
  void addOutput(const SoEngine * base, const char * name, const SoEngineOutput * output, SoType type);

  int getNumOutputs() const { return static_cast<int>(outputs.size()); }
  // The empty name when index is out of range.
  const SbName & getOutputName(int index) const;
  // NULL when index is out of range.
  SoEngineOutput * getOutput(const SoEngine * engine, int index) const;
  // -1 when the output is not in the catalog.
  int getIndex(const SoEngine * engine, const SoEngineOutput * output) const;
  int getIndex(const SbName & name) const;
  // The type of the fields the output writes; bad when out of range.
  const SoType & getType(int index) const;

private:
  struct Entry {
    SbName name;
    uintptr_t offset;
    SoType type;
  };
  std::vector<Entry> outputs;
};

#endif
