/*
 * Turns an axis number and an angle into a rotation and applies it. doAction rotates the model
 * matrix in the state and getMatrix adds to the matrix action's result, and both get the rotation
 * from getRotation, so an invalid axis leaves either one unrotated.
 */
#include <Inventor/nodes/SoRotationXYZ.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/errors/SoDebugError.h>

SO_NODE_SOURCE(SoRotationXYZ)

void
SoRotationXYZ::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoRotationXYZ, SoTransformation, "Transformation");
}

SoRotationXYZ::SoRotationXYZ()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoRotationXYZ);
  SO_NODE_ADD_FIELD(axis, (X));
  SO_NODE_ADD_FIELD(angle, (0.0f));

  SO_NODE_DEFINE_ENUM_VALUE(Axis, X);
  SO_NODE_DEFINE_ENUM_VALUE(Axis, Y);
  SO_NODE_DEFINE_ENUM_VALUE(Axis, Z);
  SO_NODE_SET_SF_ENUM_TYPE(axis, Axis);
}

SoRotationXYZ::~SoRotationXYZ() = default;

SbRotation
SoRotationXYZ::getRotation() const
{
  const int which = axis.getValue();
  // The axis number is used as a vector index below, so a value outside 0 to 2 has to be turned
  // away first.
  if (which < X || which > Z) {
    SoDebugError::postWarning("SoRotationXYZ::getRotation", "axis %d is none of X (0), Y (1) or Z (2)", which);
    return SbRotation::identity();
  }
  SbVec3f direction(0.0f, 0.0f, 0.0f);
  // Y, which is 1, gives the direction (0, 1, 0).
  direction[which] = 1.0f;
  return SbRotation(direction, angle.getValue());
}

void
SoRotationXYZ::doAction(SoAction * action)
{
  SoModelMatrixElement::rotateBy(action->getState(), this, getRotation());
}

void
SoRotationXYZ::getMatrix(SoGetMatrixAction * action)
{
  SbMatrix matrix;
  matrix.setRotate(getRotation());
  accumulate(action, matrix);
}
