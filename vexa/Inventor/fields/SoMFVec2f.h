/*
 * Declares the multiple-value field of two-float vectors; the inline setters build an SbVec2f and
 * pass it on.
 */
#ifndef VEXA_SOMFVEC2F_H
#define VEXA_SOMFVEC2F_H

#include <Inventor/SbVec2f.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFVec2f : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFVec2f, SbVec2f, const SbVec2f &);

public:
  void setValues(const int start, const int num, const float xy[][2]);
  void setValue(float x, float y) { setValue(SbVec2f(x, y)); }
  /* The parameter is really a pointer, so the compiler does not check that xy holds two floats. */
  void setValue(const float xy[2]) { setValue(SbVec2f(xy)); }
  void set1Value(const int index, float x, float y) { set1Value(index, SbVec2f(x, y)); }
  void set1Value(const int index, const float xy[2]) { set1Value(index, SbVec2f(xy)); }
protected:
  int readValuesInPlace(SoInput * in, int index, int maxValues) override;
};

#endif
