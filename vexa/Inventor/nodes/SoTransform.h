#ifndef VEXA_SOTRANSFORM_H
#define VEXA_SOTRANSFORM_H

#include <Inventor/SbMatrix.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoTransformation.h>

// A general transformation. A point first moves by -center, is scaled by
// scaleFactor in the frame scaleOrientation gives, rotated by rotation,
// moved back by center and finally by translation:
//   matrix = (-center) * scaleOrientation^-1 * scale * scaleOrientation
//            * rotation * (center) * translation      (row vectors)
class VEXA_DLL_API SoTransform : public SoTransformation {
  typedef SoTransformation inherited;
  SO_NODE_HEADER(SoTransform);

public:
  SoSFVec3f translation;
  SoSFRotation rotation;
  SoSFVec3f scaleFactor;
  SoSFRotation scaleOrientation;
  SoSFVec3f center;

  static void initClass();
  SoTransform();

  // Translates to fromPoint and turns the -z axis towards toPoint, +y up
  // where that is possible; the other fields return to their defaults.
  void pointAt(const SbVec3f & fromPoint, const SbVec3f & toPoint);

  // The matrices from object space to the space after the scale, after the
  // rotation and after the translation (the whole transformation), with
  // their inverses.
  void getScaleSpaceMatrix(SbMatrix & matrix, SbMatrix & inverse) const;
  void getRotationSpaceMatrix(SbMatrix & matrix, SbMatrix & inverse) const;
  void getTranslationSpaceMatrix(SbMatrix & matrix, SbMatrix & inverse) const;

  // Sets the fields so that the node makes matrix, keeping center. Shears
  // and projections cannot be represented and are lost.
  void setMatrix(const SbMatrix & matrix);
  // The node becomes matrix * current (multLeft: matrix applies first) or
  // current * matrix (multRight).
  void multLeft(const SbMatrix & matrix);
  void multRight(const SbMatrix & matrix);
  // The same with the matrix another transformation node makes.
  void combineLeft(SoTransformation * node);
  void combineRight(SoTransformation * node);
  // Moves center without changing what the node does.
  void recenter(const SbVec3f & newCenter);

  void doAction(SoAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoTransform() override;

private:
  enum Stage { AFTER_SCALE, AFTER_ROTATION, AFTER_TRANSLATION };
  SbMatrix composeUpTo(const Stage stage) const;
  void spaceMatrix(const Stage stage, SbMatrix & matrix, SbMatrix & inverse) const;
  // The matrix a transformation node makes; FALSE (with a message from
  // source) when there is no node.
  static SbBool matrixOf(SoTransformation * node, const char * source, SbMatrix & matrix);
};

#endif
