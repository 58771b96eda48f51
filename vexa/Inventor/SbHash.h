#ifndef VEXA_SBHASH_H
#define VEXA_SBHASH_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbList.h>
#include <Inventor/SbName.h>
#include <Inventor/SbString.h>
#include <vx/bytes.h>

#include <cassert>
#include <type_traits>
#include <utility>
#include <vector>

// The hash of an SbHash key. Integers, enumerations and pointers hash by
// value, strings and names by their text; any other key type either has a
// hash() member or an SbHashFunc overload declared beside it.
template <class Key>
inline uint32_t
SbHashFunc(const Key & key)
{
  if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key> || std::is_pointer_v<Key>) {
    uint64_t value;
    if constexpr (std::is_pointer_v<Key>)
      value = reinterpret_cast<uintptr_t>(key);
    else
      value = static_cast<uint64_t>(key);
    return static_cast<uint32_t>(value ^ (value >> 32));
  } else {
    return key.hash();
  }
}

inline uint32_t
SbHashFunc(const SbString & key)
{
  return key.hash();
}

inline uint32_t
SbHashFunc(const SbName & key)
{
  return SbString::hash(key.getString());
}

// A hash table from Key to Type, with keys compared by ==. Iteration
// (applyToAll, makeKeyList) follows insertion order, so nothing derived from
// a table depends on hash values or addresses; replacing a value keeps its
// place, a removed and re-entered key moves to the end. Key and Type need a
// default constructor and copy assignment.
template <class Type, class Key>
class SbHash {
public:
  typedef void ApplyFunc(const Key & key, const Type & obj, void * closure);

  // buckets is a hint for the expected number of elements; the table grows as needed.
  explicit SbHash(unsigned int buckets = 256) { rebuild(initialBucketCount(buckets)); }

  // TRUE when the key is new; an existing key gets the new value.
  SbBool
  put(const Key & key, const Type & obj)
  {
    const uint32_t hash = SbHashFunc(key);
    const int index = indexOf(key, hash);
    if (index >= 0) {
      entries[static_cast<size_t>(index)].obj = obj;
      return FALSE;
    }
    assert(applying == 0 && "SbHash changed from inside applyToAll");
    if (live >= heads.size()) rebuild(heads.size() * 2);
    const size_t bucket = bucketOf(hash);
    entries.push_back(Entry{key, obj, hash, heads[bucket], TRUE});
    heads[bucket] = static_cast<int>(entries.size() - 1);
    ++live;
    return TRUE;
  }

  // Leaves obj untouched when the key is absent.
  SbBool
  get(const Key & key, Type & obj) const
  {
    const int index = indexOf(key, SbHashFunc(key));
    if (index < 0) return FALSE;
    obj = entries[static_cast<size_t>(index)].obj;
    return TRUE;
  }

  SbBool
  remove(const Key & key)
  {
    assert(applying == 0 && "SbHash changed from inside applyToAll");
    const uint32_t hash = SbHashFunc(key);
    for (int * link = &heads[bucketOf(hash)]; *link >= 0; link = &entries[static_cast<size_t>(*link)].next) {
      Entry & entry = entries[static_cast<size_t>(*link)];
      if (entry.hash != hash || !(entry.key == key)) continue;
      *link = entry.next;
      entry = Entry{Key(), Type(), 0, -1, FALSE};
      --live;
      if (entries.size() - live > live + minimumBuckets) rebuild(heads.size());
      return TRUE;
    }
    return FALSE;
  }

  void
  clear()
  {
    assert(applying == 0 && "SbHash changed from inside applyToAll");
    entries.clear();
    live = 0;
    rebuild(heads.size());
  }

  unsigned int getNumElements() const { return live; }

  // Appends the keys in insertion order.
  void
  makeKeyList(SbList<Key> & keys) const
  {
    for (const Entry & entry : entries)
      if (entry.live) keys.append(entry.key);
  }

  // Calls func for every element in insertion order; func must not change the table.
  void
  applyToAll(ApplyFunc * func, void * closure = nullptr) const
  {
    ++applying;
    for (const Entry & entry : entries)
      if (entry.live) func(entry.key, entry.obj, closure);
    --applying;
  }

private:
  // Removed entries stay in place, unlinked and emptied, until a rebuild
  // drops them; that keeps removal constant-time and the order intact.
  struct Entry {
    Key key;
    Type obj;
    uint32_t hash;
    int next;
    SbBool live;
  };

  static constexpr unsigned int minimumBuckets = 16;
  static constexpr unsigned int maximumInitialBuckets = 1u << 20;

  static size_t
  initialBucketCount(unsigned int hint)
  {
    if (hint < minimumBuckets) hint = minimumBuckets;
    if (hint > maximumInitialBuckets) hint = maximumInitialBuckets;
    return vexa_geq_power_of_two(hint);
  }

  // Fibonacci hashing: the multiplication spreads keys that differ only in
  // low bits (aligned pointers, consecutive integers) over all buckets.
  size_t bucketOf(uint32_t hash) const { return static_cast<uint32_t>(hash * 2654435769u) >> shift; }

  int
  indexOf(const Key & key, uint32_t hash) const
  {
    for (int i = heads[bucketOf(hash)]; i >= 0; i = entries[static_cast<size_t>(i)].next) {
      const Entry & entry = entries[static_cast<size_t>(i)];
      if (entry.hash == hash && entry.key == key) return i;
    }
    return -1;
  }

  // Drops removed entries and relinks the others into bucketCount buckets
  // (a power of two).
  void
  rebuild(size_t bucketCount)
  {
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i].live) continue;
      if (kept != i) entries[kept] = std::move(entries[i]);
      ++kept;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    heads.assign(bucketCount, -1);
    shift = 32;
    for (size_t n = bucketCount; n > 1; n >>= 1) --shift;
    for (size_t i = 0; i < entries.size(); ++i) {
      const size_t bucket = bucketOf(entries[i].hash);
      entries[i].next = heads[bucket];
      heads[bucket] = static_cast<int>(i);
    }
  }

  std::vector<Entry> entries;
  std::vector<int> heads;
  unsigned int shift = 32;
  unsigned int live = 0;
  mutable int applying = 0;
};

#endif
