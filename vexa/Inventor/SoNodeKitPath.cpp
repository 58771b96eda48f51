/*
 * Presents the whole node chain of a path as a shorter sequence of kits. The view is worked out
 * from the chain on every call, so nothing has to be kept in step when the chain changes. Lookups
 * go through chainIndexOf, which turns a kit index into a chain position, and truncation cuts the
 * chain at such a position. Growing works in child indices: appendDownTo searches for them below
 * the tail, while the path overload of append copies them from the other chain.
 */
#include <Inventor/SoNodeKitPath.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodekits/SoBaseKit.h>

#include <vector>

namespace {

// The parameter is an SoPath so that getNode is the whole-chain one; the kit view's own getNode
// would lead back here through chainIndexOf. The head counts whatever its type, so a non-empty
// path has at least one step.
SbBool
isKitStep(const SoPath * path, const int chainIndex)
{
  const SoNode * node = path->getNode(chainIndex);
  return chainIndex == 0 || (node && node->isOfType(SoBaseKit::getClassTypeId()));
}

// The chain of child indices from node down to target, node excluded.
SbBool
findChildChain(const SoNode * node, const SoNode * target, std::vector<int> & chain)
{
  if (node == target) return TRUE;
  const SoChildList * children = node->getChildren();
  for (int i = 0; children && i < children->getLength(); ++i) {
    chain.push_back(i);
    if (findChildChain((*children)[i], target, chain)) return TRUE;
    // Drops the index of a branch without the target, so that after FALSE the chain is as it was
    // on entry.
    chain.pop_back();
  }
  return FALSE;
}

} // namespace

SoNodeKitPath::SoNodeKitPath(SoNode * head) : SoFullPath(head) {}

SoNodeKitPath::SoNodeKitPath(const int approxLength) : SoFullPath(approxLength) {}

SoNodeKitPath::~SoNodeKitPath() = default;

int
SoNodeKitPath::chainIndexOf(const int index) const
{
  if (index < 0) return -1;
  int kits = 0;
  // For a chain of kit, separator, kit, index 1 passes over position 1 and answers 2.
  for (int i = 0; i < getFullLength(); ++i)
    if (isKitStep(this, i) && kits++ == index) return i;
  return -1;
}

int
SoNodeKitPath::getLength() const
{
  int kits = 0;
  for (int i = 0; i < getFullLength(); ++i)
    if (isKitStep(this, i)) ++kits;
  return kits;
}

SoNode *
SoNodeKitPath::getTail() const
{
  return getNode(getLength() - 1);
}

SoNode *
SoNodeKitPath::getNode(const int index) const
{
  const int chainIndex = chainIndexOf(index);
  return chainIndex < 0 ? nullptr : SoPath::getNode(chainIndex);
}

SoNode *
SoNodeKitPath::getNodeFromTail(const int index) const
{
  return getNode(getLength() - 1 - index);
}

void
SoNodeKitPath::truncate(const int length)
{
  if (length <= 0) {
    SoPath::truncate(0);
    return;
  }
  const int chainIndex = chainIndexOf(length - 1);
  // A length beyond the number of kits finds no position and leaves the path whole.
  if (chainIndex >= 0) SoPath::truncate(chainIndex + 1);
}

void
SoNodeKitPath::pop()
{
  truncate(getLength() - 1);
}

SbBool
SoNodeKitPath::appendDownTo(const SoNode * node)
{
  SoNode * tail = SoPath::getNode(getFullLength() - 1);
  std::vector<int> chain;
  if (!tail || !node || !findChildChain(tail, node, chain)) return FALSE;
  for (const int index : chain) SoPath::append(index);
  return TRUE;
}

void
SoNodeKitPath::append(SoBaseKit * childKit)
{
  if (!appendDownTo(childKit))
    SoDebugError::post("SoNodeKitPath::append", "the kit is no part of the path's last kit");
}

void
SoNodeKitPath::append(const SoNodeKitPath * fromPath)
{
  if (!fromPath || fromPath->getFullLength() == 0) return;
  if (fromPath->getHead() != getTail()) {
    SoDebugError::post("SoNodeKitPath::append", "the path appended does not start at the last kit");
    return;
  }
  // The last kit may stand above the whole tail: continue from it.
  truncate(getLength());
  // Starts at 1 because the other path's head is already this path's last kit.
  for (int i = 1; i < fromPath->getFullLength(); ++i) SoPath::append(fromPath->getIndex(i));
}

SbBool
SoNodeKitPath::containsNode(SoBaseKit * node) const
{
  for (int i = 0; i < getLength(); ++i)
    if (getNode(i) == node) return TRUE;
  return FALSE;
}

int
SoNodeKitPath::findFork(const SoNodeKitPath * path) const
{
  if (!path || getHead() != path->getHead()) return -1;
  int fork = 0;
  while (fork + 1 < getLength() && fork + 1 < path->getLength() && getNode(fork + 1) == path->getNode(fork + 1))
    ++fork;
  return fork;
}

// Compares the kits alone: paths that differ just in the nodes between or after their kits are
// equal.
int
operator==(const SoNodeKitPath & p1, const SoNodeKitPath & p2)
{
  if (p1.getLength() != p2.getLength()) return FALSE;
  for (int i = 0; i < p1.getLength(); ++i)
    if (p1.getNode(i) != p2.getNode(i)) return FALSE;
  return TRUE;
}
