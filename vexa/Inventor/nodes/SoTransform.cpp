/*
 * Turns five fields (a centre, an oriented scale, a rotation and a translation) into one matrix
 * and back. composeUpTo builds the matrix from the fields and setMatrix splits a matrix into them;
 * multiplying, combining and recentring go through that pair, composing first and writing the
 * fields afterwards. When an action passes, the composed matrix goes to the model matrix element
 * or, for the get-matrix action, to accumulate.
 */
#include <Inventor/nodes/SoTransform.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/errors/SoDebugError.h>

SO_NODE_SOURCE(SoTransform)

void
SoTransform::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoTransform, SoTransformation, "Transformation");
}

SoTransform::SoTransform()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTransform);
  SO_NODE_ADD_FIELD(translation, (0.0f, 0.0f, 0.0f));
  SO_NODE_ADD_FIELD(rotation, (SbRotation::identity()));
  SO_NODE_ADD_FIELD(scaleFactor, (1.0f, 1.0f, 1.0f));
  SO_NODE_ADD_FIELD(scaleOrientation, (SbRotation::identity()));
  SO_NODE_ADD_FIELD(center, (0.0f, 0.0f, 0.0f));
}

SoTransform::~SoTransform() = default;

// Each step is multiplied on the right, so it applies after those before it, and a stage is just
// an early return. With center (1,0,0), scaleFactor 2, a quarter turn about z and translation
// (5,0,0), the point (2,0,0) goes to (1,0,0), (2,0,0), (0,2,0) and at last (6,2,0).
SbMatrix
SoTransform::composeUpTo(const Stage stage) const
{
  SbMatrix step;
  SbMatrix result;
  step.setTranslate(-center.getValue());
  result = step;
  step.setRotate(scaleOrientation.getValue().inverse());
  result.multRight(step);
  step.setScale(scaleFactor.getValue());
  result.multRight(step);
  step.setRotate(scaleOrientation.getValue());
  result.multRight(step);
  if (stage == AFTER_SCALE) return result;
  step.setRotate(rotation.getValue());
  result.multRight(step);
  if (stage == AFTER_ROTATION) return result;
  // Nothing comes between the move back by center and translation, so one step takes their sum.
  step.setTranslate(center.getValue() + translation.getValue());
  result.multRight(step);
  return result;
}

void
SoTransform::spaceMatrix(const Stage stage, SbMatrix & matrix, SbMatrix & inverse) const
{
  matrix = composeUpTo(stage);
  inverse = matrix.inverse();
}

void
SoTransform::getScaleSpaceMatrix(SbMatrix & matrix, SbMatrix & inverse) const
{
  spaceMatrix(AFTER_SCALE, matrix, inverse);
}

void
SoTransform::getRotationSpaceMatrix(SbMatrix & matrix, SbMatrix & inverse) const
{
  spaceMatrix(AFTER_ROTATION, matrix, inverse);
}

void
SoTransform::getTranslationSpaceMatrix(SbMatrix & matrix, SbMatrix & inverse) const
{
  spaceMatrix(AFTER_TRANSLATION, matrix, inverse);
}

void
SoTransform::pointAt(const SbVec3f & fromPoint, const SbVec3f & toPoint)
{
  SbVec3f back = fromPoint - toPoint;
  SbRotation turn;
  if (back.normalize() == 0.0f) {
    SoDebugError::postWarning("SoTransform::pointAt", "the two points are the same; no rotation");
  } else {
    // Rows of the rotation matrix are the images of the x, y and z axes:
    // z along back, x level with the ground where +y can stay up.
    SbVec3f side = SbVec3f(0.0f, 1.0f, 0.0f).cross(back);
    // Looking straight up or down makes back parallel to +y and the cross product zero, so no
    // level side exists; the shortest turn from -z is used.
    if (side.normalize() == 0.0f) {
      turn.setValue(SbVec3f(0.0f, 0.0f, -1.0f), -back);
    } else {
      const SbVec3f up = back.cross(side);
      turn.setValue(SbMatrix(side[0], side[1], side[2], 0.0f, up[0], up[1], up[2], 0.0f, back[0], back[1],
                             back[2], 0.0f, 0.0f, 0.0f, 0.0f, 1.0f));
    }
  }
  translation.setValue(fromPoint);
  rotation.setValue(turn);
  scaleFactor.setValue(1.0f, 1.0f, 1.0f);
  scaleOrientation.setValue(SbRotation::identity());
  center.setValue(0.0f, 0.0f, 0.0f);
}

void
SoTransform::setMatrix(const SbMatrix & matrix)
{
  SbVec3f t;
  SbRotation r;
  SbVec3f s;
  SbRotation so;
  // center goes in as a given, so the translation that comes out already makes up for it.
  matrix.getTransform(t, r, s, so, center.getValue());
  translation.setValue(t);
  rotation.setValue(r);
  scaleFactor.setValue(s);
  scaleOrientation.setValue(so);
}

void
SoTransform::multLeft(const SbMatrix & matrix)
{
  // multRight changes its own object, hence the copy of the const argument.
  setMatrix(SbMatrix(matrix).multRight(composeUpTo(AFTER_TRANSLATION)));
}

void
SoTransform::multRight(const SbMatrix & matrix)
{
  setMatrix(composeUpTo(AFTER_TRANSLATION).multRight(matrix));
}

SbBool
SoTransform::matrixOf(SoTransformation * node, const char * source, SbMatrix & matrix)
{
  if (!node) {
    SoDebugError::post(source, "no node to combine with; the transformation stays as it is");
    // matrix is left unset here, so callers must test the result before they use it.
    return FALSE;
  }
  SoGetMatrixAction action{SbViewportRegion()};
  action.apply(node);
  matrix = action.getMatrix();
  return TRUE;
}

void
SoTransform::combineLeft(SoTransformation * node)
{
  SbMatrix matrix;
  if (matrixOf(node, "SoTransform::combineLeft", matrix)) multLeft(matrix);
}

void
SoTransform::combineRight(SoTransformation * node)
{
  SbMatrix matrix;
  if (matrixOf(node, "SoTransform::combineRight", matrix)) multRight(matrix);
}

void
SoTransform::recenter(const SbVec3f & newCenter)
{
  // Take the whole matrix before center changes. For a plain scale by 2 about the origin, moving
  // center to (1,0,0) makes translation (1,0,0), since 2(x-1)+1+1 = 2x.
  const SbMatrix whole = composeUpTo(AFTER_TRANSLATION);
  center.setValue(newCenter);
  setMatrix(whole);
}

void
SoTransform::doAction(SoAction * action)
{
  SoModelMatrixElement::mult(action->getState(), this, composeUpTo(AFTER_TRANSLATION));
}

void
SoTransform::getMatrix(SoGetMatrixAction * action)
{
  accumulate(action, composeUpTo(AFTER_TRANSLATION));
}
