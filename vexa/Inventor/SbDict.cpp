/*
 * Wraps an SbHash table of untyped pointers and adapts its iteration to simpler callback types.
 * Each adapter packs the caller's function or lists into a small struct, passed as the closure and
 * unpacked by a matching static-style function. Stored pointers are not owned: removing or
 * clearing entries does not free what they point to.
 */
#include <Inventor/SbDict.h>

#include <Inventor/errors/SoDebugError.h>

namespace {

constexpr int defaultEntries = 251;

// Runs before the table is built, so a hint of 0 or below is replaced before it could convert to a
// huge unsigned number.
unsigned int
checkedEntries(int entries)
{
  if (entries > 0) return static_cast<unsigned int>(entries);
  SoDebugError::postWarning("SbDict::SbDict", "size hint %d is not positive, using %d", entries,
                            defaultEntries);
  return defaultEntries;
}

struct DataApply {
  SbDictApplyDataFunc * func;
  void * data;
};

void
callWithData(const SbDictKeyType & key, void * const & value, void * closure)
{
  const DataApply * apply = static_cast<const DataApply *>(closure);
  apply->func(key, value, apply->data);
}

struct PlainApply {
  SbDictApplyFunc * func;
};

void
callWithoutData(SbDictKeyType key, void * value, void * closure)
{
  static_cast<const PlainApply *>(closure)->func(key, value);
}

struct ListPair {
  SbPList * keys;
  SbPList * values;
};

void
appendPair(SbDictKeyType key, void * value, void * closure)
{
  const ListPair * lists = static_cast<const ListPair *>(closure);
  lists->keys->append(reinterpret_cast<void *>(key));
  lists->values->append(value);
}

} // namespace

SbDict::SbDict(int entries) : table(checkedEntries(entries)) {}

SbBool
SbDict::enter(SbDictKeyType key, void * value)
{
  return table.put(key, value);
}

SbBool
SbDict::find(SbDictKeyType key, void *& value) const
{
  return table.get(key, value);
}

SbBool
SbDict::remove(SbDictKeyType key)
{
  return table.remove(key);
}

void
SbDict::clear()
{
  table.clear();
}

int
SbDict::getNumElements() const
{
  return static_cast<int>(table.getNumElements());
}

void
SbDict::applyToAll(SbDictApplyFunc * func) const
{
  // This passes through two adapters: callWithData unpacks the outer closure, then callWithoutData
  // drops the data argument. The structs can live on the stack because iteration finishes before
  // the call returns.
  PlainApply apply = {func};
  applyToAll(callWithoutData, &apply);
}

void
SbDict::applyToAll(SbDictApplyDataFunc * func, void * data) const
{
  DataApply apply = {func, data};
  table.applyToAll(callWithData, &apply);
}

void
SbDict::makePList(SbPList & keys, SbPList & values) const
{
  ListPair lists = {&keys, &values};
  // Both lists grow in the same callback, so a key and its value stay at matching positions if the
  // lists start equally long.
  applyToAll(appendPair, &lists);
}
