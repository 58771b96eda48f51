/*
 * Owns picked points through a plain pointer list, deleting them as they leave it. Copying
 * duplicates each point, so two lists never share one. Index checks report a message and leave the
 * list unchanged, and a point refused by insert() or set() is deleted because the list had already
 * taken it over.
 */
#include <Inventor/SoPickedPointList.h>

#include <Inventor/SoPickedPoint.h>
#include <Inventor/errors/SoDebugError.h>

SoPickedPointList::SoPickedPointList(const SoPickedPointList & other)
{
  for (int i = 0; i < other.getLength(); ++i) append(other.get(i)->copy());
}

SoPickedPointList &
SoPickedPointList::operator=(const SoPickedPointList & other)
{
  // Without this test, self-assignment would delete the points it is about to copy.
  if (this == &other) return *this;
  truncate(0);
  for (int i = 0; i < other.getLength(); ++i) append(other.get(i)->copy());
  return *this;
}

SoPickedPointList::~SoPickedPointList()
{
  truncate(0);
}

SbBool
SoPickedPointList::isValidIndex(const int index, const char * source) const
{
  if (index >= 0 && index < getLength()) return TRUE;
  // For an empty list the reported range reads 0..-1, as no index is valid.
  SoDebugError::post(source, "index %d is outside 0..%d", index, getLength() - 1);
  return FALSE;
}

// The same pointer must not be added twice or deleted elsewhere, since the list will delete it.
void
SoPickedPointList::append(SoPickedPoint * point)
{
  points.append(point);
}

void
SoPickedPointList::insert(SoPickedPoint * point, const int insertBefore)
{
  // An index equal to the length is allowed and adds at the end.
  if (insertBefore < 0 || insertBefore > getLength()) {
    SoDebugError::post("SoPickedPointList::insert", "index %d is outside 0..%d", insertBefore, getLength());
    delete point;
    return;
  }
  points.insert(point, insertBefore);
}

void
SoPickedPointList::set(const int index, SoPickedPoint * point)
{
  if (!isValidIndex(index, "SoPickedPointList::set")) {
    delete point;
    return;
  }
  SoPickedPoint * old = get(index);
  // Putting back the point already held there must not delete it.
  if (old != point) delete old;
  points.set(index, point);
}

void
SoPickedPointList::remove(const int index)
{
  if (!isValidIndex(index, "SoPickedPointList::remove")) return;
  delete get(index);
  points.remove(index);
}

void
SoPickedPointList::truncate(const int length)
{
  if (length < 0 || length > getLength()) {
    SoDebugError::post("SoPickedPointList::truncate", "length %d is outside 0..%d", length, getLength());
    return;
  }
  // Points are deleted before their slots go, while the list can still reach them.
  for (int i = length; i < getLength(); ++i) delete static_cast<SoPickedPoint *>(points.get(i));
  points.truncate(length);
}

SoPickedPoint *
SoPickedPointList::get(const int index) const
{
  if (!isValidIndex(index, "SoPickedPointList::get")) return nullptr;
  return static_cast<SoPickedPoint *>(points.get(index));
}
