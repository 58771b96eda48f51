#ifndef VEXA_SOELEMENT_H
#define VEXA_SOELEMENT_H

#include <Inventor/SoType.h>

class SoState;

// One kind of traversal state. Each kind owns a stack index in every state;
// the elements of one index form a stack whose top is the current value.
// The state pushes a copy only when an element is about to be changed at a
// depth above the one it was made at, so most pushes cost nothing.
//
// SoElement and the abstract bases have a negative stack index: only a
// concrete class gets an index of its own, and a concrete class derived from
// a concrete one (a GL variant) shares its parent's index.
class VEXA_DLL_API SoElement {
public:
  static void initClass();
  // Registers every element class.
  static void initElements();
  static SoType getClassTypeId();
  static int getClassStackIndex();

  virtual ~SoElement();

  SoType getTypeId() const { return typeId; }
  int getStackIndex() const { return stackIndex; }
  // The state depth the element was made at.
  int getDepth() const { return depth; }
  // The element below this one in its stack; NULL at the bottom.
  SoElement * getNextInStack() const { return nextInStack; }

  // Sets the first element of a new state to the default value.
  virtual void init(SoState * state);
  // Called on a new top element, linked to the one below; the bases copy
  // the value from below.
  virtual void push(SoState * state);
  // Called on the element that is top again; prevTopElement is the one
  // just popped.
  virtual void pop(SoState * state, const SoElement * prevTopElement);
  virtual SbBool matches(const SoElement * element) const;
  // A new element holding what matches() compares; the caller deletes it.
  virtual SoElement * copyMatchInfo() const;
  // Render caches are not built: capturing does nothing.
  void capture(SoState * state) const { (void)state; }

  // Hands out the next stack index and remembers which type holds it.
  static int createStackIndex(SoType id);
  static int getNumStackIndices();
  // The type that created the index; bad for an unknown index.
  static SoType getIdFromStackIndex(int stackIndex);

  // The element of that index, for writing: pushes a copy when needed.
  // NULL when the action does not enable it (or no state).
  static SoElement * getElement(SoState * state, const int stackIndex);
  // The element of that index, for reading; never copies. NULL when the
  // action does not enable it.
  static const SoElement * getConstElement(SoState * state, const int stackIndex);

protected:
  SoElement();

  void setTypeId(const SoType type) { typeId = type; }
  // The element at the bottom of this one's stack, made with the state: a
  // place for what must last one whole traversal (a warning given once).
  SoElement * getBottomOfStack();
  void setStackIndex(const int index) { stackIndex = index; }

private:
  friend class SoState;
  static void cleanClass();

  static SoType classTypeId;
  static int classStackIndex;

  SoType typeId;
  int stackIndex;
  int depth;
  SoElement * nextInStack;
};

#endif
