/*
 * Declares an interpolator as data alone: a fraction comes in, a position goes out, and no method
 * declared here computes one from the other.
 */
#ifndef VEXA_SOVRMLPOSITIONINTERPOLATOR_H
#define VEXA_SOVRMLPOSITIONINTERPOLATOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 PositionInterpolator, kept (nothing runs it).
class VEXA_DLL_API SoVRMLPositionInterpolator : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLPositionInterpolator);

public:
  SoSFFloat set_fraction;
  SoMFFloat key;
  // VRML97 pairs these with key by index, one position to each key.
  SoMFVec3f keyValue;
  SoSFVec3f value_changed;

  static void initClass();
  SoVRMLPositionInterpolator();

protected:
  ~SoVRMLPositionInterpolator() override;
};

#endif
