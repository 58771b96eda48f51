/*
 * Declares a node that stores sets of points over a fraction, with no method that evaluates them.
 */
#ifndef VEXA_SOVRMLCOORDINATEINTERPOLATOR_H
#define VEXA_SOVRMLCOORDINATEINTERPOLATOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFFloat.h>

// A VRML97 CoordinateInterpolator, kept (nothing runs it).
class VEXA_DLL_API SoVRMLCoordinateInterpolator : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLCoordinateInterpolator);

public:
  SoSFFloat set_fraction;
  SoMFFloat key;
  // Holds one whole set of points for each key, end to end: 2 keys and 6 points make sets of 3,
  // and value_changed is a list to take one set.
  SoMFVec3f keyValue;
  SoMFVec3f value_changed;

  static void initClass();
  SoVRMLCoordinateInterpolator();

protected:
  ~SoVRMLCoordinateInterpolator() override;
};

#endif
