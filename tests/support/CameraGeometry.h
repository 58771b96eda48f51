#ifndef LORVEX_TESTS_CAMERAGEOMETRY_H
#define LORVEX_TESTS_CAMERAGEOMETRY_H

#include <Inventor/SbVec3f.h>
#include <Inventor/nodes/SoCamera.h>

// The camera's line of sight, its -z axis, in the frame of its fields.
inline SbVec3f
viewDirection(const SoCamera * camera)
{
  SbVec3f direction;
  camera->orientation.getValue().multVec(SbVec3f(0.0f, 0.0f, -1.0f), direction);
  return direction;
}

#endif
