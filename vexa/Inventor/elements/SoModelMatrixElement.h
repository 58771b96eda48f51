#ifndef VEXA_SOMODELMATRIXELEMENT_H
#define VEXA_SOMODELMATRIXELEMENT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/elements/SoAccumulatedElement.h>

class SbRotation;
class SbVec3f;
class SoNode;

// The matrix from object space to world space. Changes premultiply: a
// transformation M makes the matrix M * current, so that points pass
// through M first. The GL variant overrides the *Elt methods to load GL's
// modelview as well.
class VEXA_DLL_API SoModelMatrixElement : public SoAccumulatedElement {
  typedef SoAccumulatedElement inherited;
  SO_ELEMENT_HEADER(SoModelMatrixElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  static void makeIdentity(SoState * state, SoNode * node);
  static void set(SoState * state, SoNode * node, const SbMatrix & matrix);
  static void mult(SoState * state, SoNode * node, const SbMatrix & matrix);
  static void translateBy(SoState * state, SoNode * node, const SbVec3f & translation);
  static void rotateBy(SoState * state, SoNode * node, const SbRotation & rotation);
  static void scaleBy(SoState * state, SoNode * node, const SbVec3f & scaleFactor);
  // The current matrix, to be handed back to popMatrix; for nodes that undo
  // their own transformations without a state push.
  static SbMatrix pushMatrix(SoState * state);
  static void popMatrix(SoState * state, const SbMatrix & matrix);

  // The identity when the action does not enable the element.
  static const SbMatrix & get(SoState * state);
  static const SbMatrix & get(SoState * state, SbBool & isIdentity);

protected:
  virtual void makeEltIdentity();
  virtual void setElt(const SbMatrix & matrix);
  virtual void multElt(const SbMatrix & matrix);
  virtual void translateEltBy(const SbVec3f & translation);
  virtual void rotateEltBy(const SbRotation & rotation);
  virtual void scaleEltBy(const SbVec3f & scaleFactor);
  virtual SbMatrix pushMatrixElt();
  virtual void popMatrixElt(const SbMatrix & matrix);

  SbMatrix modelMatrix;
  // TRUE while the matrix is known to be the identity.
  SbBool flagIdentity = TRUE;

private:
  static SoModelMatrixElement * getWritable(SoState * state, SoNode * node, SbBool replaces);
};

#endif
