/*
 * Stores points and their user data in two parallel arrays, with a hash map from each point to its
 * index so that duplicates are found without a scan. Adding, removing and clearing must keep all
 * three in step. Points with a NaN are in the arrays but not in the map, as they equal nothing and
 * could not be looked up again.
 */
#include <Inventor/SbBSPTree.h>

#include <Inventor/errors/SoDebugError.h>

#include <cmath>
#include <cstring>

size_t
SbBSPTree::PointHash::operator()(const SbVec3f & p) const
{
  // Adding +0.0 turns -0.0 into +0.0, so values that compare equal hash equal.
  size_t h = 0;
  for (int i = 0; i < 3; ++i) {
    const float canonical = p[i] + 0.0f;
    uint32_t bits;
    std::memcpy(&bits, &canonical, sizeof(bits));
    h = h * 0x9e3779b97f4a7c15ull + bits;
    h ^= h >> 29;
  }
  return h;
}

SbBSPTree::SbBSPTree(int, int initsize)
{
  clear(initsize);
}

SbBool
SbBSPTree::hasNaN(const SbVec3f & p)
{
  return std::isnan(p[0]) || std::isnan(p[1]) || std::isnan(p[2]);
}

SbBool
SbBSPTree::isValidIndex(int idx, const char * source) const
{
  if (idx >= 0 && idx < numPoints()) return TRUE;
  SoDebugError::post(source, "point index %d out of range (%d points)", idx, numPoints());
  return FALSE;
}

SbVec3f
SbBSPTree::getPoint(int idx) const
{
  if (!isValidIndex(idx, "SbBSPTree::getPoint")) return SbVec3f(0.0f, 0.0f, 0.0f);
  return points[static_cast<size_t>(idx)];
}

void
SbBSPTree::getPoint(int idx, SbVec3f & pt) const
{
  pt = getPoint(idx);
}

void *
SbBSPTree::getUserData(int idx) const
{
  if (!isValidIndex(idx, "SbBSPTree::getUserData")) return NULL;
  return userData[static_cast<size_t>(idx)];
}

void
SbBSPTree::setUserData(int idx, void * data)
{
  if (!isValidIndex(idx, "SbBSPTree::setUserData")) return;
  userData[static_cast<size_t>(idx)] = data;
}

int
SbBSPTree::addPoint(const SbVec3f & pt, void * data)
{
  const int existing = findPoint(pt);
  // The stored point keeps its own user data; the data passed in is ignored.
  if (existing >= 0) return existing;
  const int idx = numPoints();
  points.push_back(pt);
  userData.push_back(data);
  if (!hasNaN(pt)) indexOf.emplace(pt, idx);
  return idx;
}

int
SbBSPTree::findPoint(const SbVec3f & pt) const
{
  if (hasNaN(pt)) return -1;
  const auto found = indexOf.find(pt);
  return found == indexOf.end() ? -1 : found->second;
}

int
SbBSPTree::removePoint(const SbVec3f & pt)
{
  const int idx = findPoint(pt);
  if (idx >= 0) removePoint(idx);
  return idx;
}

void
SbBSPTree::removePoint(int idx)
{
  if (!isValidIndex(idx, "SbBSPTree::removePoint")) return;
  const size_t at = static_cast<size_t>(idx);
  // Must come before the slot is overwritten, as the key is read from it.
  if (!hasNaN(points[at])) indexOf.erase(points[at]);
  const size_t last = points.size() - 1;
  // Removing index 1 from A, B, C, D moves D to index 1 and maps it there, so an index kept for D
  // goes stale. The last point needs no move, and mapping it again would undo the erase.
  if (at != last) {
    points[at] = points[last];
    userData[at] = userData[last];
    if (!hasNaN(points[at])) indexOf[points[at]] = idx;
  }
  points.pop_back();
  userData.pop_back();
}

void
SbBSPTree::clear(int initsize)
{
  // A negative size counts as zero. User data pointers are dropped, not freed.
  const size_t reserve = initsize > 0 ? static_cast<size_t>(initsize) : 0;
  points.clear();
  userData.clear();
  indexOf.clear();
  points.reserve(reserve);
  userData.reserve(reserve);
}
