/*
 * Stores both end points by value; each setter goes through copyPoint() and passes its own name
 * for the error message.
 */
#include <Inventor/details/SoLineDetail.h>

#include <Inventor/errors/SoDebugError.h>

SO_DETAIL_SOURCE(SoLineDetail);

void
SoLineDetail::initClass()
{
  SO_DETAIL_INTERNAL_INIT_CLASS(SoLineDetail, SoDetail);
}

SoDetail *
SoLineDetail::copy() const
{
  return new SoLineDetail(*this);
}

void
SoLineDetail::copyPoint(const SoPointDetail * from, SoPointDetail & to, const char * source)
{
  if (!from) {
    SoDebugError::post(source, "NULL point detail; the end point is kept");
    return;
  }
  // Assigns into the existing member, so pointers from getPoint0() and getPoint1() stay valid and
  // show the new indices.
  to = *from;
}

void
SoLineDetail::setPoint0(const SoPointDetail * detail)
{
  copyPoint(detail, point0, "SoLineDetail::setPoint0");
}

void
SoLineDetail::setPoint1(const SoPointDetail * detail)
{
  copyPoint(detail, point1, "SoLineDetail::setPoint1");
}
