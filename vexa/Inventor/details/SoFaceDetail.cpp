/*
 * Holds a face's vertices in a vector of point details kept by value, so copy() duplicates them
 * along with the two indices. setPoint() and getPoint() share one range check, so setNumPoints()
 * has to make room before points are set.
 */
#include <Inventor/details/SoFaceDetail.h>

#include <Inventor/errors/SoDebugError.h>

SO_DETAIL_SOURCE(SoFaceDetail);

void
SoFaceDetail::initClass()
{
  SO_DETAIL_INTERNAL_INIT_CLASS(SoFaceDetail, SoDetail);
}

SoDetail *
SoFaceDetail::copy() const
{
  return new SoFaceDetail(*this);
}

void
SoFaceDetail::setNumPoints(int32_t num)
{
  // Tested before the cast: -1 as size_t would ask resize() for an enormous vector.
  if (num < 0) {
    SoDebugError::post("SoFaceDetail::setNumPoints", "negative number of points %d", num);
    return;
  }
  points.resize(static_cast<size_t>(num));
}

SbBool
SoFaceDetail::isValidIndex(int32_t index, const char * source) const
{
  // With 3 points, 0 to 2 pass, while -1 and 3 are reported under the caller's name in source.
  if (index >= 0 && index < getNumPoints()) return TRUE;
  SoDebugError::post(source, "point index %d out of range (%d points)", index, getNumPoints());
  return FALSE;
}

void
SoFaceDetail::setPoint(int32_t index, const SoPointDetail * detail)
{
  if (!isValidIndex(index, "SoFaceDetail::setPoint")) return;
  if (!detail) {
    SoDebugError::post("SoFaceDetail::setPoint", "NULL point detail for point %d", index);
    return;
  }
  points[static_cast<size_t>(index)] = *detail;
}

const SoPointDetail *
SoFaceDetail::getPoint(int32_t index) const
{
  if (!isValidIndex(index, "SoFaceDetail::getPoint")) return NULL;
  // Points into the vector, so it holds only until setNumPoints() reallocates.
  return &points[static_cast<size_t>(index)];
}

const SoPointDetail *
SoFaceDetail::getPoints() const
{
  return points.empty() ? NULL : points.data();
}

SoPointDetail *
SoFaceDetail::getPoints()
{
  return points.empty() ? NULL : points.data();
}
