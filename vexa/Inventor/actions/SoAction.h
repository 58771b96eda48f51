#ifndef VEXA_SOACTION_H
#define VEXA_SOACTION_H

#include <Inventor/SoType.h>
#include <Inventor/actions/SoActionMethodList.h>

class SoActionP;
class SoEnabledElementsList;
class SoNode;
class SoPath;
class SoPathList;
class SoState;

// The base of every operation on a scene graph. An action is applied to a
// node, a path or a list of paths; it walks the graph, calling for each node
// the method its class registered for the node's type, and keeps the
// traversal state (the elements it enables) and the current path.
//
// On a path, each node has a path code: IN_PATH on the chain above the
// tail, BELOW_PATH at the tail and under it, OFF_PATH beside the chain, and
// NO_PATH when the action was applied to a node. A group on the chain
// traverses its children up to the last one on the chain; those before it
// off the chain are traversed OFF_PATH, and only when their affectsState()
// is TRUE, at every depth.
//
// Each apply makes a fresh state, unless the caller holds the state open
// (getState(), then push(), not yet popped): the traversal then runs on top
// of it, sees the caller's values and leaves them as they were.
class VEXA_DLL_API SoAction {
public:
  enum AppliedCode { NODE, PATH, PATH_LIST };
  enum PathCode { NO_PATH, IN_PATH, BELOW_PATH, OFF_PATH };

  static void initClass();
  // Registers every action class.
  static void initClasses();
  static SoType getClassTypeId();
  virtual SoType getTypeId() const = 0;
  virtual SbBool isOfType(SoType type) const;

  virtual ~SoAction();

  virtual void apply(SoNode * node);
  virtual void apply(SoPath * path);
  // Paths with one head are traversed together. Unless obeysRules, the
  // list is sorted, paths lying within others are dropped, and each head
  // gets a traversal of its own, in the order the heads first appear.
  virtual void apply(const SoPathList & pathList, SbBool obeysRules = FALSE);
  // The next apply makes a fresh state even when the state is held open.
  virtual void invalidateState();

  // The method for nodes an action does nothing with.
  static void nullAction(SoAction * action, SoNode * node);

  AppliedCode getWhatAppliedTo() const;
  // NULL unless applied to a node.
  SoNode * getNodeAppliedTo() const;
  // NULL unless applied to a path.
  SoPath * getPathAppliedTo() const;
  // The paths of the traversal running now; NULL unless applied to a list.
  const SoPathList * getPathListAppliedTo() const;
  const SoPathList * getOriginalPathListAppliedTo() const;
  // TRUE during the traversal of the list's last head.
  SbBool isLastPathListAppliedTo() const;

  // The code of the current node; for IN_PATH also the indices of its
  // children on the chain, in increasing order (NULL and 0 otherwise). The
  // indices stay valid until the next call.
  PathCode getPathCode(int & numIndices, const int *& indices);
  PathCode getCurPathCode() const;
  // Calls the method registered for the node's type.
  void traverse(SoNode * node);
  SbBool hasTerminated() const;
  // The chain from the head to the current node. The path is the action's
  // and changes as the traversal goes on: copy it to keep it.
  const SoPath * getCurPath();
  virtual SoNode * getCurPathTail();
  // Makes the child of that index of the current node current; node is the
  // child (looked up when NULL).
  void pushCurPath(const int childIndex, SoNode * node = nullptr);
  void popPushCurPath(const int childIndex, SoNode * node = nullptr);
  void popCurPath();
  // The code is known again from the path itself; the argument is kept for
  // callers written against saving it.
  void popCurPath(const PathCode prevPathCode);

  // Traverses path (or node) on the current state and path code rules,
  // then returns to the traversal that was running.
  void switchToPathTraversal(SoPath * path);
  void switchToNodeTraversal(SoNode * node);

  // Made when first asked for; see the class comment for its lifetime.
  SoState * getState() const;
  virtual const SoEnabledElementsList & getEnabledElements() const;

  static SoEnabledElementsList * getClassEnabledElements();
  static SoActionMethodList * getClassActionMethods();
  static void addMethod(const SoType type, SoActionMethod method);
  static void enableElement(const SoType type, const int stackIndex);

protected:
  SoAction();

  // Called with the head once the state and the path are set up; traverses
  // it. Actions override it to prepare (and call the base to traverse).
  virtual void beginTraversal(SoNode * node);
  virtual void endTraversal(SoNode * node);
  void setTerminated(const SbBool flag);
  // TRUE at the tail of a path the action was applied to.
  SbBool isAtPathTail() const;
  // TRUE when the next apply runs on the state already there (held open by
  // the caller, or inside a traversal) instead of making a fresh one.
  SbBool isStateHeldOpen() const;
  // The method list of the action's class (SO_ACTION_HEADER overrides it).
  virtual SoActionMethodList * getTraversalMethods() const;
  static const SoEnabledElementsList & getNoElements();

  SoState * state;

private:
  SoAction(const SoAction &) = delete;
  SoAction & operator=(const SoAction &) = delete;
  friend class SoActionP;
  friend class SoActionApplyScope;

  static void cleanClass();

  static SoType classTypeId;
  static SoEnabledElementsList * enabledElements;
  static SoActionMethodList * methods;

  SoActionP * pimpl;
};

#endif
