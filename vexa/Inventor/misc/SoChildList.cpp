/*
 * Edits a node's children while keeping three parties in step: the parent as auditor of each
 * child, the registered paths with their indices, and the parent itself. An edit first fixes the
 * list and the auditor entries, then tells the paths, and notifies the parent last, so that
 * whoever reacts to the notification finds list and paths agreeing. Traversal pushes each child on
 * the action's current path and follows children that move during their own traversal.
 */
#include <Inventor/misc/SoChildList.h>

#include <Inventor/SoPath.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/nodes/SoNode.h>

#include <algorithm>
#include <climits>

SoChildList::SoChildList(SoNode * parentNode) : parent(parentNode) {}

SoChildList::SoChildList(SoNode * parentNode, const int size) : SoNodeList(size), parent(parentNode) {}

SoChildList::SoChildList(SoNode * parentNode, const SoChildList & list) : parent(parentNode)
{
  // Goes through append, so each child is held for this parent. Paths registered with the other
  // list are not taken over.
  copy(list);
}

SoChildList::~SoChildList()
{
  // The parent goes away: the children must no longer tell it anything.
  for (const auto & held : occurrences) const_cast<SoNode *>(held.first)->removeAuditor(parent, SoNotRec::PARENT);
  // The base class's truncate follows, not this class's, so neither paths nor parent are told. It
  // comes after the auditor entries are gone because dropping the references may delete the
  // children.
  occurrences.clear();
  SoNodeList::truncate(0);
}

void
SoChildList::holdChild(SoNode * child)
{
  // One auditor entry per distinct child: a child held twice tells its
  // parent once.
  if (occurrences[child]++ == 0) child->addAuditor(parent, SoNotRec::PARENT);
}

void
SoChildList::releaseChild(SoNode * child)
{
  // With a child held twice, the first release only lowers the count from 2 to 1; the second
  // erases the entry and ends the auditing.
  const auto found = occurrences.find(child);
  if (found == occurrences.end() || --found->second > 0) return;
  occurrences.erase(found);
  child->removeAuditor(parent, SoNotRec::PARENT);
}

void
SoChildList::notifyParent()
{
  if (parent) parent->startNotify();
}

SbPList
SoChildList::pathsToTell() const
{
  return auditors;
}

void
SoChildList::append(SoNode * child)
{
  insert(child, getLength());
}

void
SoChildList::insert(SoNode * child, const int addBefore)
{
  if (!child) {
    SoDebugError::post("SoChildList::insert", "a NULL child is not added");
    return;
  }
  if (addBefore < 0 || addBefore > getLength()) {
    SoDebugError::post("SoChildList::insert", "index %d out of range (0..%d)", addBefore, getLength());
    return;
  }
  holdChild(child);
  SoNodeList::insert(child, addBefore);
  const SbPList paths = pathsToTell();
  for (int i = 0; i < paths.getLength(); ++i) {
    // An earlier path's reaction may have unregistered this one, and perhaps deleted it. The
    // pointer is therefore only compared until the list confirms it is still registered.
    if (auditors.find(paths[i]) < 0) continue;
    static_cast<SoPath *>(paths[i])->insertIndex(parent, addBefore);
  }
  notifyParent();
}

void
SoChildList::remove(const int index)
{
  if (index < 0 || index >= getLength()) {
    SoDebugError::post("SoChildList::remove", "index %d out of range (0..%d)", index, getLength() - 1);
    return;
  }
  SoNode * child = get(index);
  // Alive until the parent no longer audits it and the paths are fixed.
  child->ref();
  SoNodeList::remove(index);
  releaseChild(child);
  const SbPList paths = pathsToTell();
  for (int i = 0; i < paths.getLength(); ++i) {
    if (auditors.find(paths[i]) < 0) continue;
    static_cast<SoPath *>(paths[i])->removeIndex(parent, index);
  }
  notifyParent();
  child->unref();
}

void
SoChildList::truncate(const int length)
{
  if (length < 0 || length > getLength()) {
    SoDebugError::post("SoChildList::truncate", "length %d out of range (0..%d)", length, getLength());
    return;
  }
  if (length == getLength()) return;
  // This second list keeps the dropped children referenced until releaseChild has dealt with them.
  SoNodeList removed;
  for (int i = length; i < getLength(); ++i) removed.append(get(i));
  const int oldLength = getLength();
  SoNodeList::truncate(length);
  for (int i = 0; i < removed.getLength(); ++i) releaseChild(removed[i]);
  const SbPList paths = pathsToTell();
  for (int i = 0; i < paths.getLength(); ++i) {
    // Highest index first, so that each index still means what it did before the cut. Going from 5
    // children to 2 tells 4, 3, 2; upwards, a path at 3 would shift to 2 on the first call and
    // then be missed.
    for (int index = oldLength - 1; index >= length; --index) {
      if (auditors.find(paths[i]) < 0) break;
      static_cast<SoPath *>(paths[i])->removeIndex(parent, index);
    }
  }
  notifyParent();
}

void
SoChildList::copy(const SoChildList & list)
{
  // Copying a list onto itself would empty it before anything was read.
  if (this == &list) return;
  truncate(0);
  for (int i = 0; i < list.getLength(); ++i) append(list[i]);
}

void
SoChildList::set(const int index, SoNode * child)
{
  if (!child) {
    SoDebugError::post("SoChildList::set", "a NULL child is not set");
    return;
  }
  if (index < 0 || index >= getLength()) {
    SoDebugError::post("SoChildList::set", "index %d out of range (0..%d)", index, getLength() - 1);
    return;
  }
  SoNode * old = get(index);
  if (old == child) return;
  // Leaving the list may drop the last reference to the old child, yet its auditor entry is still
  // to be removed.
  old->ref();
  holdChild(child);
  SoNodeList::set(index, child);
  releaseChild(old);
  const SbPList paths = pathsToTell();
  for (int i = 0; i < paths.getLength(); ++i) {
    if (auditors.find(paths[i]) < 0) continue;
    static_cast<SoPath *>(paths[i])->replaceIndex(parent, index, child);
  }
  notifyParent();
  old->unref();
}

void
SoChildList::addPathAuditor(SoPath * path)
{
  // Registered at most once, so an edit shifts a path's index once and a single removal
  // unregisters it.
  if (auditors.find(path) < 0) auditors.append(path);
}

void
SoChildList::removePathAuditor(SoPath * path)
{
  const int index = auditors.find(path);
  if (index >= 0) auditors.remove(index);
}

// -- traversal -------------------------------------------------------------

int
SoChildList::traverseChild(SoAction * action, const int index)
{
  SoNode * child = get(index);
  child->ref();
  action->pushCurPath(index, child);
  if (action->getCurPathCode() != SoAction::OFF_PATH || child->affectsState()) action->traverse(child);
  action->popCurPath();
  // An insertion left of the child moved it on: go on after where it is
  // now, so that it is not met again.
  int at = index;
  // Only positions to the right are searched. If a node is inserted at 0 while child 2 is
  // traversed, the child is found at 3, and the caller's loop goes on with 4.
  if (index >= getLength() || get(index) != child) {
    for (int i = index + 1; i < getLength(); ++i) {
      if (get(i) != child) continue;
      at = i;
      break;
    }
  }
  child->unref();
  return at;
}

void
SoChildList::traverse(SoAction * action)
{
  traverse(action, 0, INT_MAX);
}

void
SoChildList::traverseByPathCode(SoAction * action)
{
  int numIndices;
  const int * indices;
  if (action->getPathCode(numIndices, indices) == SoAction::IN_PATH)
    traverseInPath(action, numIndices, indices);
  else
    traverse(action);
}

void
SoChildList::traverse(SoAction * action, const int childIndex)
{
  if (childIndex < 0 || childIndex >= getLength()) {
    SoDebugError::post("SoChildList::traverse", "child index %d out of range (0..%d)", childIndex, getLength() - 1);
    return;
  }
  traverse(action, childIndex, childIndex);
}

void
SoChildList::traverse(SoAction * action, const int firstChild, const int lastChild)
{
  // The index returned by traverseChild replaces the loop variable, and the length bounds the
  // range, which is why INT_MAX can stand for the last child.
  for (int i = std::max(firstChild, 0); i <= lastChild && i < getLength() && !action->hasTerminated(); ++i)
    i = traverseChild(action, i);
}

void
SoChildList::traverseInPath(SoAction * action, const int numIndices, const int * indices)
{
  if (numIndices <= 0 || !indices) return;
  int last = indices[numIndices - 1];
  for (int i = 0; i <= last && i < getLength() && !action->hasTerminated(); ++i) {
    i = traverseChild(action, i);
    // The paths follow edits of this list: where they now end here is read
    // again after every child.
    int count;
    const int * now;
    // Tested before the new indices are read: once the action is no longer on the way down a path,
    // or the path gives no index here, there is no last child to go to.
    if (action->getPathCode(count, now) != SoAction::IN_PATH || count == 0) break;
    last = now[count - 1];
  }
}
