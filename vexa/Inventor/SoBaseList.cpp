/*
 * Keeps reference counts in step with the contents of a pointer list. Additions take a reference
 * before the pointer is stored, and removals release it only after the pointer has left the list,
 * since releasing may destroy the object. Null entries are allowed and are skipped when counting.
 * An index out of range is reported and leaves the list unchanged.
 */
#include <Inventor/SoBaseList.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoBase.h>

SoBaseList::SoBaseList() : referencing(TRUE) {}

SoBaseList::SoBaseList(const int size) : SbPList(size), referencing(TRUE) {}

SoBaseList::SoBaseList(const SoBaseList & other) : SbPList(other.getLength()), referencing(other.referencing)
{
  // The flag is already set from the other list, so copy() references the items only if that list
  // does.
  copy(other);
}

SoBaseList::~SoBaseList()
{
  truncate(0);
}

SoBaseList &
SoBaseList::operator=(const SoBaseList & other)
{
  // Only the items are copied; this list keeps its own referencing flag.
  copy(other);
  return *this;
}

void
SoBaseList::append(SoBase * base)
{
  if (referencing && base) base->ref();
  SbPList::append(base);
}

void
SoBaseList::insert(SoBase * base, const int insertBefore)
{
  // An index equal to the length is valid and adds at the end.
  if (insertBefore < 0 || insertBefore > getLength()) {
    SoDebugError::post("SoBaseList::insert", "index %d out of range (0..%d)", insertBefore, getLength());
    return;
  }
  if (referencing && base) base->ref();
  SbPList::insert(base, insertBefore);
}

void
SoBaseList::remove(const int index)
{
  if (index < 0 || index >= getLength()) {
    SoDebugError::post("SoBaseList::remove", "index %d out of range (0..%d)", index, getLength() - 1);
    return;
  }
  SoBase * base = get(index);
  SbPList::remove(index);
  if (referencing && base) base->unref();
}

void
SoBaseList::truncate(const int length)
{
  if (length < 0 || length > getLength()) {
    SoDebugError::post("SoBaseList::truncate", "length %d out of range (0..%d)", length, getLength());
    return;
  }
  // Unreferencing may destroy objects that edit other lists; take the items
  // off first.
  SbPList removed;
  for (int i = length; i < getLength(); ++i) removed.append(SbPList::get(i));
  SbPList::truncate(length);
  if (!referencing) return;
  for (int i = 0; i < removed.getLength(); ++i)
    if (removed[i]) static_cast<SoBase *>(removed[i])->unref();
}

void
SoBaseList::copy(const SoBaseList & other)
{
  // Without this test, truncate(0) would empty the source before it is read.
  if (this == &other) return;
  truncate(0);
  for (int i = 0; i < other.getLength(); ++i) append(other.get(i));
}

void
SoBaseList::set(const int index, SoBase * base)
{
  if (index < 0 || index >= getLength()) {
    SoDebugError::post("SoBaseList::set", "index %d out of range (0..%d)", index, getLength() - 1);
    return;
  }
  SoBase * old = get(index);
  // The new item is referenced before the old one is released, so setting the same object again
  // cannot drop its count to zero in between.
  if (referencing && base) base->ref();
  SbPList::set(index, base);
  if (referencing && old) old->unref();
}

SoBase *
SoBaseList::get(const int index) const
{
  if (index < 0 || index >= getLength()) {
    SoDebugError::post("SoBaseList::get", "index %d out of range (0..%d)", index, getLength() - 1);
    // Null is also what a stored null entry returns, so callers cannot tell the two apart by the
    // result.
    return nullptr;
  }
  return static_cast<SoBase *>(SbPList::get(index));
}

void
SoBaseList::addReferences(const SbBool flag)
{
  // Changing the flag with items present would leave references never released, or release some
  // never taken.
  if (getLength() > 0 && flag != referencing) {
    SoDebugError::post("SoBaseList::addReferences", "cannot change referencing of a list that holds items");
    return;
  }
  referencing = flag;
}
