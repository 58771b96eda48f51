/*
 * Wraps a std::vector behind an interface with int indices and lengths. Index and length
 * preconditions are stated as asserts, so they are checked only in builds without NDEBUG. Adding
 * items may reallocate the storage, after which pointers from getArrayPtr() and references from
 * operator[] must be fetched again.
 */
#ifndef VEXA_SBLIST_H
#define VEXA_SBLIST_H

#include <Inventor/SbBasic.h>
#include <cassert>
#include <vector>

// A growable array of values kept contiguous, so getArrayPtr() can feed GL
// client arrays.
template <class Type>
class SbList {
public:
  explicit SbList(int sizehint = 4) { items.reserve(sizehint > 0 ? static_cast<size_t>(sizehint) : 0); }
  SbList(const SbList<Type> & other) = default;
  SbList<Type> & operator=(const SbList<Type> & other) = default;
  virtual ~SbList() = default;

  void copy(const SbList<Type> & other) { items = other.items; }

  void append(const Type item) { items.push_back(item); }
  void insert(const Type item, const int insertbefore)
  {
    assert(insertbefore >= 0 && insertbefore <= getLength());
    items.insert(items.begin() + insertbefore, item);
  }
  void remove(const int index)
  {
    assert(index >= 0 && index < getLength());
    items.erase(items.begin() + index);
  }
  // Removes the item by moving the last one into its place.
  void removeFast(const int index)
  {
    assert(index >= 0 && index < getLength());
    // Constant time, but the order changes: removeFast(1) on a, b, c, d leaves a, d, c.
    items[static_cast<size_t>(index)] = items.back();
    items.pop_back();
  }
  int find(const Type item) const
  {
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == item) return static_cast<int>(i);
    // No match; otherwise the lowest matching index was returned above.
    return -1;
  }
  int getLength() const { return static_cast<int>(items.size()); }
  void truncate(const int length, const int fit = 0)
  {
    // Only shrinks; growing is left to expand(). The capacity stays unless fit is nonzero.
    assert(length >= 0 && length <= getLength());
    items.resize(static_cast<size_t>(length));
    if (fit) items.shrink_to_fit();
  }
  void fit() { items.shrink_to_fit(); }
  void push(const Type item) { items.push_back(item); }
  Type pop()
  {
    assert(!items.empty());
    // The copy must be taken before pop_back() destroys the item.
    Type t = items.back();
    items.pop_back();
    return t;
  }
  // start must lie in 0..getLength(). For an empty list the pointer may be null and must not be
  // dereferenced.
  const Type * getArrayPtr(const int start = 0) const { return items.data() + start; }
  Type * getArrayPtr(const int start = 0) { return items.data() + start; }

  Type operator[](const int index) const
  {
    assert(index >= 0 && index < getLength());
    return items[static_cast<size_t>(index)];
  }
  Type & operator[](const int index)
  {
    assert(index >= 0 && index < getLength());
    return items[static_cast<size_t>(index)];
  }
  int operator==(const SbList<Type> & other) const { return items == other.items; }
  int operator!=(const SbList<Type> & other) const { return !(*this == other); }

protected:
  // Grows the list to size, with default-constructed new items.
  void expand(const int size)
  {
    // A smaller size leaves the list as it is. New int items are 0.
    if (size > getLength()) items.resize(static_cast<size_t>(size));
  }

private:
  std::vector<Type> items;
};

#endif
