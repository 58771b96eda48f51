/*
 * Keeps a field's value current across connections from other fields and engine outputs, and reads
 * and writes it as text. A change travels forward as a notification that marks slaves dirty; the
 * value itself is pulled later, backward, by evaluateConnection. Both directions work on the
 * master list in SoFieldP, which exists only once a field is connected or audited, so pimpl has to
 * be tested for null. A link is recorded at both ends, in the slave's masters and in the master's
 * auditors or the output's connections, and the two have to be dropped together.
 */
#include <Inventor/fields/SoField.h>

#include <Inventor/SoFieldList.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/engines/SoEngine.h>
#include <Inventor/engines/SoEngineOutput.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoFieldContainer.h>
#include <Inventor/fields/SoFieldConversion.h>
#include <Inventor/fields/SoMFBitMask.h>
#include <Inventor/fields/SoMFBool.h>
#include <Inventor/fields/SoMFColor.h>
#include <Inventor/fields/SoMFEnum.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoMFMatrix.h>
#include <Inventor/fields/SoMFName.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoMFPlane.h>
#include <Inventor/fields/SoMFRotation.h>
#include <Inventor/fields/SoMFShort.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoMFTime.h>
#include <Inventor/fields/SoMFUInt32.h>
#include <Inventor/fields/SoMFUShort.h>
#include <Inventor/fields/SoMFVec2f.h>
#include <Inventor/fields/SoMFVec3d.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoMFVec4f.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSFBitMask.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFImage.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/fields/SoSFMatrix.h>
#include <Inventor/fields/SoSFName.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/fields/SoSFPath.h>
#include <Inventor/fields/SoSFPlane.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoSFShort.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/fields/SoSFTrigger.h>
#include <Inventor/fields/SoSFUInt32.h>
#include <Inventor/fields/SoSFUShort.h>
#include <Inventor/fields/SoSFVec2f.h>
#include <Inventor/fields/SoSFVec2s.h>
#include <Inventor/fields/SoSFVec3d.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/fields/SoSFVec4f.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/misc/SoAuditorList.h>
#include <Inventor/misc/SoNotList.h>
#include <vx/atexit.h>

#include <cstdlib>
#include <cstring>
#include <vector>

SoType SoField::classTypeId;

namespace {

// Shared by all fields. While these are null, read fails on a connection and write leaves
// connections out.
SoField::ConnectionReader * connectionReader = nullptr;
SoField::ConnectionWriter * connectionWriter = nullptr;

void
cleanFieldClass()
{
  // Registered by SoField::initClass; the type id is reset here so that a
  // later SoDB::init() starts over.
  SoField::setConnectionIO(nullptr, nullptr);
}

} // namespace

// What a field keeps only once it is connected or audited.
class SoFieldP {
public:
  // Three shapes occur. A field master has field set and output null, with convert set when the
  // types differ. An engine output of the slave's own type has output alone. A converted engine
  // connection has all three, and its field is a carrier that belongs to this entry. So output,
  // not field, tells whether an engine is the source.
  struct Master {
    // The master field, or for a converted engine connection the carrier:
    // a field of the output's type, connected to the output, that this
    // field converts from.
    SoField * field;
    SoEngineOutput * output;
    SoFieldConvertFunc * convert;
  };

  std::vector<Master> masters;
  // The master whose value the field shows: the one that changed last.
  int active = -1;
  // Those told of a change in this field; slaves are listed with the type FIELD.
  SoAuditorList auditors;

  // Entries with an output are passed over, so a carrier is not found here; code that looks for
  // one compares the field pointers itself.
  int findField(const SoField * master) const
  {
    for (size_t i = 0; i < masters.size(); ++i)
      if (masters[i].field == master && !masters[i].output) return static_cast<int>(i);
    return -1;
  }
  int findOutput(const SoEngineOutput * output) const
  {
    for (size_t i = 0; i < masters.size(); ++i)
      if (masters[i].output == output) return static_cast<int>(i);
    return -1;
  }

  // Takes the master off the list, then lets go of it (the release may
  // destroy an engine that edits connections).
  static void removeMaster(SoField * slave, int index);
  static void addMaster(SoField * slave, const Master & master, SbBool append);
};

// Drops one entry at both ends of the link. The index has to be valid, and the slave has to have
// its SoFieldP.
void
SoFieldP::removeMaster(SoField * slave, int index)
{
  SoFieldP * p = slave->pimpl;
  // Taken by value, since the erase below ends the list's own entry.
  const Master master = p->masters[static_cast<size_t>(index)];
  p->masters.erase(p->masters.begin() + index);
  // Keeps active on the same master when an earlier one goes: with four masters and active 2,
  // removing index 0 gives 1. When the active master itself goes, the last one left takes over, or
  // -1 stands for none.
  if (p->active >= static_cast<int>(p->masters.size()) || p->active == index)
    p->active = static_cast<int>(p->masters.size()) - 1;
  else if (p->active > index)
    --p->active;

  if (master.field) {
    if (master.field->pimpl) master.field->pimpl->auditors.remove(slave, SoNotRec::FIELD);
    // The slave is off the carrier's auditors by now, so the carrier's destructor does not come
    // back to it and only disconnects from the output.
    if (master.output) delete master.field;
  } else if (master.output) {
    master.output->removeConnection(slave);
  }
  slave->connectionStatusChanged(static_cast<int>(p->masters.size()));
}

// Without append all old masters go; with it only an earlier entry for the same source does, so a
// source is not listed twice and connecting it again moves it to the end. The caller has
// registered the slave with the new master beforehand. The loop runs backward because removeMaster
// erases by index.
void
SoFieldP::addMaster(SoField * slave, const Master & master, SbBool append)
{
  SoFieldP * p = slave->connectionData();
  // The new master is held before the old ones are let go, so that an
  // engine feeding both stays alive.
  for (int i = static_cast<int>(p->masters.size()) - 1; i >= 0; --i) {
    const Master & old = p->masters[static_cast<size_t>(i)];
    // A carrier differs from one connection to the next, so engine connections are compared by
    // output.
    const SbBool same = master.output ? old.output == master.output : (old.field == master.field && !old.output);
    if (same || !append) removeMaster(slave, i);
  }
  p->masters.push_back(master);
  // The newest connection is the one shown until another master notifies.
  p->active = static_cast<int>(p->masters.size()) - 1;
}

// -- classes ---------------------------------------------------------------

void
SoField::initClass()
{
  // Makes repeated calls harmless; the exit handler below resets the id, after which a new call
  // registers again.
  if (!classTypeId.isBad()) return;
  SoType::init();
  classTypeId = SoType::createType(SoType::badType(), "Field");
  vx_vexa_atexit_static_internal([] {
    cleanFieldClass();
    classTypeId = SoType::badType();
  });
}

void
SoField::initClasses()
{
  // The one list of field classes: parents before children.
  SoField::initClass();
  // These two are the parents of the single-value and multiple-value classes that follow.
  SoSField::initClass();
  SoMField::initClass();

  SoSFBool::initClass();
  SoSFColor::initClass();
  SoSFEnum::initClass();
  SoSFBitMask::initClass();
  SoSFFloat::initClass();
  SoSFImage::initClass();
  SoSFInt32::initClass();
  SoSFMatrix::initClass();
  SoSFName::initClass();
  SoSFPlane::initClass();
  SoSFRotation::initClass();
  SoSFShort::initClass();
  SoSFString::initClass();
  SoSFTime::initClass();
  SoSFTrigger::initClass();
  SoSFUInt32::initClass();
  SoSFUShort::initClass();
  SoSFVec2f::initClass();
  SoSFVec2s::initClass();
  SoSFVec3d::initClass();
  SoSFVec3f::initClass();
  SoSFVec4f::initClass();

  SoMFBool::initClass();
  SoMFColor::initClass();
  SoMFEnum::initClass();
  SoMFBitMask::initClass();
  SoMFFloat::initClass();
  SoMFInt32::initClass();
  SoMFMatrix::initClass();
  SoMFName::initClass();
  SoMFPlane::initClass();
  SoMFRotation::initClass();
  SoMFShort::initClass();
  SoMFString::initClass();
  SoMFTime::initClass();
  SoMFUInt32::initClass();
  SoMFUShort::initClass();
  SoMFVec2f::initClass();
  SoMFVec3d::initClass();
  SoMFVec3f::initClass();
  SoMFVec4f::initClass();

  SoSFNode::initClass();
  SoMFNode::initClass();
  SoSFPath::initClass();

  // Comes last, when the field types above have their ids.
  SoFieldConversion::initClass();
}

SoType
SoField::getClassTypeId()
{
  return classTypeId;
}

SbBool
SoField::isOfType(const SoType type) const
{
  return getTypeId().isDerivedFrom(type);
}

// -- life ------------------------------------------------------------------

SoField::SoField() : container(nullptr), pimpl(nullptr), notifyStamp(0)
{
  flags.ignored = FALSE;
  flags.isDefault = TRUE;
  flags.notifyEnabled = TRUE;
  flags.connectionEnabled = TRUE;
  flags.dirty = FALSE;
  flags.evaluating = FALSE;
  flags.loopCut = FALSE;
  flags.quiet = FALSE;
  flags.carrier = FALSE;
  flags.fieldType = NORMAL_FIELD;
}

SoField::~SoField()
{
  // The derived part of the object is already gone here, so slaves can still take the value only
  // if destroyConnections ran earlier. In that case pimpl is null and this call does nothing.
  destroyConnections();
}

// Ends both roles of the field, first as a master and then as a slave. The slaves fetch a last
// value from this field, and that fetch may in turn need this field's own masters, so those are
// released afterwards.
void
SoField::destroyConnections()
{
  if (!pimpl) return;
  SoAuditorList & auditors = pimpl->auditors;
  auditors.tellSensorsDying();
  for (int i = auditors.getLength() - 1; i >= 0; --i) {
    // Serving one slave can take more than one entry off the list, so the index is checked again.
    if (i >= auditors.getLength()) continue;
    void * auditor = auditors.getObject(i);
    if (auditors.getType(i) == SoNotRec::FIELD) {
      SoField * slave = static_cast<SoField *>(auditor);
      // The last chance to fetch a pending value, while this field is still among the slave's
      // masters.
      slave->evaluate();
      const int index = slave->pimpl ? slave->pimpl->findField(this) : -1;
      if (index >= 0) {
        SoFieldP::removeMaster(slave, index);
      } else if (slave->pimpl) {
        // A converted engine connection: this field is the carrier.
        for (size_t m = 0; m < slave->pimpl->masters.size(); ++m) {
          if (slave->pimpl->masters[m].field == this) {
            // With both pointers cleared, removeMaster neither deletes this carrier, which is
            // being destroyed already, nor goes to the output.
            slave->pimpl->masters[m].field = nullptr;
            slave->pimpl->masters[m].output = nullptr;
            SoFieldP::removeMaster(slave, static_cast<int>(m));
            break;
          }
        }
      }
      // Needed for the carrier, whose cleared entry gave removeMaster no way to reach this list.
      auditors.remove(slave, SoNotRec::FIELD);
    }
  }
  while (pimpl && !pimpl->masters.empty())
    SoFieldP::removeMaster(this, static_cast<int>(pimpl->masters.size()) - 1);
  delete pimpl;
  pimpl = nullptr;
}

SoFieldP *
SoField::connectionData()
{
  // Made on first need, so a field without connections or auditors carries no more than a null
  // pointer.
  if (!pimpl) pimpl = new SoFieldP;
  return pimpl;
}

// -- flags -----------------------------------------------------------------

void
SoField::setIgnored(SbBool ignore)
{
  flags.ignored = ignore ? TRUE : FALSE;
  valueChanged(FALSE);
}

SbBool
SoField::isIgnored() const
{
  return flags.ignored;
}

void
SoField::setDefault(SbBool defaultValue)
{
  flags.isDefault = defaultValue ? TRUE : FALSE;
}

SbBool
SoField::isDefault() const
{
  return flags.isDefault;
}

SbBool
SoField::isReadOnly() const
{
  return FALSE;
}

void
SoField::setFieldType(int type)
{
  // An unknown type is reported and the old one stays.
  if (type < NORMAL_FIELD || type > EXPOSED_FIELD) {
    SoDebugError::post("SoField::setFieldType", "unknown field type %d", type);
    return;
  }
  flags.fieldType = static_cast<unsigned int>(type);
}

int
SoField::getFieldType() const
{
  return static_cast<int>(flags.fieldType);
}

// Returns the former setting, so that a caller can put it back.
SbBool
SoField::enableNotify(const SbBool flag)
{
  const SbBool previous = flags.notifyEnabled;
  flags.notifyEnabled = flag ? TRUE : FALSE;
  return previous;
}

SbBool
SoField::isNotifyEnabled() const
{
  return flags.notifyEnabled;
}

// Silences valueChanged and touch for the life of the scope. The former flag is kept and restored,
// so an inner scope does not end the silence of an outer one.
SoField::QuietScope::QuietScope(const SoField * f) : field(const_cast<SoField *>(f)), wasQuiet(f->flags.quiet)
{
  field->flags.quiet = TRUE;
}

SoField::QuietScope::~QuietScope()
{
  field->flags.quiet = wasQuiet ? TRUE : FALSE;
}

// -- notification ----------------------------------------------------------

void
SoField::valueChanged(SbBool resetDefault)
{
  // A value that was just set replaces whatever was still to be fetched from a master.
  flags.dirty = FALSE;
  if (resetDefault) flags.isDefault = FALSE;
  if (flags.quiet) return;
  SoNotList list;
  notify(&list);
}

// Announces a change without claiming a new value: unlike valueChanged it leaves the dirty flag
// alone, which connectFrom needs, as it has just set it.
void
SoField::touch()
{
  if (flags.quiet) return;
  SoNotList list;
  notify(&list);
}

SbBool
SoField::isNotificationAllowed() const
{
  // The field's own switch and its container's both have to be on; without a container the field's
  // own decides.
  return flags.notifyEnabled && (!container || container->isNotifyEnabled());
}

// Tells whether the notification came over a connection and makes that master the active one, so
// that the last to change wins. A field master or a carrier is known by being the last field on
// the list, a direct engine output by its engine being the latest record.
SbBool
SoField::reachedFromMaster(const SoNotList * list)
{
  if (!pimpl || pimpl->masters.empty()) return FALSE;
  const SoField * last = list->getLastField();
  const SoNotRec * rec = list->getLastRec();
  const SbBool fromEngine = rec && rec->getType() == SoNotRec::ENGINE;
  for (size_t i = 0; i < pimpl->masters.size(); ++i) {
    const SoFieldP::Master & master = pimpl->masters[i];
    const SbBool hit = master.field ? (last == master.field)
                                    : (fromEngine && master.output &&
                                       rec->getBase() == master.output->getContainer());
    if (hit) {
      pimpl->active = static_cast<int>(i);
      return TRUE;
    }
  }
  return FALSE;
}

// Marks the field dirty when a master changed, then passes the news on. The stamp is held only
// while the notification runs through this field: a loop of connections that leads back here
// stops, yet the same notification may arrive again by another path once the former stamp is
// restored.
void
SoField::notify(SoNotList * list)
{
  if (notifyStamp == list->getTimeStamp()) return;
  const uint32_t previous = notifyStamp;
  notifyStamp = list->getTimeStamp();
  SbBool pass = TRUE;
  // With connections disabled, a master's change neither marks the field nor travels further.
  if (reachedFromMaster(list)) {
    if (flags.connectionEnabled)
      flags.dirty = TRUE;
    else
      pass = FALSE;
  }
  // The dirty mark does not depend on this test, so a field with notification switched off still
  // knows that it has to fetch.
  if (pass && isNotificationAllowed()) passNotification(list);
  notifyStamp = previous;
}

void
SoField::passNotification(SoNotList * list)
{
  // Slaves recognize their master by this entry, see reachedFromMaster.
  list->setLastField(this);
  const SbBool hasAuditors = pimpl && pimpl->auditors.getLength() > 0;
  if (container) {
    if (hasAuditors) {
      // The container gets a list of its own, so that records added on its way do not turn up on
      // the way to the auditors.
      SoNotList branch(*list);
      container->notify(&branch);
    } else {
      container->notify(list);
      return;
    }
  }
  if (hasAuditors && pimpl) pimpl->auditors.notify(list);
}

void
SoField::addAuditor(void * auditor, const SoNotRec::Type type)
{
  connectionData()->auditors.append(auditor, type);
}

void
SoField::removeAuditor(void * auditor, const SoNotRec::Type type)
{
  if (pimpl) pimpl->auditors.remove(auditor, type);
}

// -- connections -----------------------------------------------------------

SbBool
SoField::connectFrom(SoField * master, SbBool notNotify, SbBool append)
{
  if (!master) {
    SoDebugError::post("SoField::connectFrom", "the master field is NULL");
    return FALSE;
  }
  if (master == this) {
    SoDebugError::post("SoField::connectFrom", "a field cannot be its own master");
    return FALSE;
  }
  // The converter is looked up before anything is changed, so a failed call leaves the present
  // connections as they were.
  SoFieldConvertFunc * convert = nullptr;
  if (master->getTypeId() != getTypeId()) {
    convert = SoFieldConversion::getConverter(master->getTypeId(), getTypeId());
    if (!convert) {
      SoDebugError::post("SoField::connectFrom", "no conversion from %s to %s",
                         master->getTypeId().getName().getString(), getTypeId().getName().getString());
      return FALSE;
    }
  }
  master->addAuditor(this, SoNotRec::FIELD);
  SoFieldP::addMaster(this, SoFieldP::Master{master, nullptr, convert}, append);
  // Nothing is copied yet: the field is only marked, and the value comes with the next evaluation.
  flags.dirty = TRUE;
  // removeMaster may have reported lower counts on the way; this reports the final one.
  connectionStatusChanged(getNumConnections());
  if (!notNotify) touch();
  return TRUE;
}

SbBool
SoField::connectFrom(SoEngineOutput * master, SbBool notNotify, SbBool append)
{
  if (!master || !master->getContainer()) {
    SoDebugError::post("SoField::connectFrom", "the engine output is NULL or has no engine");
    return FALSE;
  }
  const SoType outputType = master->getConnectionType();
  if (outputType.isBad()) {
    SoDebugError::post("SoField::connectFrom", "the engine output has no type");
    return FALSE;
  }
  SoFieldP::Master entry{nullptr, master, nullptr};
  // An output is connected directly only to a field of its own type. Otherwise a carrier of the
  // output's type goes between: for an SoMFFloat output and an SoSFString field the carrier is an
  // SoMFFloat, and this field converts from it.
  if (outputType != getTypeId()) {
    entry.convert = SoFieldConversion::getConverter(outputType, getTypeId());
    SoField * carrier = entry.convert ? static_cast<SoField *>(outputType.createInstance()) : nullptr;
    if (!carrier) {
      SoDebugError::post("SoField::connectFrom", "no conversion from %s to %s",
                         outputType.getName().getString(), getTypeId().getName().getString());
      return FALSE;
    }
    carrier->flags.carrier = TRUE;
    // The types agree here, so the call takes the direct branch and makes no further carrier. TRUE
    // keeps it silent, as this field sends its own notification below.
    carrier->connectFrom(master, TRUE);
    carrier->addAuditor(this, SoNotRec::FIELD);
    entry.field = carrier;
  } else {
    master->addConnection(this);
  }
  SoFieldP::addMaster(this, entry, append);
  flags.dirty = TRUE;
  connectionStatusChanged(getNumConnections());
  if (!notNotify) touch();
  return TRUE;
}

void
SoField::disconnect()
{
  // Fetches a pending value while the masters are still listed, so that the field keeps the latest
  // one after they are gone.
  evaluate();
  while (pimpl && !pimpl->masters.empty())
    SoFieldP::removeMaster(this, static_cast<int>(pimpl->masters.size()) - 1);
}

// Finds field masters only; an unknown one, or null, gives a warning and changes nothing.
void
SoField::disconnect(SoField * master)
{
  const int index = pimpl ? pimpl->findField(master) : -1;
  if (index < 0) {
    SoDebugError::postWarning("SoField::disconnect", "the field is not connected from that master");
    return;
  }
  evaluate();
  SoFieldP::removeMaster(this, index);
}

void
SoField::disconnect(SoEngineOutput * master)
{
  const int index = pimpl ? pimpl->findOutput(master) : -1;
  if (index < 0) {
    SoDebugError::postWarning("SoField::disconnect", "the field is not connected from that engine output");
    return;
  }
  // As for a field master, the value is fetched before its source leaves the list.
  evaluate();
  SoFieldP::removeMaster(this, index);
}

// For a converted connection the output knows the carrier, not the slave, so this runs on the
// carrier. The carrier first loses its own entry, then makes its slave drop it.
void
SoField::engineOutputDying(SoEngineOutput * output)
{
  if (!pimpl) return;
  const int index = pimpl->findOutput(output);
  if (index >= 0) {
    // The output goes away with its engine: drop it without releasing.
    pimpl->masters[static_cast<size_t>(index)].output = nullptr;
    SoFieldP::removeMaster(this, index);
  }
  if (!flags.carrier || !pimpl) return;
  // A carrier has no use without its output: its slave lets go of it.
  for (int i = pimpl->auditors.getLength() - 1; i >= 0; --i) {
    // Auditors of other kinds hold no entry that points to the carrier.
    if (pimpl->auditors.getType(i) != SoNotRec::FIELD) continue;
    SoField * slave = static_cast<SoField *>(pimpl->auditors.getObject(i));
    for (size_t m = 0; slave->pimpl && m < slave->pimpl->masters.size(); ++m) {
      if (slave->pimpl->masters[m].field == this) {
        SoFieldP::removeMaster(slave, static_cast<int>(m)); // deletes this carrier
        // The object is deleted by now, so no member may be touched, not even to test the loop
        // conditions.
        return;
      }
    }
  }
}

SbBool
SoField::isConnected() const
{
  return pimpl && !pimpl->masters.empty();
}

SbBool
SoField::isConnectedFromField() const
{
  if (!pimpl) return FALSE;
  // A converted engine connection has a field as well, its carrier, so the output is what counts.
  for (const SoFieldP::Master & master : pimpl->masters)
    if (!master.output) return TRUE;
  return FALSE;
}

SbBool
SoField::isConnectedFromEngine() const
{
  if (!pimpl) return FALSE;
  for (const SoFieldP::Master & master : pimpl->masters)
    if (master.output) return TRUE;
  return FALSE;
}

SbBool
SoField::getConnectedField(SoField *& master) const
{
  master = nullptr;
  if (!pimpl) return FALSE;
  // Goes from the back and so gives the latest field connection, which need not be the active one.
  for (auto it = pimpl->masters.rbegin(); it != pimpl->masters.rend(); ++it) {
    if (!it->output) {
      master = it->field;
      return TRUE;
    }
  }
  return FALSE;
}

SbBool
SoField::getConnectedEngine(SoEngineOutput *& master) const
{
  master = nullptr;
  if (!pimpl) return FALSE;
  // For a converted connection this gives the engine's real output and not the carrier.
  for (auto it = pimpl->masters.rbegin(); it != pimpl->masters.rend(); ++it) {
    if (it->output) {
      master = it->output;
      return TRUE;
    }
  }
  return FALSE;
}

int
SoField::getNumConnections() const
{
  return pimpl ? static_cast<int>(pimpl->masters.size()) : 0;
}

// Adds to what the list already holds. Engine connections are skipped, so the result can be lower
// than getNumConnections.
int
SoField::getConnections(SoFieldList & masters) const
{
  int added = 0;
  if (!pimpl) return 0;
  for (const SoFieldP::Master & master : pimpl->masters) {
    if (master.output) continue;
    masters.append(master.field);
    ++added;
  }
  return added;
}

int
SoField::getForwardConnections(SoFieldList & slaves) const
{
  int added = 0;
  if (!pimpl) return 0;
  for (int i = 0; i < pimpl->auditors.getLength(); ++i) {
    if (pimpl->auditors.getType(i) != SoNotRec::FIELD) continue;
    slaves.append(static_cast<SoField *>(pimpl->auditors.getObject(i)));
    ++added;
  }
  return added;
}

void
SoField::enableConnection(SbBool flag)
{
  const SbBool wasEnabled = flags.connectionEnabled;
  flags.connectionEnabled = flag ? TRUE : FALSE;
  // Changes that arrived while the connection was off left no mark, so the field is marked now to
  // catch up. No notification is sent.
  if (flag && !wasEnabled && isConnected()) flags.dirty = TRUE;
}

SbBool
SoField::isConnectionEnabled() const
{
  return flags.connectionEnabled;
}

namespace {

// The master a copied connection leads to: the same field or output of the
// container's copy, or the master itself when its container is not copied.
SoField *
copiedField(SoField * master)
{
  const SoFieldContainer * container = master->getContainer();
  SoFieldContainer * copy = container ? container->copyThroughConnection() : nullptr;
  SbName name;
  // The field's name in its own container is the key to its counterpart in the copy; without a
  // name or a counterpart the original master is used.
  if (!copy || copy == container || !container->getFieldName(master, name)) return master;
  SoField * copied = copy->getField(name);
  return copied ? copied : master;
}

SoEngineOutput *
copiedOutput(SoEngineOutput * master)
{
  SoEngine * engine = master->getContainer();
  // The cast relies on the copy of an engine being an engine.
  SoEngine * copy = engine ? static_cast<SoEngine *>(engine->copyThroughConnection()) : nullptr;
  SbName name;
  if (!copy || copy == engine || !engine->getOutputName(master, name)) return master;
  SoEngineOutput * copied = copy->getOutput(name);
  return copied ? copied : master;
}

} // namespace

void
SoField::copyConnection(const SoField * fromField)
{
  if (!fromField || !fromField->pimpl || fromField == this) return;
  // A copy of the list, since making connections may change the original while the loop runs.
  const std::vector<SoFieldP::Master> masters = fromField->pimpl->masters;
  for (size_t i = 0; i < masters.size(); ++i) {
    // The first connection replaces what this field had and the others are added in order, so the
    // last one becomes active here, whichever was active in fromField.
    const SbBool append = i > 0 ? TRUE : FALSE;
    // Output is tested first: a carrier belongs to its own slave, and connectFrom makes a new one
    // where it is needed.
    if (masters[i].output)
      connectFrom(copiedOutput(masters[i].output), FALSE, append);
    else
      connectFrom(copiedField(masters[i].field), FALSE, append);
  }
}

// Pulls the value from the active master. The method is const because reading a field leads here,
// so it writes through self. The evaluating flag ends the recursion when masters form a loop, and
// the quiet scope keeps the incoming value from being announced as a new change.
void
SoField::evaluateConnection() const
{
  SoField * self = const_cast<SoField *>(this);
  if (flags.evaluating) return;
  // Cleared even when nothing is fetched: with the connection disabled the field keeps its value
  // until enableConnection marks it again.
  self->flags.dirty = FALSE;
  if (!pimpl || pimpl->active < 0 || !flags.connectionEnabled) return;
  // Held by value, since evaluating a master may change the list.
  const SoFieldP::Master master = pimpl->masters[static_cast<size_t>(pimpl->active)];
  self->flags.evaluating = TRUE;
  {
    const QuietScope quiet(this);
    if (master.field) {
      // A master whose own fetch is under way led back here: a loop.
      if (master.field->flags.evaluating) master.field->flags.loopCut = TRUE;
      // The master is brought up to date first, so a chain of fields is resolved from its far end.
      master.field->evaluate();
      if (master.convert)
        master.convert(master.field, self);
      else
        self->copyFrom(*master.field);
    } else if (master.output && master.output->getContainer()) {
      // Nothing is copied here for a direct engine connection; the engine's evaluation has to
      // deliver the value.
      master.output->getContainer()->evaluateWrapper();
    }
  }
  self->flags.evaluating = FALSE;
  self->flags.loopCut = FALSE;
  // Cleared again in case the fetch itself set the mark.
  self->flags.dirty = FALSE;
}

void
SoField::connectionStatusChanged(int)
{
}

void
SoField::fixCopy(SbBool)
{
}

SbBool
SoField::referencesCopy() const
{
  return FALSE;
}

// -- text ------------------------------------------------------------------

void
SoField::writeContinuationLine(SoOutput * out)
{
  out->write('\n');
  // The deeper indent holds for the start of this line only and is taken back at once.
  out->incrementIndent(2);
  out->indent();
  out->decrementIndent(2);
}

void
SoField::startTextOutput(SoOutput & out)
{
  const size_t initialSize = 64;
  out.setBuffer(std::malloc(initialSize), initialSize, nullptr);
}

SbString
SoField::finishTextOutput(SoOutput & out)
{
  void * buffer = nullptr;
  size_t size = 0;
  SbString text;
  // The text is taken over before the buffer from startTextOutput is freed, so the two methods
  // belong together as a pair.
  if (out.getBuffer(buffer, size) && buffer && size > 0) text = static_cast<const char *>(buffer);
  std::free(buffer);
  return text;
}

void
SoField::startTextInput(SoInput & in, const char * text)
{
  in.setBuffer(text, std::strlen(text));
}

SbBool
SoField::isAtEnd(SoInput & in)
{
  char c;
  if (!in.read(c)) return TRUE;
  // Put back so that the test consumes nothing the next read needs.
  in.putBack(c);
  return FALSE;
}

SbBool
SoField::set(const char * valueString)
{
  if (!valueString) {
    SoDebugError::post("SoField::set", "the text of the value is NULL");
    return FALSE;
  }
  // The backup has to hold the real current value, so a pending fetch comes first.
  evaluate();
  // The value is read in place; a copy restores it when the text is bad.
  SoField * backup = static_cast<SoField *>(getTypeId().createInstance());
  const SbBool wasDefault = flags.isDefault;
  if (backup) backup->copyFrom(*this);
  SbBool ok;
  {
    const QuietScope quiet(this);
    SoInput in;
    startTextInput(in, valueString);
    // Text left over after a good value is an error too: "1 2" is refused for a field that holds
    // one number.
    ok = readValue(&in) && isAtEnd(in);
    // Done inside the quiet scope, so a failed call notifies nobody.
    if (!ok && backup) copyFrom(*backup);
  }
  delete backup;
  if (!ok) {
    // Reading and restoring may both have changed this flag.
    flags.isDefault = wasDefault ? TRUE : FALSE;
    SoDebugError::post("SoField::set", "could not read \"%s\" as a value of a %s", valueString,
                       getTypeId().getName().getString());
    return FALSE;
  }
  // The quiet scope has ended, so this sends one notification for the whole change.
  valueChanged();
  return TRUE;
}

void
SoField::get(SbString & valueString) const
{
  // The text has to show the master's latest value, not the one last fetched.
  evaluate();
  SoOutput out;
  startTextOutput(out);
  writeValue(&out);
  valueString = finishTextOutput(out);
}

// -- files -----------------------------------------------------------------

void
SoField::setConnectionIO(ConnectionReader * reader, ConnectionWriter * writer)
{
  connectionReader = reader;
  connectionWriter = writer;
}

SoField::ConnectionReader *
SoField::getConnectionReader()
{
  return connectionReader;
}

SoField::ConnectionWriter *
SoField::getConnectionWriter()
{
  return connectionWriter;
}

// Takes what follows a field's name: a value, "~" for ignored, and "=" with a connection, in that
// order. Parts may be absent, but not all three. A character read ahead that belongs to none of
// them is put back for whoever reads next.
SbBool
SoField::read(SoInput * in, const SbName & name)
{
  SbString where;
  char c;
  if (!in->read(c)) {
    in->getLocationString(where);
    SoDebugError::post("SoField::read", "premature end of input after field \"%s\" %s", name.getString(),
                       where.getString());
    return FALSE;
  }
  if (c == '~') {
    setIgnored(TRUE);
  } else if (c != '=') {
    in->putBack(c);
    SbBool ok;
    {
      const QuietScope quiet(this);
      ok = readValue(in);
    }
    if (!ok) {
      in->getLocationString(where);
      SoDebugError::post("SoField::read", "could not read the value of field \"%s\" %s", name.getString(),
                         where.getString());
      return FALSE;
    }
    // Sent once the value is complete, since readValue ran in the quiet scope.
    valueChanged();
    // An ignored flag may follow the value.
    if (!in->read(c)) return TRUE;
    if (c == '~') {
      setIgnored(TRUE);
      if (!in->read(c)) return TRUE;
    }
    if (c != '=') {
      in->putBack(c);
      return TRUE;
    }
  }
  // "~" alone may still be followed by a connection.
  if (c == '~') {
    // Only a "~" without a value before it gets here; after a value, the next character has been
    // read already.
    if (!in->read(c)) return TRUE;
    if (c != '=') {
      in->putBack(c);
      return TRUE;
    }
  }
  if (!connectionReader) {
    in->getLocationString(where);
    SoDebugError::post("SoField::read", "cannot read the connection of field \"%s\" %s", name.getString(),
                       where.getString());
    return FALSE;
  }
  return connectionReader(this, in);
}

SbBool
SoField::shouldWrite() const
{
  // An ignored flag or a connection is written even with a default value, as it would otherwise be
  // lost when the file is read back.
  return !isDefault() || isIgnored() || isConnected();
}

void
SoField::countWriteRefs(SoOutput * out) const
{
  // Calls the same writer as the later write pass, so that what the connection refers to is
  // counted. VRML2 output is left out because write puts no connections there.
  if (isConnected() && !out->isVRML2() && connectionWriter) connectionWriter(this, out);
}

void
SoField::write(SoOutput * out, const SbName & name) const
{
  // The counting pass produces no text and needs no up-to-date value.
  if (out->getStage() == SoOutput::COUNT_REFS) {
    countWriteRefs(out);
    return;
  }
  evaluate();
  out->indent();
  out->write(name.getString());
  if (out->isVRML2()) {
    // VRML97 knows neither ignored fields nor connections: the value alone.
    out->write(' ');
    writeValue(out);
    out->write('\n');
    return;
  }
  // A default value is left out, so an ignored default field becomes its name and "~", a form that
  // read accepts.
  if (!isDefault()) {
    out->write(' ');
    writeValue(out);
  }
  if (isIgnored()) out->write(" ~");
  if (isConnected() && connectionWriter) connectionWriter(this, out);
  out->write('\n');
}
