/*
 * A single-value field of a uint32_t, passed by value, with its members from SO_SFIELD_HEADER.
 */
#ifndef VEXA_SOSFUINT32_H
#define VEXA_SOSFUINT32_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFUInt32 : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFUInt32, uint32_t, uint32_t);
};

#endif
