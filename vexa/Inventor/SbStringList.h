#ifndef VEXA_SBSTRINGLIST_H
#define VEXA_SBSTRINGLIST_H

#include <Inventor/SbPList.h>
#include <Inventor/SbString.h>

// A list of string pointers; the list does not own the strings.
class VEXA_DLL_API SbStringList : public SbList<SbString *> {
public:
  explicit SbStringList(int sizehint = 4) : SbList<SbString *>(sizehint) {}
  ~SbStringList() override = default;
};

#endif
