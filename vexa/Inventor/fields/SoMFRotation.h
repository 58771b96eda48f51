/*
 * A multiple-value field of SbRotation that also accepts four floats, an array of four, or an axis
 * with an angle. Each of these builds a temporary SbRotation and passes it to the overload taking
 * that type.
 */
#ifndef VEXA_SOMFROTATION_H
#define VEXA_SOMFROTATION_H

#include <Inventor/SbRotation.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFRotation : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFRotation, SbRotation, const SbRotation &);

public:
  void setValues(const int start, const int num, const float q[][4]);
  void setValue(float q0, float q1, float q2, float q3) { setValue(SbRotation(q0, q1, q2, q3)); }
  void setValue(const float q[4]) { setValue(SbRotation(q)); }
  /* The angle belongs to the axis given; the four-float forms take the quaternion's components
     instead. */
  void setValue(const SbVec3f & axis, float angle) { setValue(SbRotation(axis, angle)); }
  void set1Value(const int index, float q0, float q1, float q2, float q3)
  {
    set1Value(index, SbRotation(q0, q1, q2, q3));
  }
  void set1Value(const int index, const float q[4]) { set1Value(index, SbRotation(q)); }
  void set1Value(const int index, const SbVec3f & axis, float angle) { set1Value(index, SbRotation(axis, angle)); }
};

#endif
