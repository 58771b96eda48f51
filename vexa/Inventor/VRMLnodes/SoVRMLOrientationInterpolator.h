/*
 * Declares the input, key table and output of an orientation interpolator as plain fields, without
 * any method that evaluates them.
 */
#ifndef VEXA_SOVRMLORIENTATIONINTERPOLATOR_H
#define VEXA_SOVRMLORIENTATIONINTERPOLATOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFRotation.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFRotation.h>

// A VRML97 OrientationInterpolator, kept (nothing runs it).
class VEXA_DLL_API SoVRMLOrientationInterpolator : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLOrientationInterpolator);

public:
  SoSFFloat set_fraction;
  SoMFFloat key;
  SoMFRotation keyValue;
  // A single rotation, where keyValue is a list: one fraction stands for one orientation.
  SoSFRotation value_changed;

  static void initClass();
  SoVRMLOrientationInterpolator();

protected:
  ~SoVRMLOrientationInterpolator() override;
};

#endif
