/*
 * Registers the point detail below SoDetail and clones it with its indices.
 */
#include <Inventor/details/SoPointDetail.h>

SO_DETAIL_SOURCE(SoPointDetail);

void
SoPointDetail::initClass()
{
  SO_DETAIL_INTERNAL_INIT_CLASS(SoPointDetail, SoDetail);
}

SoDetail *
SoPointDetail::copy() const
{
  return new SoPointDetail(*this);
}
