/*
 * Holds counted references to a kit and a part; copying, replacing and destroying all go through
 * the two setters, which keep the counts balanced.
 */
#include <Inventor/details/SoNodeKitDetail.h>

#include <Inventor/nodekits/SoBaseKit.h>

SO_DETAIL_SOURCE(SoNodeKitDetail);

void
SoNodeKitDetail::initClass()
{
  SO_DETAIL_INTERNAL_INIT_CLASS(SoNodeKitDetail, SoDetail);
}

SoNodeKitDetail::SoNodeKitDetail() = default;

SoNodeKitDetail::SoNodeKitDetail(const SoNodeKitDetail & other) : SoDetail(other), partName(other.partName)
{
  setNodeKit(other.kit);
  setPart(other.part);
}

SoNodeKitDetail::~SoNodeKitDetail()
{
  setNodeKit(nullptr);
  setPart(nullptr);
}

SoDetail *
SoNodeKitDetail::copy() const
{
  return new SoNodeKitDetail(*this);
}

void
SoNodeKitDetail::setNodeKit(SoBaseKit * newKit)
{
  // The new kit is referenced first: setting the kit already held could otherwise drop its last
  // reference and destroy it.
  if (newKit) newKit->ref();
  if (kit) kit->unref();
  kit = newKit;
}

void
SoNodeKitDetail::setPart(SoNode * newPart)
{
  if (newPart) newPart->ref();
  if (part) part->unref();
  part = newPart;
}
