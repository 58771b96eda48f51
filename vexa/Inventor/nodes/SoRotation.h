/*
 * Declares a transformation node with a single rotation field, which doAction applies to the
 * traversal state and getMatrix to the matrix gathered by a matrix action.
 */
#ifndef VEXA_SOROTATION_H
#define VEXA_SOROTATION_H

#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/nodes/SoTransformation.h>

// Rotates what follows about the origin.
class VEXA_DLL_API SoRotation : public SoTransformation {
  typedef SoTransformation inherited;
  SO_NODE_HEADER(SoRotation);

public:
  SoSFRotation rotation;

  static void initClass();
  SoRotation();

  void doAction(SoAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoRotation() override;
};

#endif
