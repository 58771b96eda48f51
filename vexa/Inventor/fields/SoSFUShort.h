/*
 * A single-value field of a uint16_t, passed by value, with its members from SO_SFIELD_HEADER.
 */
#ifndef VEXA_SOSFUSHORT_H
#define VEXA_SOSFUSHORT_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFUShort : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFUShort, uint16_t, uint16_t);
};

#endif
