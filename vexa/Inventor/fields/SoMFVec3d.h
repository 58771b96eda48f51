/*
 * Declares the multiple-value field of three-double vectors; the inline setters build an SbVec3d
 * and pass it on.
 */
#ifndef VEXA_SOMFVEC3D_H
#define VEXA_SOMFVEC3D_H

#include <Inventor/SbVec3d.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFVec3d : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFVec3d, SbVec3d, const SbVec3d &);

public:
  void setValues(const int start, const int num, const double xyz[][3]);
  void setValue(double x, double y, double z) { setValue(SbVec3d(x, y, z)); }
  /* The size in the parameter is not enforced; the caller must supply three doubles. */
  void setValue(const double xyz[3]) { setValue(SbVec3d(xyz)); }
  void set1Value(const int index, double x, double y, double z) { set1Value(index, SbVec3d(x, y, z)); }
  void set1Value(const int index, const double xyz[3]) { set1Value(index, SbVec3d(xyz)); }
protected:
  int readValuesInPlace(SoInput * in, int index, int maxValues) override;
};

#endif
