/*
 * Builds a matrix from the three axis fields at each call, then multiplies it into the model
 * matrix or accumulates it for a matrix action.
 */
#include <lorvex/nodes/LxCoordinateSystem.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>

SO_NODE_SOURCE(LxCoordinateSystem)

void
LxCoordinateSystem::initClass()
{
  SO_NODE_INIT_CLASS(LxCoordinateSystem, SoTransformation, "Transformation");
}

LxCoordinateSystem::LxCoordinateSystem()
{
  SO_NODE_CONSTRUCTOR(LxCoordinateSystem);
  SO_NODE_ADD_FIELD(xAxis, (1.0f, 0.0f, 0.0f));
  SO_NODE_ADD_FIELD(yAxis, (0.0f, 1.0f, 0.0f));
  SO_NODE_ADD_FIELD(zAxis, (0.0f, 0.0f, 1.0f));
}

LxCoordinateSystem::~LxCoordinateSystem() = default;

void
LxCoordinateSystem::doAction(SoAction * action)
{
  SbMatrix matrix;
  calcMatrix(matrix);
  SoModelMatrixElement::mult(action->getState(), this, matrix);
}

void
LxCoordinateSystem::getMatrix(SoGetMatrixAction * action)
{
  SbMatrix matrix;
  calcMatrix(matrix);
  accumulate(action, matrix);
}

// In the row-vector convention the axes are the first three rows.
void
LxCoordinateSystem::calcMatrix(SbMatrix & matrix) const
{
  // The loop below writes only the upper 3 x 3 part; the last row and column must come from here,
  // and they keep the origin in place.
  matrix.makeIdentity();
  const SoSFVec3f * axes[3] = {&xAxis, &yAxis, &zAxis};
  // With xAxis = (0, 2, 0) the first row is (0, 2, 0, 0), so the point (3, 0, 0) maps to (0, 6,
  // 0).
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) matrix[row][column] = axes[row]->getValue()[column];
}
