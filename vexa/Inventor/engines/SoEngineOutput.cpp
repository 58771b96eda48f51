/*
 * Links an output to the fields it writes and ties the engine's lifetime to those links: each
 * entry in connections holds one reference on the container. The container must therefore be set
 * before the first connection, or adding takes no reference while removing gives one back. Changes
 * go out through notifySlaves(); during an evaluation the slaves are quiet between
 * prepareToWrite() and doneWriting().
 */
#include <Inventor/engines/SoEngineOutput.h>

#include <Inventor/engines/SoEngine.h>
#include <Inventor/engines/SoEngineOutputData.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/misc/SoNotList.h>

SoEngineOutput::SoEngineOutput() : container(nullptr), enabled(TRUE) {}

SoEngineOutput::~SoEngineOutput()
{
  // The engine is going away: nothing is released, the slaves keep the
  // values they show.
  container = nullptr;
  // The entry is removed before its field is told, so a removeConnection() for it from there finds
  // nothing and returns. The null container keeps other removals from releasing an engine under
  // destruction.
  while (connections.getLength() > 0) {
    const int last = connections.getLength() - 1;
    SoField * field = connections[last];
    connections.remove(last);
    field->engineOutputDying(this);
  }
}

SoType
SoEngineOutput::getConnectionType() const
{
  if (!container) return SoType::badType();
  const SoEngineOutputData * data = container->getOutputData();
  if (!data) return SoType::badType();
  return data->getType(data->getIndex(container, this));
}

int
SoEngineOutput::getForwardConnections(SoFieldList & list) const
{
  for (int i = 0; i < connections.getLength(); ++i) list.append(connections[i]);
  return connections.getLength();
}

void
SoEngineOutput::enable(const SbBool flag)
{
  const SbBool wasEnabled = enabled;
  enabled = flag ? TRUE : FALSE;
  if (!enabled || wasEnabled || !container) return;
  // An evaluation made while the output was disabled cleared this flag without writing these
  // slaves, so it is set again before they are told.
  container->needsEvaluation = TRUE;
  SoNotList list;
  SoNotRec rec(container);
  rec.setType(SoNotRec::ENGINE);
  list.append(&rec);
  notifySlaves(&list);
}

SoField *
SoEngineOutput::operator[](int index) const
{
  if (index < 0 || index >= connections.getLength()) {
    SoDebugError::post("SoEngineOutput::operator[]", "index %d out of range (0..%d)", index,
                       connections.getLength() - 1);
    return nullptr;
  }
  return connections[index];
}

SoField *
SoEngineOutput::getSlaveToWrite(int index) const
{
  SoField * field = (*this)[index];
  // The loopCut mark counts only while the slave's own fetch is under way; an index out of range
  // also ends here as NULL.
  if (!field || field->isReadOnly() || (field->flags.evaluating && field->flags.loopCut)) return nullptr;
  return field;
}

void
SoEngineOutput::addConnection(SoField * field)
{
  connections.append(field);
  if (!container) return;
  container->ref();
  // A new slave must get a value: the next fetch evaluates again.
  container->needsEvaluation = TRUE;
}

void
SoEngineOutput::removeConnection(SoField * field)
{
  const int index = connections.find(field);
  if (index < 0) return;
  connections.remove(index);
  // This may drop the last reference and destroy the engine along with this output, so no member
  // may be touched afterwards.
  if (container) container->unref();
}

void
SoEngineOutput::prepareToWrite() const
{
  for (int i = 0; i < connections.getLength(); ++i) connections[i]->flags.quiet = TRUE;
}

void
SoEngineOutput::doneWriting() const
{
  for (int i = 0; i < connections.getLength(); ++i) connections[i]->flags.quiet = FALSE;
}

void
SoEngineOutput::notifySlaves(SoNotList * list) const
{
  // A slave may disconnect while it is told; each one still connected is
  // told on its own copy of the list.
  const SoFieldList slaves(connections);
  for (int i = 0; i < slaves.getLength(); ++i) {
    if (connections.find(slaves[i]) < 0) continue;
    SoNotList branch(*list);
    slaves[i]->notify(&branch);
  }
}
