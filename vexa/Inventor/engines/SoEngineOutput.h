#ifndef VEXA_SOENGINEOUTPUT_H
#define VEXA_SOENGINEOUTPUT_H

#include <Inventor/SoFieldList.h>
#include <Inventor/SoType.h>

class SoEngine;
class SoField;
class SoNotList;

// An output of an engine: the list of fields it writes when the engine
// evaluates. Each connected field keeps the engine alive.
class VEXA_DLL_API SoEngineOutput {
public:
  SoEngineOutput();
  virtual ~SoEngineOutput();

  // The type of the fields the output writes.
  SoType getConnectionType() const;
  int getForwardConnections(SoFieldList & list) const;

  // A disabled output writes nothing; enabling it again makes its slaves
  // fetch a fresh value.
  void enable(const SbBool flag);
  SbBool isEnabled() const { return enabled; }

  SoEngine * getContainer() const { return container; }
  void setContainer(SoEngine * engine) { container = engine; }

  int getNumConnections() const { return connections.getLength(); }
  // The field written by connection index, of the output's type; NULL when
  // index is out of range.
  SoField * operator[](int index) const;
  // The field connection index is to be written now, or NULL: a read-only
  // field, or one whose fetch led back to itself through the engine (a
  // connection loop), which keeps its value so that the loop settles on one.
  SoField * getSlaveToWrite(int index) const;

  // Called by SoField::connectFrom and disconnect.
  void addConnection(SoField * field);
  void removeConnection(SoField * field);

  // Around an evaluation the slaves fetch: their writes do not notify.
  void prepareToWrite() const;
  void doneWriting() const;
  // Marks the connected fields as needing the engine's fresh value and
  // tells them; list ends with the engine's record.
  void notifySlaves(SoNotList * list) const;

private:
  SoEngineOutput(const SoEngineOutput &) = delete;
  SoEngineOutput & operator=(const SoEngineOutput &) = delete;

  SoFieldList connections;
  SoEngine * container;
  SbBool enabled;
};

#endif
