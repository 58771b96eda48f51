#ifndef VEXA_SOACTIONMETHODLIST_H
#define VEXA_SOACTIONMETHODLIST_H

#include <Inventor/SoType.h>

#include <vector>

class SoAction;
class SoNode;

typedef void (*SoActionMethod)(SoAction *, SoNode *);

// The methods one action class calls for each node type, indexed by the
// types' action-method index. A class adds methods for some node types; a
// node type without one gets the method of its nearest ancestor type, and
// at each ancestor the action's own method comes before those of its
// parent actions. The table is built when an action is applied, and again
// whenever node types or methods were added since, so node types
// registered after the action class get methods too.
class VEXA_DLL_API SoActionMethodList {
public:
  explicit SoActionMethodList(SoActionMethodList * parentList);

  void addMethod(const SoType nodeType, const SoActionMethod method);
  // Brings the table up to date; cheap when it is.
  void setUp();
  // The method for a node type's index; NULL for an index the table does
  // not know (call setUp first).
  SoActionMethod operator[](const int index) const;

private:
  // The method added for exactly that type in this list or a parent list.
  SoActionMethod findAdded(const SoType nodeType) const;
  SoActionMethod resolve(SoType nodeType) const;

  SoActionMethodList * parent;
  // Added methods, by action-method index.
  std::vector<SoActionMethod> added;
  std::vector<SoActionMethod> table;
  int builtForTypes;
  unsigned int builtForChanges;
};

#endif
