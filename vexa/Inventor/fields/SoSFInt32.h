/*
 * A single-value field of an int32_t, passed and returned by value, with its members taken from
 * SO_SFIELD_HEADER.
 */
#ifndef VEXA_SOSFINT32_H
#define VEXA_SOSFINT32_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFInt32 : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFInt32, int32_t, int32_t);
};

#endif
