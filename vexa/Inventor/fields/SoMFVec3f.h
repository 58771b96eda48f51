/*
 * Declares the multiple-value field of three-float vectors; the inline setters build an SbVec3f
 * and pass it on.
 */
#ifndef VEXA_SOMFVEC3F_H
#define VEXA_SOMFVEC3F_H

#include <Inventor/SbVec3f.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFVec3f : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFVec3f, SbVec3f, const SbVec3f &);

public:
  void setValues(const int start, const int num, const float xyz[][3]);
  void setValue(float x, float y, float z) { setValue(SbVec3f(x, y, z)); }
  /* The array decays to a pointer, so the caller must make sure that it holds three floats. */
  void setValue(const float xyz[3]) { setValue(SbVec3f(xyz)); }
  void set1Value(const int index, float x, float y, float z) { set1Value(index, SbVec3f(x, y, z)); }
  void set1Value(const int index, const float xyz[3]) { set1Value(index, SbVec3f(xyz)); }
protected:
  int readValuesInPlace(SoInput * in, int index, int maxValues) override;
};

#endif
