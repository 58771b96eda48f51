#include <Inventor/SoPathList.h>

#include <Inventor/SoPath.h>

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
