/*
 * A field of one float, passed by value, with no members beyond the macro's.
 */
#ifndef VEXA_SOSFFLOAT_H
#define VEXA_SOSFFLOAT_H

#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFFloat : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFFloat, float, float);
};

#endif
