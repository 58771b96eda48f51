/*
 * Declares a transformation node with one scale vector, which doAction applies to the traversal
 * state and getMatrix to the matrix gathered by a matrix action.
 */
#ifndef VEXA_SOSCALE_H
#define VEXA_SOSCALE_H

#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoTransformation.h>

// Scales what follows about the origin, per axis.
class VEXA_DLL_API SoScale : public SoTransformation {
  typedef SoTransformation inherited;
  SO_NODE_HEADER(SoScale);

public:
  SoSFVec3f scaleFactor;

  static void initClass();
  SoScale();

  void doAction(SoAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoScale() override;
};

#endif
