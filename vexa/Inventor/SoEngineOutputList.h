/*
 * A list of engine output pointers whose get() and set() both go through the base list's
 * operator[], so its index rules bind them equally.
 */
#ifndef VEXA_SOENGINEOUTPUTLIST_H
#define VEXA_SOENGINEOUTPUTLIST_H

#include <Inventor/SbList.h>

class SoEngineOutput;

class VEXA_DLL_API SoEngineOutputList : public SbList<SoEngineOutput *> {
public:
  explicit SoEngineOutputList(int sizehint = 4) : SbList<SoEngineOutput *>(sizehint) {}
  ~SoEngineOutputList() override = default;

  SoEngineOutput * get(const int index) const { return (*this)[index]; }
  void set(const int index, SoEngineOutput * output) { (*this)[index] = output; }
};

#endif
