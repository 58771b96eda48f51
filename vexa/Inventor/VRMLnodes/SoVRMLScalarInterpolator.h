/*
 * Declares an interpolator between single numbers as data alone; no method declared here computes
 * value_changed.
 */
#ifndef VEXA_SOVRMLSCALARINTERPOLATOR_H
#define VEXA_SOVRMLSCALARINTERPOLATOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoSFFloat.h>

// A VRML97 ScalarInterpolator, kept (nothing runs it).
class VEXA_DLL_API SoVRMLScalarInterpolator : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLScalarInterpolator);

public:
  SoSFFloat set_fraction;
  SoMFFloat key;
  // VRML97 pairs these with key by index, one number to each key.
  SoMFFloat keyValue;
  SoSFFloat value_changed;

  static void initClass();
  SoVRMLScalarInterpolator();

protected:
  ~SoVRMLScalarInterpolator() override;
};

#endif
