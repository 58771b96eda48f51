#ifndef VEXA_SORESETTRANSFORM_H
#define VEXA_SORESETTRANSFORM_H

#include <Inventor/fields/SoSFBitMask.h>
#include <Inventor/nodes/SoTransformation.h>

// Undoes what came before it: TRANSFORM makes the model matrix the identity
// (in the get-matrix action: the matrix and its inverse), BBOX empties the
// bounding box collected so far. Overlays use it to draw in world space
// whatever transformations surround them.
class VEXA_DLL_API SoResetTransform : public SoTransformation {
  typedef SoTransformation inherited;
  SO_NODE_HEADER(SoResetTransform);

public:
  enum ResetType { TRANSFORM = 0x1, BBOX = 0x2 };

  SoSFBitMask whatToReset;

  static void initClass();
  SoResetTransform();

  void doAction(SoAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoResetTransform() override;

private:
  SbBool resets(const ResetType what) const { return (whatToReset.getValue() & what) != 0; }
};

#endif
