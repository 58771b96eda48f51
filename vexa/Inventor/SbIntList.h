/*
 * A list of int that takes all its behaviour from SbList<int>.
 */
#ifndef VEXA_SBINTLIST_H
#define VEXA_SBINTLIST_H

#include <Inventor/SbList.h>

class VEXA_DLL_API SbIntList : public SbList<int> {
public:
  explicit SbIntList(int sizehint = 4) : SbList<int>(sizehint) {}
  ~SbIntList() override = default;
};

#endif
