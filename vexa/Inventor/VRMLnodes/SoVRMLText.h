/*
 * Declares a text node as data alone, with its strings, their font style and limits on their size.
 */
#ifndef VEXA_SOVRMLTEXT_H
#define VEXA_SOVRMLTEXT_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFNode.h>

// A VRML97 Text, kept (not drawn).
class VEXA_DLL_API SoVRMLText : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLText);

public:
  SoMFString string;
  SoSFNode fontStyle;
  // In VRML97 each value goes with the string of the same index, and 0 leaves that string at its
  // natural length.
  SoMFFloat length;
  SoSFFloat maxExtent;

  static void initClass();
  SoVRMLText();

protected:
  ~SoVRMLText() override;
};

#endif
