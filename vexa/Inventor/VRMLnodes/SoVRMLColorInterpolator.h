/*
 * Declares a node that stores a table of colours over a fraction, with no method that evaluates
 * it.
 */
#ifndef VEXA_SOVRMLCOLORINTERPOLATOR_H
#define VEXA_SOVRMLCOLORINTERPOLATOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFColor.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFFloat.h>

// A VRML97 ColorInterpolator, kept (nothing runs it).
class VEXA_DLL_API SoVRMLColorInterpolator : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLColorInterpolator);

public:
  SoSFFloat set_fraction;
  SoMFFloat key;
  // Runs parallel to key: entry i is the colour at fraction key[i], so both lists need the same
  // length.
  SoMFColor keyValue;
  SoSFColor value_changed;

  static void initClass();
  SoVRMLColorInterpolator();

protected:
  ~SoVRMLColorInterpolator() override;
};

#endif
