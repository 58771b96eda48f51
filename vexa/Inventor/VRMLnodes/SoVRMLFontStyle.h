/*
 * Declares a node that stores text style settings in fields and declares no behaviour of its own
 * beyond construction and class setup.
 */
#ifndef VEXA_SOVRMLFONTSTYLE_H
#define VEXA_SOVRMLFONTSTYLE_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFString.h>

// A VRML97 FontStyle, kept.
class VEXA_DLL_API SoVRMLFontStyle : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLFontStyle);

public:
  SoMFString family;
  SoSFBool horizontal;
  SoMFString justify;
  SoSFString language;
  SoSFBool leftToRight;
  SoSFFloat size;
  SoSFFloat spacing;
  SoSFString style;
  SoSFBool topToBottom;

  static void initClass();
  SoVRMLFontStyle();

protected:
  // Protected because nodes are reference counted: unref() deletes them, not the code that holds
  // them.
  ~SoVRMLFontStyle() override;
};

#endif
