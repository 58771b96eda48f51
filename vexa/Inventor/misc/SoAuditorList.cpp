/*
 * Keeps the untyped pointers of an object's auditors, each paired with a type, and passes change
 * notifications to them. The type is half of an entry's identity and also picks the class its
 * pointer is cast back to, so both must agree from append() or set() on. Auditors are not owned,
 * and telling one may call back into this list and edit it, which shapes both loops at the end.
 */
#include <Inventor/misc/SoAuditorList.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/misc/SoBase.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/sensors/SoDataSensor.h>

void
SoAuditorList::append(void * auditor, const SoNotRec::Type type)
{
  entries.append(Entry{auditor, type});
}

void
SoAuditorList::set(const int index, void * auditor, const SoNotRec::Type type)
{
  if (index < 0 || index >= getLength()) {
    SoDebugError::post("SoAuditorList::set", "index %d out of range (0..%d)", index, getLength() - 1);
    return;
  }
  entries[index] = Entry{auditor, type};
}

int
SoAuditorList::find(void * auditor, const SoNotRec::Type type) const
{
  return entries.find(Entry{auditor, type});
}

void *
SoAuditorList::getObject(const int index) const
{
  if (index < 0 || index >= getLength()) return nullptr;
  return entries[index].object;
}

SoNotRec::Type
SoAuditorList::getType(const int index) const
{
  // CONTAINER is also a real type, so only getObject() returning null reveals a bad index.
  if (index < 0 || index >= getLength()) return SoNotRec::CONTAINER;
  return entries[index].type;
}

void
SoAuditorList::remove(const int index)
{
  if (index < 0 || index >= getLength()) {
    SoDebugError::post("SoAuditorList::remove", "index %d out of range (0..%d)", index,
                       getLength() - 1);
    return;
  }
  entries.remove(index);
}

void
SoAuditorList::remove(void * auditor, const SoNotRec::Type type)
{
  // An absent pair is silently ignored; of duplicates, one call removes a single entry.
  const int index = find(auditor, type);
  if (index >= 0) entries.remove(index);
}

void
SoAuditorList::truncate(const int length)
{
  if (length >= 0 && length < getLength()) entries.truncate(length);
}

void
SoAuditorList::notifyOne(const Entry & entry, SoNotList * list)
{
  list->setLastType(entry.type);
  switch (entry.type) {
  case SoNotRec::CONTAINER:
  case SoNotRec::PARENT:
  case SoNotRec::ENGINE:
    // A void pointer carries no class, so it must have been stored as exactly the pointer type
    // cast to here.
    static_cast<SoBase *>(entry.object)->notify(list);
    break;
  case SoNotRec::FIELD:
    static_cast<SoField *>(entry.object)->notify(list);
    break;
  case SoNotRec::SENSOR:
    static_cast<SoDataSensor *>(entry.object)->notify(list);
    break;
  }
}

void
SoAuditorList::notify(SoNotList * list)
{
  const int count = getLength();
  if (count == 0) return;
  // With one auditor no copy is made, so the caller's own list gets its last type changed.
  if (count == 1) {
    notifyOne(entries[0], list);
    return;
  }
  // Auditors may detach themselves or others while they are told (a sensor
  // callback, a slave disconnecting), so the entries are taken first and
  // each one is checked to still be present before it is told.
  const SbList<Entry> snapshot(entries);
  // Auditors appended during this loop are not in the snapshot and miss this notification.
  for (int i = 0; i < snapshot.getLength(); ++i) {
    if (entries.find(snapshot[i]) < 0) continue;
    SoNotList branch(*list);
    notifyOne(snapshot[i], &branch);
  }
}

void
SoAuditorList::tellSensorsDying()
{
  // A sensor detaching itself edits the list: each one is taken off first.
  for (int i = getLength() - 1; i >= 0; --i) {
    // The callback may shorten the list: with three sensors, if telling the one at 2 removes
    // another, the length is 1 and index 1 is skipped.
    if (i >= getLength() || entries[i].type != SoNotRec::SENSOR) continue;
    void * sensor = entries[i].object;
    entries.remove(i);
    static_cast<SoDataSensor *>(sensor)->dyingReference();
  }
}
