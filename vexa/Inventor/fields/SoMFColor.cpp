/*
 * Stores a list of RGB colors, each read and written as three numbers through SoTupleValues. HSV
 * input is converted first and then takes the same path as RGB.
 */
#include <Inventor/fields/SoMFColor.h>

#include <Inventor/fields/SoTupleValues.h>

#include <vector>

SO_MFIELD_SOURCE(SoMFColor, SbColor, const SbColor &)

void
SoMFColor::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFColor, SoMField);
}

void
SoMFColor::setValues(const int start, const int num, const float rgb[][3])
{
  SoTupleValues::setValuesFrom<SbColor>(*this, start, num, rgb, "SoMFColor::setValues");
}

int
SoMFColor::readValuesInPlace(SoInput * in, int index, int maxValues)
{
  return SoTupleValues::readValuesInPlace<3>(in, values + index, maxValues);
}

SbBool
SoMFColor::read1Value(SoInput * in, int index)
{
  return SoTupleValues::readVector<3>(in, values[index]);
}

void
SoMFColor::write1Value(SoOutput * out, int index) const
{
  SoTupleValues::writeVector<3>(out, values[index]);
}

void
SoMFColor::setHSVValues(const int start, const int num, const float hsv[][3])
{
  if (num > 0 && !hsv) {
    SoDebugError::post("SoMFColor::setHSVValues", "the values are NULL");
    return;
  }
  // A negative num gives an empty vector here instead of wrapping to a huge size.
  std::vector<SbColor> colors(num > 0 ? static_cast<size_t>(num) : 0);
  for (size_t i = 0; i < colors.size(); ++i) colors[i].setHSVValue(hsv[i]);
  // The colors are converted in a temporary list, so the field is set by a single call.
  setValues(start, num, colors.data());
}
