#ifndef VEXA_SOGETMATRIXACTION_H
#define VEXA_SOGETMATRIXACTION_H

#include <Inventor/SbMatrix.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

// Computes the transformation a node makes, or, applied to a path, the one
// from the path's head down to and including its tail. Transformation
// nodes multiply their matrix into getMatrix() from the left (multLeft) and
// its inverse into getInverse() from the right (multRight); texture
// transformations do the same with the texture matrices.
class VEXA_DLL_API SoGetMatrixAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoGetMatrixAction);

public:
  static void initClass();

  explicit SoGetMatrixAction(const SbViewportRegion & viewportRegion);
  ~SoGetMatrixAction() override;

  void setViewportRegion(const SbViewportRegion & newRegion) { viewportRegion = newRegion; }
  const SbViewportRegion & getViewportRegion() const { return viewportRegion; }

  SbMatrix & getMatrix() { return matrix; }
  SbMatrix & getInverse() { return inverse; }
  SbMatrix & getTextureMatrix() { return textureMatrix; }
  SbMatrix & getTextureInverse() { return textureInverse; }

protected:
  // Starts every matrix at the identity, sets the viewport, traverses.
  void beginTraversal(SoNode * node) override;

private:
  SbViewportRegion viewportRegion;
  SbMatrix matrix;
  SbMatrix inverse;
  SbMatrix textureMatrix;
  SbMatrix textureInverse;
};

#endif
