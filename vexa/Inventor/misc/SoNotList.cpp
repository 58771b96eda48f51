#include <Inventor/misc/SoNotList.h>

namespace {

uint32_t
nextTimeStamp()
{
  // Zero means "no notification" to the objects that remember the stamp
  // they are passing on, so the counter skips it when it wraps.
  static uint32_t counter = 0;
  if (++counter == 0) ++counter;
  return counter;
}

} // namespace

SoNotList::SoNotList()
    : firstRec(nullptr), lastRec(nullptr), firstField(nullptr), lastField(nullptr),
      timeStamp(nextTimeStamp())
{
}

SoNotList::SoNotList(const SoNotList * other) : SoNotList(*other) {}

void
SoNotList::append(SoNotRec * rec)
{
  rec->setPrevious(lastRec);
  if (!firstRec) firstRec = rec;
  lastRec = rec;
}

void
SoNotList::append(SoNotRec * rec, SoField * field)
{
  append(rec);
  setLastField(field);
}

void
SoNotList::setLastField(SoField * field)
{
  if (!firstField) firstField = field;
  lastField = field;
}

void
SoNotList::setLastType(const SoNotRec::Type type)
{
  if (lastRec) lastRec->setType(type);
}
