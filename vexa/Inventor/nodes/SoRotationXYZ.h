#ifndef VEXA_SOROTATIONXYZ_H
#define VEXA_SOROTATIONXYZ_H

#include <Inventor/SbRotation.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoTransformation.h>

// Rotates what follows by angle (radians, counter-clockwise looking down
// the axis) about one of the coordinate axes.
class VEXA_DLL_API SoRotationXYZ : public SoTransformation {
  typedef SoTransformation inherited;
  SO_NODE_HEADER(SoRotationXYZ);

public:
  enum Axis { X = 0, Y = 1, Z = 2 };

  SoSFEnum axis;
  SoSFFloat angle;

  static void initClass();
  SoRotationXYZ();

  // The identity, with a warning, when axis holds no axis.
  SbRotation getRotation() const;

  void doAction(SoAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoRotationXYZ() override;
};

#endif
