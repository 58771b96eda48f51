#ifndef VEXA_SOMATRIXTRANSFORM_H
#define VEXA_SOMATRIXTRANSFORM_H

#include <Inventor/fields/SoSFMatrix.h>
#include <Inventor/nodes/SoTransformation.h>

// Multiplies what follows by any matrix. A singular one gives the identity
// as its inverse in the get-matrix action.
class VEXA_DLL_API SoMatrixTransform : public SoTransformation {
  typedef SoTransformation inherited;
  SO_NODE_HEADER(SoMatrixTransform);

public:
  SoSFMatrix matrix;

  static void initClass();
  SoMatrixTransform();

  void doAction(SoAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoMatrixTransform() override;
};

#endif
