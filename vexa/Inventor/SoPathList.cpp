/*
 * Keeps typed paths on top of SoBaseList and offers search, ordering and pruning. Sorting groups
 * paths by head and orders each group by child indices, which puts a path directly before those
 * that continue it. Pruning relies on that order, because it compares a path with just the last
 * one kept, so sort() has to run before uniquify().
 */
#include <Inventor/SoPathList.h>

#include <Inventor/SoPath.h>

#include <algorithm>
#include <vector>

namespace {

// Under one head: by child indices, a path before those it leads into.
bool
precedes(const SoPath * a, const SoPath * b)
{
  // Node 0 is the head and has no child index, so comparing starts at 1. Indices (0, 1, 5) come
  // before (0, 2), since 1 < 2 decides at node 2, and (0) comes before (0, 3) by length. Equal
  // chains give false, as a strict ordering must.
  const int common = std::min(a->getFullLength(), b->getFullLength());
  for (int i = 1; i < common; ++i)
    if (a->getIndex(i) != b->getIndex(i)) return a->getIndex(i) < b->getIndex(i);
  return a->getFullLength() < b->getFullLength();
}

// TRUE when the chain of prefix is the start of the chain of path.
bool
leadsInto(const SoPath * prefix, const SoPath * path)
{
  // Indices name the same nodes only under the same head. Equal chains pass too.
  if (prefix->getFullLength() > path->getFullLength() || prefix->getHead() != path->getHead()) return false;
  for (int i = 1; i < prefix->getFullLength(); ++i)
    if (prefix->getIndex(i) != path->getIndex(i)) return false;
  return true;
}

} // namespace

void
SoPathList::append(SoPath * path)
{
  SoBaseList::append(path);
}

void
SoPathList::insert(SoPath * path, const int insertBefore)
{
  SoBaseList::insert(path, insertBefore);
}

void
SoPathList::set(const int index, SoPath * path)
{
  SoBaseList::set(index, path);
}

int
SoPathList::find(const SoPath * path) const
{
  // The search compares addresses, so it is given the SoBase pointer, the type under which
  // append() hands paths on.
  return SbPList::find(const_cast<SoBase *>(static_cast<const SoBase *>(path)));
}

int
SoPathList::findPath(const SoPath & path) const
{
  for (int i = 0; i < getLength(); ++i) {
    const SoPath * candidate = get(i);
    if (candidate && *candidate == path) return i;
  }
  return -1;
}

SoPath *
SoPathList::get(const int index) const
{
  return static_cast<SoPath *>(SoBaseList::get(index));
}

void
SoPathList::sort()
{
  // The list keeps the paths alive while it is rebuilt.
  const SoPathList keep(*this);
  std::vector<const SoNode *> heads;
  std::vector<std::pair<size_t, SoPath *>> ranked;
  for (int i = 0; i < getLength(); ++i) {
    SoPath * path = get(i);
    const SoNode * head = path ? path->getHead() : nullptr;
    // A head's rank is its position in heads: heads B, A, B give ranks 0, 1, 0. A null entry ranks
    // under the null head.
    const auto found = std::find(heads.begin(), heads.end(), head);
    if (found == heads.end()) heads.push_back(head);
    ranked.emplace_back(static_cast<size_t>(std::find(heads.begin(), heads.end(), head) - heads.begin()), path);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const std::pair<size_t, SoPath *> & a, const std::pair<size_t, SoPath *> & b) {
                     if (a.first != b.first) return a.first < b.first;
                     return a.second && b.second && precedes(a.second, b.second);
                   });
  truncate(0);
  for (const auto & entry : ranked) append(entry.second);
}

void
SoPathList::uniquify()
{
  int kept = -1;
  // The index stays put after a removal because the next path moves into that slot. With one head,
  // the sorted paths (0), (0), (0, 1), (1) shrink to (0), (1). Null entries stay and do not become
  // the path compared against.
  for (int i = 0; i < getLength();) {
    const SoPath * path = get(i);
    if (path && kept >= 0 && get(kept) && leadsInto(get(kept), path)) {
      remove(i);
      continue;
    }
    if (path) kept = i;
    ++i;
  }
}
