/*
 * A single-value field of a short, passed by value, with its members from SO_SFIELD_HEADER.
 */
#ifndef VEXA_SOSFSHORT_H
#define VEXA_SOSFSHORT_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFShort : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFShort, short, short);
};

#endif
