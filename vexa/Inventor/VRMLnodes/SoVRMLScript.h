#ifndef VEXA_SOVRMLSCRIPT_H
#define VEXA_SOVRMLSCRIPT_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFBool.h>

// A VRML97 Script, kept with its url (nothing runs it).
class VEXA_DLL_API SoVRMLScript : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLScript);

public:
  SoMFString url;
  SoSFBool directOutput;
  SoSFBool mustEvaluate;

  static void initClass();
  SoVRMLScript();

protected:
  ~SoVRMLScript() override;
};

#endif
