#ifndef VEXA_SOPICKEDPOINTLIST_H
#define VEXA_SOPICKEDPOINTLIST_H

#include <Inventor/SbPList.h>

class SoPickedPoint;

// A list of picked points that owns them: removing, replacing or truncating
// deletes what leaves the list, and a copy of the list copies the points.
class VEXA_DLL_API SoPickedPointList {
public:
  SoPickedPointList() = default;
  SoPickedPointList(const SoPickedPointList & other);
  SoPickedPointList & operator=(const SoPickedPointList & other);
  ~SoPickedPointList();

  void append(SoPickedPoint * point);
  void insert(SoPickedPoint * point, const int insertBefore);
  void set(const int index, SoPickedPoint * point);
  void remove(const int index);
  void truncate(const int length);
  int getLength() const { return points.getLength(); }
  // NULL, with a message, outside 0..getLength()-1.
  SoPickedPoint * get(const int index) const;
  SoPickedPoint * operator[](const int index) const { return get(index); }

private:
  SbBool isValidIndex(const int index, const char * source) const;

  SbPList points;
};

#endif
