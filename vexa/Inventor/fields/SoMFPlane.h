/*
 * A multiple-value field of SbPlane, taken and returned by const reference; the header macro
 * supplies its members.
 */
#ifndef VEXA_SOMFPLANE_H
#define VEXA_SOMFPLANE_H

#include <Inventor/SbPlane.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFPlane : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFPlane, SbPlane, const SbPlane &);
};

#endif
