/*
 * Names the list of SoType as a class, so SoType.h can forward-declare it.
 */
#ifndef VEXA_SOTYPELIST_H
#define VEXA_SOTYPELIST_H

#include <Inventor/SbList.h>
#include <Inventor/SoType.h>

class VEXA_DLL_API SoTypeList : public SbList<SoType> {
public:
  explicit SoTypeList(int sizehint = 4) : SbList<SoType>(sizehint) {}
  ~SoTypeList() override = default;
};

#endif
