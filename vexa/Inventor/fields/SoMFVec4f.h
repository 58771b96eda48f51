/*
 * Declares the multiple-value field of four-float vectors; the inline setters build an SbVec4f and
 * pass it on.
 */
#ifndef VEXA_SOMFVEC4F_H
#define VEXA_SOMFVEC4F_H

#include <Inventor/SbVec4f.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFVec4f : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFVec4f, SbVec4f, const SbVec4f &);

public:
  void setValues(const int start, const int num, const float xyzw[][4]);
  void setValue(float x, float y, float z, float w) { setValue(SbVec4f(x, y, z, w)); }
  /* The size 4 is not checked by the compiler; the caller must supply four floats. */
  void setValue(const float xyzw[4]) { setValue(SbVec4f(xyzw)); }
  void set1Value(const int index, float x, float y, float z, float w) { set1Value(index, SbVec4f(x, y, z, w)); }
  void set1Value(const int index, const float xyzw[4]) { set1Value(index, SbVec4f(xyzw)); }
protected:
  int readValuesInPlace(SoInput * in, int index, int maxValues) override;
};

#endif
