#ifndef VEXA_SOSFTIME_H
#define VEXA_SOSFTIME_H

#include <Inventor/SbTime.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

// A time, written as its seconds.
class VEXA_DLL_API SoSFTime : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFTime, SbTime, const SbTime &);

public:
  // The text form shared with the list of times.
  static SbBool readTime(SoInput * in, SbTime & time);
  static void writeTime(SoOutput * out, const SbTime & time);
};

#endif
