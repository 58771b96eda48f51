/*
 * Runs an action over a scene graph. Each public apply() opens a SoActionApplyScope, which readies
 * the state and sets aside any outer traversal, then starts a chain of entries at the head and
 * calls beginTraversal(). traverse() looks up the method for a node's type, and that method moves
 * the chain with pushCurPath() and popCurPath(). Path codes are worked out at each push from the
 * sorted paths, so nothing has to be saved by callers. The SoPath from getCurPath() is built from
 * the chain on request.
 */
#include <Inventor/actions/SoAction.h>

#include <Inventor/SoFullPath.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPathList.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoEnabledElementsList.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoReorganizeAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/actions/SoSimplifyAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoNode.h>
#include <vx/atexit.h>

#include <algorithm>
#include <vector>

SoType SoAction::classTypeId;
// Both lists are null before initClass() and again after cleanClass(), which is why their users
// test them first.
SoEnabledElementsList * SoAction::enabledElements = nullptr;
SoActionMethodList * SoAction::methods = nullptr;

namespace {

// The child index of a path at level, or -1 when the path (cut short by an
// edit during the traversal) no longer reaches it.
int
indexAt(const SoPath * path, const int level)
{
  return level < path->getFullLength() ? path->getIndex(level) : -1;
}

} // namespace

// What one traversal is applied to, and where it stands.
struct SoActionTraversal {
  SoAction::AppliedCode appliedCode = SoAction::NODE;
  SoNode * appliedNode = nullptr;
  SoPath * appliedPath = nullptr;
  const SoPathList * appliedList = nullptr;
  const SoPathList * originalList = nullptr;
  // Stays TRUE for a node or a single path; runOnPaths() alone sets it otherwise.
  SbBool lastInList = TRUE;
  // The paths being followed, in the order SoPathList::sort gives.
  std::vector<const SoPath *> paths;

  // The current path: one entry per node from the head.
  struct Entry {
    SoNode * node;
    // -1 for the head, which is reached through no parent.
    int childIndex;
    SoAction::PathCode code;
    // The paths (into paths) that pass through this node.
    int firstPath;
    // One past the last such path. The range is narrowed while the code is IN_PATH; below other
    // codes it is left 0 to 0.
    int endPath;
  };
  std::vector<Entry> chain;
};

class SoActionP {
public:
  explicit SoActionP(SoAction * owner) : action(owner) {}
  ~SoActionP()
  {
    if (curPathView) curPathView->unref();
  }

  // The code of a child of the current node, narrowing the paths to those
  // through it.
  SoActionTraversal::Entry entryFor(const int childIndex, SoNode * child) const;
  void startAt(SoNode * head);
  void traverseFrom(SoNode * head, SbBool asApply);
  void runOnPaths(const SoPathList * applied, const SoPathList * original, SbBool last, SoPathList sorted);
  void rebuildCurPath();

  SoAction * action;
  SoActionTraversal current;
  // Holds its own reference and is reused from one traversal to the next.
  SoPath * curPathView = nullptr;
  // Storage behind the indices getPathCode() hands out.
  std::vector<int> pathCodeIndices;
  SbBool terminated = FALSE;
  // The number of apply scopes now open; above 0, a new apply is nested.
  int applyDepth = 0;
  // Set when the state is invalidated during an apply, and acted on by the next outermost one.
  SbBool stateInvalid = FALSE;
};

// Sets up the state for one public apply (fresh unless held open or nested)
// and the save and restore around a nested one.
class SoActionApplyScope {
public:
  explicit SoActionApplyScope(SoAction * action, SoState *& state) : p(action->pimpl), stateRef(state)
  {
    nested = p->applyDepth > 0;
    if (nested) {
      saved = std::move(p->current);
      savedTerminated = p->terminated;
    } else if (!state || state->getDepth() == 0 || p->stateInvalid) {
      // Reached when there is no state, nobody has pushed it, or it was invalidated. A nested
      // apply never comes here, since the outer traversal is still using the state.
      delete state;
      state = new SoState(action, action->getEnabledElements().getElements());
      p->stateInvalid = FALSE;
    }
    // On a state shared with a caller or an outer traversal, the push lets the destructor's pop
    // undo what this traversal sets. A state at depth 0 belongs to this apply and needs none.
    pushed = state->getDepth() > 0 || nested;
    if (pushed) state->push();
    ++p->applyDepth;
    // Needed after the move too: moved-from vectors have unspecified contents.
    p->current = SoActionTraversal();
    p->terminated = FALSE;
  }
  ~SoActionApplyScope()
  {
    --p->applyDepth;
    if (pushed && stateRef) stateRef->pop();
    if (nested) {
      p->current = std::move(saved);
      p->terminated = savedTerminated;
    } else {
      // terminated is left as it is here, so hasTerminated() still answers after an outermost
      // apply has returned.
      p->current = SoActionTraversal();
      // The path view references the graph: let it go with the traversal.
      if (p->curPathView) p->curPathView->truncate(0);
    }
  }
  SoActionApplyScope(const SoActionApplyScope &) = delete;
  SoActionApplyScope & operator=(const SoActionApplyScope &) = delete;

private:
  SoActionP * p;
  SoState *& stateRef;
  SbBool nested = FALSE;
  SbBool pushed = FALSE;
  SoActionTraversal saved;
  SbBool savedTerminated = FALSE;
};

// -- registration ----------------------------------------------------------

void
SoAction::initClass()
{
  // A second call would otherwise create the type again and leak both lists.
  if (!classTypeId.isBad()) return;
  classTypeId = SoType::createType(SoType::badType(), "Action");
  enabledElements = new SoEnabledElementsList(nullptr);
  methods = new SoActionMethodList(nullptr);
  methods->addMethod(SoNode::getClassTypeId(), &SoAction::nullAction);
  vx_vexa_atexit_static_internal(&SoAction::cleanClass);
}

void
SoAction::initClasses()
{
  // The one list of action classes: parents before children.
  SoAction::initClass();
  SoAudioRenderAction::initClass();
  SoCallbackAction::initClass();
  SoGLRenderAction::initClass();
  SoGetBoundingBoxAction::initClass();
  SoGetMatrixAction::initClass();
  SoGetPrimitiveCountAction::initClass();
  SoHandleEventAction::initClass();
  SoPickAction::initClass();
  SoRayPickAction::initClass();
  SoSearchAction::initClass();
  SoSimplifyAction::initClass();
  SoReorganizeAction::initClass();
  SoWriteAction::initClass();
}

void
SoAction::cleanClass()
{
  delete enabledElements;
  enabledElements = nullptr;
  delete methods;
  methods = nullptr;
  // A bad type is what initClass() tests for, so the class can be registered anew afterwards.
  classTypeId = SoType::badType();
}

SoType
SoAction::getClassTypeId()
{
  return classTypeId;
}

SoEnabledElementsList *
SoAction::getClassEnabledElements()
{
  return enabledElements;
}

SoActionMethodList *
SoAction::getClassActionMethods()
{
  return methods;
}

void
SoAction::addMethod(const SoType type, SoActionMethod method)
{
  // Does nothing while the class is unregistered.
  if (methods) methods->addMethod(type, method);
}

void
SoAction::enableElement(const SoType type, const int stackIndex)
{
  if (enabledElements) enabledElements->enable(type, stackIndex);
}

const SoEnabledElementsList &
SoAction::getEnabledElements() const
{
  return enabledElements ? *enabledElements : getNoElements();
}

const SoEnabledElementsList &
SoAction::getNoElements()
{
  // Allocated once and never deleted, so the returned reference stays valid even during static
  // destruction.
  static const SoEnabledElementsList * none = new SoEnabledElementsList(nullptr);
  return *none;
}

SoActionMethodList *
SoAction::getTraversalMethods() const
{
  return methods;
}

void
SoAction::nullAction(SoAction *, SoNode *)
{
}

// -- lifetime --------------------------------------------------------------

SoAction::SoAction() : state(nullptr), pimpl(new SoActionP(this)) {}

SoAction::~SoAction()
{
  delete state;
  delete pimpl;
}

SbBool
SoAction::isOfType(SoType type) const
{
  return getTypeId().isDerivedFrom(type);
}

SoState *
SoAction::getState() const
{
  if (!state) {
    // The state is made lazily from a const getter, hence the cast. Until the caller pushes it,
    // its depth is 0 and the next apply replaces it.
    SoAction * self = const_cast<SoAction *>(this);
    self->state = new SoState(self, getEnabledElements().getElements());
  }
  return state;
}

SbBool
SoAction::isStateHeldOpen() const
{
  // Mirrors the test in SoActionApplyScope's constructor; a change to one has to be made in the
  // other.
  return pimpl->applyDepth > 0 || (state && state->getDepth() > 0 && !pimpl->stateInvalid);
}

void
SoAction::invalidateState()
{
  // The running traversal still holds this state and will pop it, so deletion waits until the next
  // outermost apply.
  if (pimpl->applyDepth > 0) {
    pimpl->stateInvalid = TRUE;
    return;
  }
  delete state;
  state = nullptr;
}

// -- applying --------------------------------------------------------------

void
SoActionP::startAt(SoNode * head)
{
  // The head lies on all the paths, so its range covers the whole set; with no paths the code
  // stays NO_PATH.
  SoActionTraversal::Entry entry{head, -1, SoAction::NO_PATH, 0, static_cast<int>(current.paths.size())};
  if (!current.paths.empty()) {
    // A path of length 1 has the head as its tail. Everything under the head is then BELOW_PATH,
    // even if longer paths are in the set.
    const bool endsHere = std::any_of(current.paths.begin(), current.paths.end(),
                                      [](const SoPath * path) { return path->getFullLength() == 1; });
    entry.code = endsHere ? SoAction::BELOW_PATH : SoAction::IN_PATH;
  }
  current.chain.assign(1, entry);
}

void
SoActionP::traverseFrom(SoNode * head, SbBool asApply)
{
  // The reference keeps the head alive if the graph is edited on the way. unrefNoDelete() then
  // gives it back without destroying a node that came in with a count of zero.
  head->ref();
  startAt(head);
  if (asApply) {
    action->beginTraversal(head);
    // Runs even when the traversal was terminated early, so overrides can rely on it for closing
    // work.
    action->endTraversal(head);
  } else {
    // A switched traversal is part of the one already running, so the begin and end hooks are not
    // called again.
    action->traverse(head);
  }
  head->unrefNoDelete();
}

void
SoActionP::runOnPaths(const SoPathList * applied, const SoPathList * original, SbBool last, SoPathList sorted)
{
  // The path codes are found walking the paths in order, whatever order
  // the caller claimed.
  sorted.sort();
  // The raw pointers stay good because sorted is this function's own copy and lives until the
  // traversal returns.
  std::vector<const SoPath *> paths;
  for (int i = 0; i < sorted.getLength(); ++i) paths.push_back(sorted[i]);
  current.appliedCode = SoAction::PATH_LIST;
  current.appliedList = applied;
  current.originalList = original;
  current.lastInList = last;
  current.paths = std::move(paths);
  traverseFrom(current.paths.front()->getHead(), TRUE);
}

void
SoAction::apply(SoNode * node)
{
  // Tested before the scope opens, so a refused call leaves the state and any running traversal
  // untouched.
  if (!node) {
    SoDebugError::post("SoAction::apply", "the node is NULL");
    return;
  }
  SoActionApplyScope scope(this, state);
  pimpl->current.appliedCode = NODE;
  pimpl->current.appliedNode = node;
  pimpl->traverseFrom(node, TRUE);
}

void
SoAction::apply(SoPath * path)
{
  if (!path || path->getFullLength() == 0) {
    SoDebugError::post("SoAction::apply", path ? "the path is empty" : "the path is NULL");
    return;
  }
  // Guards a path nobody else references. The inner block closes the scope, which drops its
  // pointer to the path, before the reference is given back.
  path->ref();
  {
    SoActionApplyScope scope(this, state);
    pimpl->current.appliedCode = PATH;
    pimpl->current.appliedPath = path;
    pimpl->current.paths.assign(1, path);
    pimpl->traverseFrom(path->getHead(), TRUE);
  }
  path->unrefNoDelete();
}

void
SoAction::apply(const SoPathList & pathList, SbBool obeysRules)
{
  SoPathList usable;
  for (int i = 0; i < pathList.getLength(); ++i) {
    SoPath * path = pathList[i];
    if (!path || path->getFullLength() == 0) {
      SoDebugError::postWarning("SoAction::apply", "path %d of the list is empty; it is skipped", i);
      continue;
    }
    // Under obeysRules the first usable path fixes the head, and so a single group results below.
    if (obeysRules && usable.getLength() > 0 && path->getHead() != usable[0]->getHead()) {
      SoDebugError::postWarning("SoAction::apply", "path %d of the list has another head; it is skipped", i);
      continue;
    }
    usable.append(path);
  }
  // Nothing to traverse, so no state is made and no hook is called.
  if (usable.getLength() == 0) return;
  if (!obeysRules) {
    // Grouped by head; a path within a path already kept adds nothing: the
    // shorter one traverses everything below its tail.
    usable.sort();
    usable.uniquify();
  }

  const SoPathList keep(pathList); // the paths live through the traversals
  SoActionApplyScope scope(this, state);
  // Takes one run of equal heads per pass. For heads A, A, B the first pass has first 0 and end 2,
  // and is not the last; the second has first 2 and end 3, and is. All passes share one scope, so
  // termination in one group stops the rest.
  for (int first = 0; first < usable.getLength() && !pimpl->terminated;) {
    int end = first + 1;
    while (end < usable.getLength() && usable[end]->getHead() == usable[first]->getHead()) ++end;
    SoPathList group;
    for (int i = first; i < end; ++i) group.append(usable[i]);
    pimpl->runOnPaths(obeysRules ? &pathList : &group, &pathList, end == usable.getLength(), group);
    first = end;
  }
}

void
SoAction::beginTraversal(SoNode * node)
{
  traverse(node);
}

void
SoAction::endTraversal(SoNode *)
{
}

void
SoAction::switchToPathTraversal(SoPath * path)
{
  if (!path || path->getFullLength() == 0) {
    SoDebugError::post("SoAction::switchToPathTraversal", "the path is NULL or empty");
    return;
  }
  // The chain and paths are set aside but the state is not pushed, so what the inner traversal
  // sets stays unless the nodes restore it. terminated is not saved either: ending the inner
  // traversal ends the outer one.
  SoActionTraversal saved = std::move(pimpl->current);
  pimpl->current = SoActionTraversal();
  pimpl->current.appliedCode = PATH;
  pimpl->current.appliedPath = path;
  pimpl->current.paths.assign(1, path);
  path->ref();
  pimpl->traverseFrom(path->getHead(), FALSE);
  path->unrefNoDelete();
  pimpl->current = std::move(saved);
}

void
SoAction::switchToNodeTraversal(SoNode * node)
{
  if (!node) {
    SoDebugError::post("SoAction::switchToNodeTraversal", "the node is NULL");
    return;
  }
  SoActionTraversal saved = std::move(pimpl->current);
  pimpl->current = SoActionTraversal();
  // appliedCode keeps its default, NODE, and there are no paths, so nodes below see NO_PATH
  // whatever the outer code was.
  pimpl->current.appliedNode = node;
  pimpl->traverseFrom(node, FALSE);
  pimpl->current = std::move(saved);
}

// -- traversal -------------------------------------------------------------

void
SoAction::traverse(SoNode * node)
{
  // Once terminated is set, each later call returns here, which lets the whole walk unwind without
  // further node methods.
  if (!node || pimpl->terminated) return;
  SoActionMethodList * list = getTraversalMethods();
  if (!list) {
    SoDebugError::post("SoAction::traverse", "the action class %s is not registered",
                       getTypeId().getName().getString());
    return;
  }
  // The table has to be brought up to date with the registered methods before it is indexed by
  // node type.
  list->setUp();
  const SoActionMethod method = (*list)[SoNode::getActionMethodIndex(node->getTypeId())];
  if (method) method(this, node);
}

SbBool
SoAction::hasTerminated() const
{
  return pimpl->terminated;
}

void
SoAction::setTerminated(const SbBool flag)
{
  pimpl->terminated = flag;
}

// The tail is where the codes change from IN_PATH to BELOW_PATH. IN, IN, BELOW is at the tail; IN,
// BELOW, BELOW is already under it. A chain of one has no parent to compare, so the head is the
// tail if a path was applied.
SbBool
SoAction::isAtPathTail() const
{
  const std::vector<SoActionTraversal::Entry> & chain = pimpl->current.chain;
  if (chain.empty() || chain.back().code != BELOW_PATH) return FALSE;
  if (chain.size() == 1) return pimpl->current.appliedCode != NODE;
  return chain[chain.size() - 2].code == IN_PATH;
}

SoAction::AppliedCode
SoAction::getWhatAppliedTo() const
{
  return pimpl->current.appliedCode;
}

SoNode *
SoAction::getNodeAppliedTo() const
{
  // The code is checked so that a path traversal answers NULL.
  return pimpl->current.appliedCode == NODE ? pimpl->current.appliedNode : nullptr;
}

SoPath *
SoAction::getPathAppliedTo() const
{
  return pimpl->current.appliedCode == PATH ? pimpl->current.appliedPath : nullptr;
}

const SoPathList *
SoAction::getPathListAppliedTo() const
{
  return pimpl->current.appliedCode == PATH_LIST ? pimpl->current.appliedList : nullptr;
}

const SoPathList *
SoAction::getOriginalPathListAppliedTo() const
{
  return pimpl->current.appliedCode == PATH_LIST ? pimpl->current.originalList : nullptr;
}

SbBool
SoAction::isLastPathListAppliedTo() const
{
  return pimpl->current.lastInList;
}

SoAction::PathCode
SoAction::getCurPathCode() const
{
  return pimpl->current.chain.empty() ? NO_PATH : pimpl->current.chain.back().code;
}

SoAction::PathCode
SoAction::getPathCode(int & numIndices, const int *& indices)
{
  numIndices = 0;
  indices = nullptr;
  const SoActionTraversal & t = pimpl->current;
  if (t.chain.empty() || t.chain.back().code != IN_PATH) return getCurPathCode();
  const SoActionTraversal::Entry & at = t.chain.back();
  // The head is level 0, so a chain of n entries has its children at level n.
  const int level = static_cast<int>(t.chain.size());
  std::vector<int> & found = pimpl->pathCodeIndices;
  found.clear();
  for (int i = at.firstPath; i < at.endPath; ++i) {
    const int index = indexAt(t.paths[static_cast<size_t>(i)], level);
    // The paths are sorted, so equal indices are neighbours and comparing with the last one found
    // removes repeats: 0, 2, 2, 5 gives 0, 2, 5. A path cut short yields -1 and is left out.
    if (index >= 0 && (found.empty() || found.back() != index)) found.push_back(index);
  }
  numIndices = static_cast<int>(found.size());
  indices = found.data();
  return IN_PATH;
}

SoActionTraversal::Entry
SoActionP::entryFor(const int childIndex, SoNode * child) const
{
  // The chain must not be empty; pushCurPath() checks that first.
  const SoActionTraversal::Entry & parent = current.chain.back();
  SoActionTraversal::Entry entry{child, childIndex, parent.code, 0, 0};
  // Outside the chain a child simply takes its parent's code, and no path has to be looked at.
  if (parent.code != SoAction::IN_PATH) return entry;
  const int level = static_cast<int>(current.chain.size());
  // Sorting puts the paths through one child side by side, so a single run describes them. With
  // child indices 0, 2, 2, 5, child 2 gets the run from 1 to 3, and child 3 finds none and becomes
  // OFF_PATH.
  int first = parent.firstPath;
  while (first < parent.endPath && indexAt(current.paths[static_cast<size_t>(first)], level) != childIndex) ++first;
  int end = first;
  bool endsHere = false;
  while (end < parent.endPath && indexAt(current.paths[static_cast<size_t>(end)], level) == childIndex) {
    // A path of length level + 1 has this child as its last node. One such path is enough to make
    // the child BELOW_PATH, since it takes in the whole subgraph.
    endsHere = endsHere || current.paths[static_cast<size_t>(end)]->getFullLength() == level + 1;
    ++end;
  }
  entry.firstPath = first;
  entry.endPath = end;
  entry.code = first == end ? SoAction::OFF_PATH : endsHere ? SoAction::BELOW_PATH : SoAction::IN_PATH;
  return entry;
}

void
SoAction::pushCurPath(const int childIndex, SoNode * node)
{
  std::vector<SoActionTraversal::Entry> & chain = pimpl->current.chain;
  if (chain.empty()) {
    SoDebugError::post("SoAction::pushCurPath", "no traversal runs");
    return;
  }
  if (!node) {
    const SoChildList * children = chain.back().node ? chain.back().node->getChildren() : nullptr;
    // An index out of range leaves node null, yet the entry is still pushed so that the matching
    // popCurPath() stays balanced.
    if (children && childIndex >= 0 && childIndex < children->getLength()) node = (*children)[childIndex];
  }
  chain.push_back(pimpl->entryFor(childIndex, node));
}

void
SoAction::popPushCurPath(const int childIndex, SoNode * node)
{
  // The pop has to come first: entryFor() takes the chain's last entry as the parent, which must
  // be the group and not the previous sibling.
  popCurPath();
  pushCurPath(childIndex, node);
}

void
SoAction::popCurPath()
{
  std::vector<SoActionTraversal::Entry> & chain = pimpl->current.chain;
  // The head belongs to the traversal itself and is never popped here, so pushes and pops made by
  // node methods must balance.
  if (chain.size() <= 1) {
    SoDebugError::post("SoAction::popCurPath", "the current path holds only its head");
    return;
  }
  chain.pop_back();
}

void
SoAction::popCurPath(const PathCode)
{
  popCurPath();
}

SoNode *
SoAction::getCurPathTail()
{
  // Read straight from the chain, without building the path view.
  return pimpl->current.chain.empty() ? nullptr : pimpl->current.chain.back().node;
}

void
SoActionP::rebuildCurPath()
{
  if (!curPathView) {
    curPathView = new SoFullPath;
    curPathView->ref();
  }
  if (current.chain.empty()) {
    curPathView->truncate(0);
    return;
  }
  // Setting the head anew would discard the rest of the path, so it is done only when the head
  // differs.
  if (curPathView->getHead() != current.chain.front().node) curPathView->setHead(current.chain.front().node);
  // Keep the part that still agrees, then extend; a child list changed
  // under the traversal ends the path at the last node still in place.
  int keep = 1;
  const int length = static_cast<int>(current.chain.size());
  // If the chain has 4 entries and the view agrees on the first 2, keep ends at 2, the view is cut
  // to 2 nodes and two are appended. Moving between siblings thus costs little.
  while (keep < length && keep < curPathView->getFullLength() &&
         curPathView->getNode(keep) == current.chain[static_cast<size_t>(keep)].node &&
         curPathView->getIndex(keep) == current.chain[static_cast<size_t>(keep)].childIndex)
    ++keep;
  curPathView->truncate(keep);
  for (int i = keep; i < length; ++i) {
    const SoActionTraversal::Entry & entry = current.chain[static_cast<size_t>(i)];
    const SoChildList * children = curPathView->getNode(curPathView->getFullLength() - 1)->getChildren();
    if (!children) break;
    int index = entry.childIndex;
    // The recorded index may be stale after an insertion or removal among the children, so the
    // node is looked up by identity.
    if (index < 0 || index >= children->getLength() || (*children)[index] != entry.node)
      index = children->find(entry.node);
    if (index < 0) break;
    curPathView->append(index);
  }
}

const SoPath *
SoAction::getCurPath()
{
  // Brought up to date on each call, so pushes and pops touch just the chain; outside a traversal
  // the result is an empty path.
  pimpl->rebuildCurPath();
  return pimpl->curPathView;
}
