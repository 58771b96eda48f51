/*
 * Declares a transformation with a single vector field, which doAction applies to the traversal
 * state and getMatrix to the matrices of a get-matrix action.
 */
#ifndef VEXA_SOTRANSLATION_H
#define VEXA_SOTRANSLATION_H

#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoTransformation.h>

// Moves what follows by translation.
class VEXA_DLL_API SoTranslation : public SoTransformation {
  typedef SoTransformation inherited;
  SO_NODE_HEADER(SoTranslation);

public:
  SoSFVec3f translation;

  static void initClass();
  SoTranslation();

  void doAction(SoAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoTranslation() override;
};

#endif
