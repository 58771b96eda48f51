/*
 * Declares the input, key table and output of a normal interpolator as plain fields.
 */
#ifndef VEXA_SOVRMLNORMALINTERPOLATOR_H
#define VEXA_SOVRMLNORMALINTERPOLATOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFFloat.h>

// A VRML97 NormalInterpolator, kept (nothing runs it).
class VEXA_DLL_API SoVRMLNormalInterpolator : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLNormalInterpolator);

public:
  SoSFFloat set_fraction;
  SoMFFloat key;
  SoMFVec3f keyValue;
  // A list, since one fraction stands for a whole set of normals and not a single one.
  SoMFVec3f value_changed;

  static void initClass();
  SoVRMLNormalInterpolator();

protected:
  ~SoVRMLNormalInterpolator() override;
};

#endif
