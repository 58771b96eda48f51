/*
 * Declares a node that stores fog settings as plain fields. It derives straight from SoVRMLNode
 * and declares no update or traversal method that would act on them.
 */
#ifndef VEXA_SOVRMLFOG_H
#define VEXA_SOVRMLFOG_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFString.h>

// A VRML97 Fog, kept (not drawn).
class VEXA_DLL_API SoVRMLFog : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLFog);

public:
  SoSFColor color;
  SoSFString fogType;
  SoSFFloat visibilityRange;
  SoSFBool set_bind;
  SoSFBool isBound;

  static void initClass();
  SoVRMLFog();

protected:
  ~SoVRMLFog() override;
};

#endif
