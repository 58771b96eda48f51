/*
 * Accumulates a texture matrix along the traversal stack. The static functions fetch the writable
 * element of the state and then call its virtual *Elt methods, so a subclass can add work to each
 * change. The translate, rotate and scale calls build a matrix and go through mult().
 */
#include <Inventor/elements/SoTextureMatrixElement.h>

#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3f.h>

SO_ELEMENT_SOURCE(SoTextureMatrixElement)

void
SoTextureMatrixElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoTextureMatrixElement, SoAccumulatedElement);
}

void
SoTextureMatrixElement::init(SoState * state)
{
  inherited::init(state);
  textureMatrix.makeIdentity();
}

void
SoTextureMatrixElement::push(SoState * state)
{
  inherited::push(state);
  // A new level starts from the matrix of the level below, so multElt() extends the enclosing
  // transform and a pop brings the old one back.
  textureMatrix = static_cast<const SoTextureMatrixElement *>(getNextInStack())->textureMatrix;
}

SoTextureMatrixElement *
SoTextureMatrixElement::getWritable(SoState * state, SoNode * node, SbBool replaces)
{
  // replaces is TRUE where the old matrix is discarded and FALSE where the result still depends on
  // it.
  return static_cast<SoTextureMatrixElement *>(inherited::getWritable(state, classStackIndex, node, replaces));
}

void
SoTextureMatrixElement::makeIdentity(SoState * state, SoNode * node)
{
  SoTextureMatrixElement * element = getWritable(state, node, TRUE);
  if (element) element->makeEltIdentity();
}

void
SoTextureMatrixElement::set(SoState * state, SoNode * node, const SbMatrix & matrix)
{
  SoTextureMatrixElement * element = getWritable(state, node, TRUE);
  if (element) element->setElt(matrix);
}

void
SoTextureMatrixElement::mult(SoState * state, SoNode * node, const SbMatrix & matrix)
{
  SoTextureMatrixElement * element = getWritable(state, node, FALSE);
  if (element) element->multElt(matrix);
}

void
SoTextureMatrixElement::translateBy(SoState * state, SoNode * node, const SbVec3f & translation)
{
  SbMatrix matrix;
  matrix.setTranslate(translation);
  mult(state, node, matrix);
}

void
SoTextureMatrixElement::rotateBy(SoState * state, SoNode * node, const SbRotation & rotation)
{
  SbMatrix matrix;
  matrix.setRotate(rotation);
  mult(state, node, matrix);
}

void
SoTextureMatrixElement::scaleBy(SoState * state, SoNode * node, const SbVec3f & scaleFactor)
{
  SbMatrix matrix;
  matrix.setScale(scaleFactor);
  mult(state, node, matrix);
}

const SbMatrix &
SoTextureMatrixElement::get(SoState * state)
{
  // Static because get() returns a reference, which must stay valid after the call when there is
  // no element.
  static const SbMatrix identity = SbMatrix::identity();
  const SoTextureMatrixElement * element =
      static_cast<const SoTextureMatrixElement *>(getConstElement(state, classStackIndex));
  return element ? element->textureMatrix : identity;
}

void
SoTextureMatrixElement::makeEltIdentity()
{
  textureMatrix.makeIdentity();
}

void
SoTextureMatrixElement::setElt(const SbMatrix & matrix)
{
  textureMatrix = matrix;
}

void
SoTextureMatrixElement::multElt(const SbMatrix & matrix)
{
  // The new matrix acts on a coordinate before those already accumulated. After scaleBy (2, 2, 2)
  // and then translateBy (1, 0, 0), x = 0 is first moved to 1 and then scaled to 2.
  textureMatrix.multLeft(matrix);
}
