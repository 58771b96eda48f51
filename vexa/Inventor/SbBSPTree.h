#ifndef VEXA_SBBSPTREE_H
#define VEXA_SBBSPTREE_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbVec3f.h>

#include <unordered_map>
#include <vector>

// A set of distinct points in insertion order, each with a pointer of user
// data, for merging shared vertices. Points match when their components
// compare equal, so -0.0 and 0.0 are one point, and a point with a NaN
// component matches nothing (each such point is stored anew).
class VEXA_DLL_API SbBSPTree {
public:
  // The node size is accepted for compatibility; look-ups are hashed.
  SbBSPTree(int maxnodepoints = 64, int initsize = 4);
  SbBSPTree(const SbBSPTree &) = delete;
  SbBSPTree & operator=(const SbBSPTree &) = delete;

  int numPoints() const { return static_cast<int>(points.size()); }
  // Out-of-range indices give (0, 0, 0) or NULL, with a message.
  SbVec3f getPoint(int idx) const;
  void getPoint(int idx, SbVec3f & pt) const;
  void * getUserData(int idx) const;
  void setUserData(int idx, void * data);

  // The index of the equal point already stored, else of the point appended.
  int addPoint(const SbVec3f & pt, void * userdata = NULL);
  // The index of the equal point, or -1.
  int findPoint(const SbVec3f & pt) const;
  // Removes the point and returns its former index, or -1 when absent. The
  // last point takes over the freed index.
  int removePoint(const SbVec3f & pt);
  void removePoint(int idx);
  void clear(int initsize = 4);

  // The points, contiguous, in index order.
  const SbVec3f * getPointsArrayPtr() const { return points.data(); }

private:
  struct PointHash {
    size_t operator()(const SbVec3f & p) const;
  };
  SbBool isValidIndex(int idx, const char * source) const;
  static SbBool hasNaN(const SbVec3f & p);

  std::vector<SbVec3f> points;
  std::vector<void *> userData;
  std::unordered_map<SbVec3f, int, PointHash> indexOf;
};

#endif
