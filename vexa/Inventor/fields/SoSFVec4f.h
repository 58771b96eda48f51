/*
 * A single-value field of an SbVec4f; the setters for loose floats build a vector and pass it to
 * the generated setValue().
 */
#ifndef VEXA_SOSFVEC4F_H
#define VEXA_SOSFVEC4F_H

#include <Inventor/SbVec4f.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFVec4f : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFVec4f, SbVec4f, const SbVec4f &);

public:
  void setValue(float x, float y, float z, float w) { setValue(SbVec4f(x, y, z, w)); }
  void setValue(const float xyzw[4]) { setValue(SbVec4f(xyzw)); }
};

#endif
