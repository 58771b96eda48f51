/*
 * Registers the text detail below SoDetail and clones it, part included.
 */
#include <Inventor/details/SoTextDetail.h>

SO_DETAIL_SOURCE(SoTextDetail);

void
SoTextDetail::initClass()
{
  SO_DETAIL_INTERNAL_INIT_CLASS(SoTextDetail, SoDetail);
}

SoDetail *
SoTextDetail::copy() const
{
  return new SoTextDetail(*this);
}
