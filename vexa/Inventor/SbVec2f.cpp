/*
 * Float front for the shared SbVecOps templates: lengths and distances are summed in double and
 * only the result is narrowed to float, while division is done here, component by component.
 */
#include <Inventor/SbVec2f.h>

#include <Inventor/SbVecOps.h>
#include <Inventor/errors/SoDebugError.h>

SbBool
SbVec2f::equals(const SbVec2f & v, float tolerance) const
{
  return SbVecOps::equals<float, 2>(vec, v.vec, tolerance);
}

float
SbVec2f::length() const
{
  return static_cast<float>(SbVecOps::length<float, 2>(vec));
}

float
SbVec2f::normalize()
{
  return SbVecOps::normalize<float, 2>(vec);
}

SbVec2f &
SbVec2f::operator/=(float d)
{
  if (d == 0.0f) {
    SoDebugError::post("SbVec2f::operator/=", "division by zero; the vector is left unchanged");
    return *this;
  }
  return setValue(vec[0] / d, vec[1] / d);
}
