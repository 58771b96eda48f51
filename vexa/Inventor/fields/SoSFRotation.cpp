#include <Inventor/fields/SoSFRotation.h>

#include <Inventor/fields/SoTupleValues.h>

#include <cmath>

SO_SFIELD_SOURCE(SoSFRotation, SbRotation, const SbRotation &)

void
SoSFRotation::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFRotation, SoSField);
}

SbBool
SoSFRotation::readValue(SoInput * in)
{
  return readRotation(in, value);
}

void
SoSFRotation::writeValue(SoOutput * out) const
{
  writeRotation(out, value);
}

SbBool
SoSFRotation::readRotation(SoInput * in, SbRotation & rotation)
{
  float axisAndAngle[4];
  if (!SoTupleValues::readNumbers(in, axisAndAngle, 4)) return FALSE;
  rotation.setValue(SbVec3f(axisAndAngle), axisAndAngle[3]);
  return TRUE;
}

// Axis and angle in single precision do not carry every quaternion: the
// rotation they read back as can differ from the one written in the last
// bit. What is written is the axis and angle nearest the value's that read
// back as exactly the value (trying their neighbours one unit in the last
// place away), else as a value a few round trips on that does; floats are
// written so that they read back exactly. A file written, read and written
// again thus holds the same text.
namespace {

bool
readsBackAs(const SbVec3f & axis, float angle, const SbRotation & rotation)
{
  return SbRotation(axis, angle) == rotation;
}

// An axis and angle within one unit in the last place of the given ones
// that read back as rotation.
bool
findExactNeighbour(SbVec3f & axis, float & angle, const SbRotation & rotation)
{
  const float base[4] = {axis[0], axis[1], axis[2], angle};
  for (int combination = 0; combination < 81; ++combination) {
    float value[4];
    for (int i = 0, c = combination; i < 4; ++i, c /= 3) {
      const int step = c % 3;
      value[i] = step == 0 ? base[i] : std::nextafter(base[i], step == 1 ? -INFINITY : INFINITY);
    }
    const SbVec3f candidate(value[0], value[1], value[2]);
    if (readsBackAs(candidate, value[3], rotation)) {
      axis = candidate;
      angle = value[3];
      return true;
    }
  }
  return false;
}

} // namespace

void
SoSFRotation::writeRotation(SoOutput * out, const SbRotation & rotation)
{
  SbRotation current = rotation;
  SbVec3f axis;
  float angle;
  for (int round = 0; round < 4; ++round) {
    current.getValue(axis, angle);
    if (findExactNeighbour(axis, angle, current)) break;
    current = SbRotation(axis, angle);
  }
  SoTupleValues::writeVector<3>(out, axis);
  out->write(' ');
  out->write(angle);
}
