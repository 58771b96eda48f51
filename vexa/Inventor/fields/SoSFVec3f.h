/*
 * A single-value field of an SbVec3f; the setters for loose floats build a vector and pass it to
 * the generated setValue().
 */
#ifndef VEXA_SOSFVEC3F_H
#define VEXA_SOSFVEC3F_H

#include <Inventor/SbVec3f.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFVec3f : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFVec3f, SbVec3f, const SbVec3f &);

public:
  void setValue(float x, float y, float z) { setValue(SbVec3f(x, y, z)); }
  void setValue(const float xyz[3]) { setValue(SbVec3f(xyz)); }
};

#endif
