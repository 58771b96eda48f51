#ifndef VEXA_SOENABLEDELEMENTSLIST_H
#define VEXA_SOENABLEDELEMENTSLIST_H

#include <Inventor/SoTypeList.h>

// The element types one action class enables, by stack index. An action
// class's list includes what its parent actions enable at the time it is
// used, so an element enabled in a parent after the class was registered
// still reaches it. Where two types claim one index, the more derived one
// (a GL variant) wins.
class VEXA_DLL_API SoEnabledElementsList {
public:
  explicit SoEnabledElementsList(SoEnabledElementsList * parentList);

  void enable(const SoType elementType, const int stackIndex);
  // Adds every element another list enables.
  void merge(const SoEnabledElementsList & list);
  // At each stack index the type to use there, bad where none is enabled;
  // includes the parents' elements.
  const SoTypeList & getElements() const;
  // Grows with every enable anywhere; a list rebuilt at another counter
  // may differ.
  static int getCounter();

private:
  static void enableIn(SoTypeList & list, const SoType elementType, const int stackIndex);

  SoEnabledElementsList * parent;
  SoTypeList own;
  mutable SoTypeList all;
  mutable int builtAt;
};

#endif
