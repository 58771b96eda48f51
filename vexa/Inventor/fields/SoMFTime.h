/*
 * A multiple-value field of SbTime, passed by const reference, with its own count of values per
 * written line.
 */
#ifndef VEXA_SOMFTIME_H
#define VEXA_SOMFTIME_H

#include <Inventor/SbTime.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFTime : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFTime, SbTime, const SbTime &);

protected:
  int getNumValuesPerLine() const override;
};

#endif
