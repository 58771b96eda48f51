#ifndef VEXA_SOANTISQUISH_H
#define VEXA_SOANTISQUISH_H

#include <Inventor/SbMatrix.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoTransformation.h>

// Undoes a non-uniform scale: the nodes after it see the model matrix
// with the same scale k on every axis, k taken from the scale as sizing
// says. Position and orientation stay as they are.
class VEXA_DLL_API SoAntiSquish : public SoTransformation {
  typedef SoTransformation inherited;
  SO_NODE_HEADER(SoAntiSquish);

public:
  enum Sizing { X, Y, Z, AVERAGE_DIMENSION, BIGGEST_DIMENSION, SMALLEST_DIMENSION, LONGEST_DIAGONAL };

  SoSFEnum sizing;
  // FALSE: the matrix of the last recalc() is kept.
  SoSFBool recalcAlways;

  static void initClass();
  SoAntiSquish();

  // Computes the matrix again at the next traversal.
  void recalc();

  void doAction(SoAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoAntiSquish() override;

  // The matrix that, applied before modelMatrix, leaves it a uniform scale.
  SbMatrix getUnsquishingMatrix(const SbMatrix & modelMatrix, SbBool calculate, SbMatrix & inverse);

private:
  SbMatrix unsquish;
  SbMatrix inverseUnsquish;
  SbBool recalcNeeded;
};

#endif
