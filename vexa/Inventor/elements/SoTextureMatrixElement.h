#ifndef VEXA_SOTEXTUREMATRIXELEMENT_H
#define VEXA_SOTEXTUREMATRIXELEMENT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/elements/SoAccumulatedElement.h>

class SbRotation;
class SbVec3f;
class SoNode;

// The matrix texture coordinates pass through (of texture unit 0). Changes
// premultiply as model matrix changes do. The GL variant overrides the *Elt
// methods to load GL's texture matrix as well.
class VEXA_DLL_API SoTextureMatrixElement : public SoAccumulatedElement {
  typedef SoAccumulatedElement inherited;
  SO_ELEMENT_HEADER(SoTextureMatrixElement);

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
  // The identity when the action does not enable the element.
  static const SbMatrix & get(SoState * state);

protected:
  virtual void makeEltIdentity();
  virtual void setElt(const SbMatrix & matrix);
  virtual void multElt(const SbMatrix & matrix);

  SbMatrix textureMatrix;

private:
  static SoTextureMatrixElement * getWritable(SoState * state, SoNode * node, SbBool replaces);
};

#endif
