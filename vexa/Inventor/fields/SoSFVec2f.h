/*
 * A single-value field of an SbVec2f; the setters for loose numbers build a vector and pass it to
 * the generated setValue().
 */
#ifndef VEXA_SOSFVEC2F_H
#define VEXA_SOSFVEC2F_H

#include <Inventor/SbVec2f.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFVec2f : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFVec2f, SbVec2f, const SbVec2f &);

public:
  void setValue(float x, float y) { setValue(SbVec2f(x, y)); }
  void setValue(const float xy[2]) { setValue(SbVec2f(xy)); }
};

#endif
