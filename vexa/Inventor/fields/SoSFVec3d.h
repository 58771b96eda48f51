/*
 * A single-value field of an SbVec3d; the setters for loose doubles build a vector and pass it to
 * the generated setValue().
 */
#ifndef VEXA_SOSFVEC3D_H
#define VEXA_SOSFVEC3D_H

#include <Inventor/SbVec3d.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoSFVec3d : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFVec3d, SbVec3d, const SbVec3d &);

public:
  void setValue(double x, double y, double z) { setValue(SbVec3d(x, y, z)); }
  void setValue(const double xyz[3]) { setValue(SbVec3d(xyz)); }
};

#endif
