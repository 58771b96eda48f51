#ifndef VEXA_SBDICT_H
#define VEXA_SBDICT_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbHash.h>
#include <Inventor/SbPList.h>

typedef uintptr_t SbDictKeyType;
typedef void SbDictApplyFunc(SbDictKeyType key, void * value);
typedef void SbDictApplyDataFunc(SbDictKeyType key, void * value, void * data);

// A dictionary from integer (or pointer) keys to untyped pointers. Iteration
// follows insertion order; replacing a value keeps its place.
class VEXA_DLL_API SbDict {
public:
  // entries is a hint for the expected number of elements.
  explicit SbDict(int entries = 251);
  SbDict(const SbDict & other) = default;
  SbDict & operator=(const SbDict & other) = default;
  ~SbDict() = default;

  // TRUE when the key is new; an existing key gets the new value.
  SbBool enter(SbDictKeyType key, void * value);
  // Leaves value untouched when the key is absent.
  SbBool find(SbDictKeyType key, void *& value) const;
  SbBool remove(SbDictKeyType key);
  void clear();
  int getNumElements() const;

  // The functions must not change the dictionary.
  void applyToAll(SbDictApplyFunc * func) const;
  void applyToAll(SbDictApplyDataFunc * func, void * data) const;
  // Appends every key (as a pointer) and its value, in insertion order.
  void makePList(SbPList & keys, SbPList & values) const;

private:
  SbHash<void *, SbDictKeyType> table;
};

#endif
