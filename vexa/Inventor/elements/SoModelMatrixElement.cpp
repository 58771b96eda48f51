/*
 * Keeps the accumulated object-to-world matrix of the traversal state, with a flag that lets
 * readers skip work when the matrix is known to be the identity. The static methods fetch the
 * element from the state and forward to a virtual *Elt method, which is where a subclass hooks in;
 * without an element they change nothing. Translation, rotation and scaling build a matrix and end
 * in multElt.
 */
#include <Inventor/elements/SoModelMatrixElement.h>

#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3f.h>

SO_ELEMENT_SOURCE(SoModelMatrixElement)

void
SoModelMatrixElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoModelMatrixElement, SoAccumulatedElement);
}

void
SoModelMatrixElement::init(SoState * state)
{
  inherited::init(state);
  modelMatrix.makeIdentity();
  flagIdentity = TRUE;
}

void
SoModelMatrixElement::push(SoState * state)
{
  inherited::push(state);
  // A new entry starts from the values below it because multElt builds on what is already there;
  // the entry below keeps its own matrix for when the state is popped.
  const SoModelMatrixElement * below = static_cast<const SoModelMatrixElement *>(getNextInStack());
  modelMatrix = below->modelMatrix;
  flagIdentity = below->flagIdentity;
}

// replaces is TRUE for makeIdentity and set, which discard the former matrix, and FALSE for the
// relative changes, whose result still depends on it.
SoModelMatrixElement *
SoModelMatrixElement::getWritable(SoState * state, SoNode * node, SbBool replaces)
{
  return static_cast<SoModelMatrixElement *>(inherited::getWritable(state, classStackIndex, node, replaces));
}

void
SoModelMatrixElement::makeIdentity(SoState * state, SoNode * node)
{
  SoModelMatrixElement * element = getWritable(state, node, TRUE);
  if (element) element->makeEltIdentity();
}

void
SoModelMatrixElement::set(SoState * state, SoNode * node, const SbMatrix & matrix)
{
  SoModelMatrixElement * element = getWritable(state, node, TRUE);
  if (element) element->setElt(matrix);
}

void
SoModelMatrixElement::mult(SoState * state, SoNode * node, const SbMatrix & matrix)
{
  SoModelMatrixElement * element = getWritable(state, node, FALSE);
  if (element) element->multElt(matrix);
}

void
SoModelMatrixElement::translateBy(SoState * state, SoNode * node, const SbVec3f & translation)
{
  SoModelMatrixElement * element = getWritable(state, node, FALSE);
  if (element) element->translateEltBy(translation);
}

void
SoModelMatrixElement::rotateBy(SoState * state, SoNode * node, const SbRotation & rotation)
{
  SoModelMatrixElement * element = getWritable(state, node, FALSE);
  if (element) element->rotateEltBy(rotation);
}

void
SoModelMatrixElement::scaleBy(SoState * state, SoNode * node, const SbVec3f & scaleFactor)
{
  SoModelMatrixElement * element = getWritable(state, node, FALSE);
  if (element) element->scaleEltBy(scaleFactor);
}

// Nothing is stacked here: the caller holds the returned copy until it hands it to popMatrix.
SbMatrix
SoModelMatrixElement::pushMatrix(SoState * state)
{
  SoModelMatrixElement * element = static_cast<SoModelMatrixElement *>(getElement(state, classStackIndex));
  return element ? element->pushMatrixElt() : SbMatrix::identity();
}

void
SoModelMatrixElement::popMatrix(SoState * state, const SbMatrix & matrix)
{
  SoModelMatrixElement * element = static_cast<SoModelMatrixElement *>(getElement(state, classStackIndex));
  if (element) element->popMatrixElt(matrix);
}

const SbMatrix &
SoModelMatrixElement::get(SoState * state)
{
  SbBool isIdentity;
  return get(state, isIdentity);
}

const SbMatrix &
SoModelMatrixElement::get(SoState * state, SbBool & isIdentity)
{
  // A static, so that the returned reference stays valid after the call when there is no element.
  static const SbMatrix identity = SbMatrix::identity();
  const SoModelMatrixElement * element =
      static_cast<const SoModelMatrixElement *>(getConstElement(state, classStackIndex));
  isIdentity = element ? element->flagIdentity : TRUE;
  return element ? element->modelMatrix : identity;
}

void
SoModelMatrixElement::makeEltIdentity()
{
  modelMatrix.makeIdentity();
  flagIdentity = TRUE;
}

void
SoModelMatrixElement::setElt(const SbMatrix & matrix)
{
  modelMatrix = matrix;
  // The matrix is not compared, so FALSE means "not known to be the identity"; setting an identity
  // matrix also ends up here.
  flagIdentity = FALSE;
}

void
SoModelMatrixElement::multElt(const SbMatrix & matrix)
{
  // The newest transformation reaches points first. After a translation by (1, 0, 0), scaling by 2
  // takes the point (1, 0, 0) to (2, 0, 0) and then to (3, 0, 0).
  modelMatrix.multLeft(matrix);
  flagIdentity = FALSE;
}

void
SoModelMatrixElement::translateEltBy(const SbVec3f & translation)
{
  SbMatrix matrix;
  matrix.setTranslate(translation);
  multElt(matrix);
}

void
SoModelMatrixElement::rotateEltBy(const SbRotation & rotation)
{
  SbMatrix matrix;
  matrix.setRotate(rotation);
  multElt(matrix);
}

void
SoModelMatrixElement::scaleEltBy(const SbVec3f & scaleFactor)
{
  SbMatrix matrix;
  matrix.setScale(scaleFactor);
  multElt(matrix);
}

SbMatrix
SoModelMatrixElement::pushMatrixElt()
{
  return modelMatrix;
}

void
SoModelMatrixElement::popMatrixElt(const SbMatrix & matrix)
{
  modelMatrix = matrix;
  // The saved copy carries no flag, so this stays FALSE even when the identity is restored.
  flagIdentity = FALSE;
}
