/*
 * Keeps a path as two parallel lists, in which entry i of indices tells which child of node i - 1
 * node i is, with -1 for the head. setHead, append and truncate edit both and keep the path
 * registered as auditor of its head and with the child list of each node but the last. Those child
 * lists call insertIndex, removeIndex and replaceIndex back, so the indices follow edits of the
 * scene. When the chain shrinks, registrations go before nodes, since letting a node go may
 * destroy its list.
 */
#include <Inventor/SoPath.h>

#include <Inventor/SoFullPath.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPathList.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoNode.h>
#include <vx/atexit.h>

SoType SoPath::classTypeId;

namespace {

// A node with children that is no group keeps them to itself (a kit's
// parts, a file's contents): the public path ends there.
SbBool
hidesChildren(const SoNode * node)
{
  return node->getChildren() != nullptr && !node->isOfType(SoGroup::getClassTypeId());
}

} // namespace

void
SoPath::initClass()
{
  if (!classTypeId.isBad()) return;
  SoBase::initClass();
  classTypeId = SoType::createType(SoBase::getClassTypeId(), "Path", &SoPath::createInstance);
  // Taking the type back at exit leaves classTypeId bad, so that initClass can register it anew.
  vx_vexa_atexit_static_internal([] {
    SoType::removeType(classTypeId.getName());
    classTypeId = SoType::badType();
  });
}

SoType
SoPath::getClassTypeId()
{
  return classTypeId;
}

SoType
SoPath::getTypeId() const
{
  return classTypeId;
}

void *
SoPath::createInstance()
{
  return new SoFullPath;
}

SoPath::SoPath() : SoPath(4) {}

SoPath::SoPath(const int approxLength) : nodes(approxLength), indices(approxLength) {}

SoPath::SoPath(SoNode * head) : SoPath(4)
{
  setHead(head);
}

// Works on the lists directly, not through truncate, so that a path being destroyed notifies
// nobody. The nodes go last because the head and the child lists have to exist while the path
// signs off.
SoPath::~SoPath()
{
  auditHead(FALSE);
  updateChildListAuditing(0);
  nodes.truncate(0);
}

// -- editing ---------------------------------------------------------------

void
SoPath::auditHead(SbBool flag)
{
  SoNode * head = getHead();
  if (!head) return;
  if (flag)
    head->addAuditor(this, SoNotRec::PARENT);
  else
    head->removeAuditor(this, SoNotRec::PARENT);
}

// Changes only the difference between auditedLists and what the first length nodes call for. With
// length 3 the lists of nodes 0 and 1 are wanted; no index on the path refers to children of node
// 2. The nodes have to be in the chain at the call, so it comes before shrinking and after
// growing.
void
SoPath::updateChildListAuditing(const int length)
{
  SbPList wanted;
  for (int i = 0; i + 1 < length; ++i) {
    SoChildList * children = nodes[i]->getChildren();
    if (children && wanted.find(children) < 0) wanted.append(children);
  }
  // Runs backwards so that remove(i) shifts only entries already looked at.
  for (int i = auditedLists.getLength() - 1; i >= 0; --i) {
    if (wanted.find(auditedLists[i]) >= 0) continue;
    static_cast<SoChildList *>(auditedLists[i])->removePathAuditor(this);
    auditedLists.remove(i);
  }
  for (int i = 0; i < wanted.getLength(); ++i) {
    if (auditedLists.find(wanted[i]) >= 0) continue;
    static_cast<SoChildList *>(wanted[i])->addPathAuditor(this);
    auditedLists.append(wanted[i]);
  }
}

void
SoPath::pathChanged()
{
  if (getAuditors().getLength() > 0) startNotify();
}

void
SoPath::appendNode(SoNode * node, const int childIndex)
{
  nodes.append(node);
  indices.append(childIndex);
}

void
SoPath::setHead(SoNode * node)
{
  // Held across truncate(0), which may drop the last reference when node is on this path already.
  // unrefNoDelete then leaves it to the reference of the node list.
  if (node) node->ref();
  truncate(0);
  if (node) {
    appendNode(node, -1);
    auditHead(TRUE);
    node->unrefNoDelete();
  }
  pathChanged();
}

SoNode *
SoPath::getHead() const
{
  return getFullLength() > 0 ? nodes[0] : nullptr;
}

void
SoPath::append(const int childIndex)
{
  // The tail of the whole chain, so a path can lead on into hidden children that getTail does not
  // show.
  SoNode * tail = getFullTail();
  if (!tail) {
    SoDebugError::post("SoPath::append", "the path has no head");
    return;
  }
  const SoChildList * children = tail->getChildren();
  if (!children) {
    SoDebugError::post("SoPath::append", "the tail (a %s) has no children", tail->getTypeId().getName().getString());
    return;
  }
  if (childIndex < 0 || childIndex >= children->getLength()) {
    SoDebugError::post("SoPath::append", "child index %d out of range (0..%d)", childIndex,
                       children->getLength() - 1);
    return;
  }
  appendNode((*children)[childIndex], childIndex);
  updateChildListAuditing(getFullLength());
  pathChanged();
}

void
SoPath::append(SoNode * childNode)
{
  SoNode * tail = getFullTail();
  const SoChildList * children = tail ? tail->getChildren() : nullptr;
  const int index = children && childNode ? children->find(childNode) : -1;
  if (index < 0) {
    SoDebugError::post("SoPath::append", "the node is not a child of the tail");
    return;
  }
  append(index);
}

void
SoPath::append(const SoPath * fromPath)
{
  if (!fromPath || fromPath->getFullLength() == 0) return;
  if (fromPath->getHead() != getFullTail()) {
    SoDebugError::post("SoPath::append", "the head of the appended path is not the tail of this path");
    return;
  }
  // Read first: fromPath may be this path.
  SbIntList childIndices;
  // Starts at 1 to skip the -1 of the head. The indices are enough, as both chains go on from the
  // same node.
  for (int i = 1; i < fromPath->getFullLength(); ++i) childIndices.append(fromPath->getIndex(i));
  for (int i = 0; i < childIndices.getLength(); ++i) append(childIndices[i]);
}

void
SoPath::truncate(const int length)
{
  if (length < 0 || length > getFullLength()) {
    SoDebugError::post("SoPath::truncate", "length %d out of range (0..%d)", length, getFullLength());
    return;
  }
  if (length == getFullLength()) return;
  // Before the nodes are let go, which may destroy the lists.
  if (length == 0) auditHead(FALSE);
  updateChildListAuditing(length);
  nodes.truncate(length);
  indices.truncate(length);
  pathChanged();
}

// -- queries ---------------------------------------------------------------

int
SoPath::getLength() const
{
  const int full = getFullLength();
  // In a chain of group, kit and part, the kit at i = 1 hides its children, so the public length
  // is 2 and the full length 3. The last node is not tested, as nothing below it is on the path.
  for (int i = 0; i + 1 < full; ++i)
    if (hidesChildren(nodes[i])) return i + 1;
  return full;
}

SoNode *
SoPath::getTail() const
{
  return getLength() > 0 ? nodes[getLength() - 1] : nullptr;
}

SoNode *
SoPath::getFullTail() const
{
  return getFullLength() > 0 ? nodes[getFullLength() - 1] : nullptr;
}

SoNode *
SoPath::getNode(const int index) const
{
  if (index < 0 || index >= getFullLength()) {
    SoDebugError::post("SoPath::getNode", "index %d out of range (0..%d)", index, getFullLength() - 1);
    return nullptr;
  }
  return nodes[index];
}

// Counts back from the public tail, which is index 0. With a public length of 2, index 1 gives the
// head and index 2 turns into -1, which getNode refuses.
SoNode *
SoPath::getNodeFromTail(const int index) const
{
  return getNode(getLength() - 1 - index);
}

int
SoPath::getIndex(const int index) const
{
  if (index < 0 || index >= getFullLength()) {
    SoDebugError::post("SoPath::getIndex", "index %d out of range (0..%d)", index, getFullLength() - 1);
    return -1;
  }
  return indices[index];
}

int
SoPath::getIndexFromTail(const int index) const
{
  return getIndex(getLength() - 1 - index);
}

int
SoPath::findNode(const SoNode * node) const
{
  return nodes.find(node);
}

SbBool
SoPath::containsPath(const SoPath * path) const
{
  if (!path || path->getFullLength() == 0) return FALSE;
  // The index of path's head is not compared: it is -1 there, while the same node further down
  // this chain has a real one. With nodes A, B, C and indices -1, 2, 0 here, a path B, C with
  // indices -1, 0 matches at start 1.
  for (int start = 0; start + path->getFullLength() <= getFullLength(); ++start) {
    if (nodes[start] != path->nodes[0]) continue;
    SbBool same = TRUE;
    for (int i = 1; same && i < path->getFullLength(); ++i)
      same = indices[start + i] == path->indices[i] && nodes[start + i] == path->nodes[i];
    if (same) return TRUE;
  }
  return FALSE;
}

int
SoPath::findFork(const SoPath * path) const
{
  if (!path || getFullLength() == 0 || path->getFullLength() == 0 || getHead() != path->getHead()) return -1;
  // The heads are equal, so node 0 is shared at least. Indices count as well as nodes, since one
  // node can be a child of the same parent twice: -1, 0, 3 and -1, 0, 4 fork at 1.
  int last = 0;
  while (last + 1 < getFullLength() && last + 1 < path->getFullLength() &&
         indices[last + 1] == path->indices[last + 1] && nodes[last + 1] == path->nodes[last + 1])
    ++last;
  return last;
}

SoPath *
SoPath::copy(const int startFromNodeIndex, int numNodes) const
{
  // A start equal to the length is accepted only for an empty path, whose copy is empty too.
  if (startFromNodeIndex < 0 || startFromNodeIndex > getFullLength() ||
      (startFromNodeIndex == getFullLength() && getFullLength() > 0)) {
    SoDebugError::post("SoPath::copy", "start %d out of range (0..%d)", startFromNodeIndex, getFullLength() - 1);
    return nullptr;
  }
  const int available = getFullLength() - startFromNodeIndex;
  // From start 2 of 5 nodes, a numNodes of 0 or 9 gives the 3 that are left.
  if (numNodes <= 0 || numNodes > available) numNodes = available;
  SoPath * result = new SoFullPath(numNodes);
  if (numNodes == 0) return result;
  // Becomes the head of the copy and so loses its index. appendNode does no auditing; that is done
  // once the chain is complete.
  result->appendNode(nodes[startFromNodeIndex], -1);
  result->auditHead(TRUE);
  for (int i = 1; i < numNodes; ++i)
    result->appendNode(nodes[startFromNodeIndex + i], indices[startFromNodeIndex + i]);
  result->updateChildListAuditing(result->getFullLength());
  return result;
}

int
operator==(const SoPath & p1, const SoPath & p2)
{
  if (&p1 == &p2) return TRUE;
  if (p1.getFullLength() != p2.getFullLength()) return FALSE;
  for (int i = 0; i < p1.getFullLength(); ++i)
    if (p1.nodes[i] != p2.nodes[i] || p1.indices[i] != p2.indices[i]) return FALSE;
  return TRUE;
}

SoPath *
SoPath::getByName(const SbName & name)
{
  return static_cast<SoPath *>(SoBase::getNamedBase(name, getClassTypeId()));
}

int
SoPath::getByName(const SbName & name, SoPathList & list)
{
  SoBaseList found;
  // The temporary list takes no references, because releasing them at its end could destroy a path
  // that nobody else references.
  found.addReferences(FALSE);
  const int count = SoBase::getNamedBases(name, found, getClassTypeId());
  for (int i = 0; i < count; ++i) list.append(static_cast<SoPath *>(found[i]));
  return count;
}

// -- child list edits ------------------------------------------------------

void
SoPath::insertIndex(SoNode * parent, const int newIndex)
{
  SbBool changed = FALSE;
  // The step from node i to its child is held in indices[i + 1]. With a child inserted at 2, index
  // 1 stays and 2 becomes 3; the nodes themselves do not change.
  for (int i = 0; i + 1 < getFullLength(); ++i) {
    if (nodes[i] != parent || indices[i + 1] < newIndex) continue;
    ++indices[i + 1];
    changed = TRUE;
  }
  if (changed) pathChanged();
}

void
SoPath::removeIndex(SoNode * parent, const int oldIndex)
{
  for (int i = 0; i + 1 < getFullLength(); ++i) {
    if (nodes[i] != parent) continue;
    if (indices[i + 1] == oldIndex) {
      // Without its child the rest of the chain hangs nowhere.
      truncate(i + 1);
      return;
    }
    // Later children move down by one: once child 2 is removed, index 3 becomes 2 and index 1
    // stays.
    if (indices[i + 1] > oldIndex) {
      --indices[i + 1];
      pathChanged();
    }
  }
}

void
SoPath::replaceIndex(SoNode * parent, const int index, SoNode * newChild)
{
  for (int i = 0; i + 1 < getFullLength(); ++i) {
    if (nodes[i] != parent || indices[i + 1] != index) continue;
    // What hung below the old child does not hang below the new one.
    newChild->ref();
    // The lists are cut here and not with truncate, so that auditors hear of one finished change
    // and not of the shortened path. With parent at i = 1 of 4 nodes, two are kept and newChild
    // makes three.
    updateChildListAuditing(i + 1);
    nodes.truncate(i + 1);
    indices.truncate(i + 1);
    appendNode(newChild, index);
    newChild->unrefNoDelete();
    // Registers with the child list of parent again, which was dropped above while parent counted
    // as the last node.
    updateChildListAuditing(getFullLength());
    pathChanged();
    return;
  }
}

// -- files -----------------------------------------------------------------

SbBool
SoPath::readInstance(SoInput * in, unsigned short)
{
  truncate(0);
  char c;
  if (in->read(c)) {
    in->putBack(c);
    // "Path { }" is an empty path.
    if (c == '}') return TRUE;
  }
  SoBase * head = nullptr;
  if (!SoBase::read(in, head, SoNode::getClassTypeId())) return FALSE;
  SbString where;
  if (!head) {
    in->getLocationString(where);
    SoDebugError::post("SoPath::readInstance", "premature end of input in a path %s", where.getString());
    return FALSE;
  }
  // From here on a failure returns FALSE but leaves the part read so far in the path.
  setHead(static_cast<SoNode *>(head));
  int numIndices;
  if (!in->read(numIndices) || numIndices < 0) {
    in->getLocationString(where);
    SoDebugError::post("SoPath::readInstance", "expected the number of child indices of a path %s",
                       where.getString());
    return FALSE;
  }
  // Every index is read before it is stored and names an existing child, so
  // the count in the file allocates nothing by itself.
  for (int i = 0; i < numIndices; ++i) {
    int index;
    if (!in->read(index)) {
      in->getLocationString(where);
      SoDebugError::post("SoPath::readInstance", "expected child index %d of %d of a path %s", i + 1,
                         numIndices, where.getString());
      return FALSE;
    }
    const SoChildList * children = getFullTail()->getChildren();
    // append makes the same checks but only posts a message, so without this the read would go on
    // with a step missing.
    if (!children || index < 0 || index >= children->getLength()) {
      in->getLocationString(where);
      SoDebugError::post("SoPath::readInstance", "child index %d of a path does not name a child of a %s %s",
                         index, getFullTail()->getTypeId().getName().getString(), where.getString());
      return FALSE;
    }
    append(index);
  }
  return TRUE;
}
