#ifndef VEXA_SONOTREC_H
#define VEXA_SONOTREC_H

#include <Inventor/SbBasic.h>

class SoBase;

// One step of a notification: the object it passed and how it was reached.
// Records live on the stack of the object that appends them and are chained
// backwards, so branches of one notification share their common start.
class VEXA_DLL_API SoNotRec {
public:
  // How the object of the record was reached: as the container of a changed
  // field, as a parent, by a data sensor, by a field (a slave, or a field
  // holding the object), or by an engine writing its outputs.
  enum Type { CONTAINER, PARENT, SENSOR, FIELD, ENGINE };
  // What changed, for listeners that care (group edits are told apart).
  enum OperationType {
    UNSPECIFIED,
    FIELD_UPDATE,
    GROUP_ADDCHILD,
    GROUP_INSERTCHILD,
    GROUP_REPLACECHILD,
    GROUP_REMOVECHILD,
    GROUP_REMOVEALLCHILDREN
  };

  explicit SoNotRec(SoBase * notifBase);

  void setType(const Type t) { type = t; }
  Type getType() const { return type; }
  SoBase * getBase() const { return base; }
  const SoNotRec * getPrevious() const { return previous; }
  void setPrevious(const SoNotRec * prev) { previous = prev; }

  void setOperationType(const OperationType op) { operation = op; }
  OperationType getOperationType() const { return operation; }
  // The child index of a group edit, -1 otherwise.
  void setIndex(const int i) { index = i; }
  int getIndex() const { return index; }
  // The child added, inserted, removed or put in place by a group edit.
  void setGroupChild(SoBase * child) { groupChild = child; }
  SoBase * getGroupChild() const { return groupChild; }
  void setGroupPrevChild(SoBase * child) { groupPrevChild = child; }
  SoBase * getGroupPrevChild() const { return groupPrevChild; }

private:
  SoBase * base;
  Type type;
  OperationType operation;
  const SoNotRec * previous;
  int index;
  SoBase * groupChild;
  SoBase * groupPrevChild;
};

#endif
