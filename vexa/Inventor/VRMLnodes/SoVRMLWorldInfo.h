#ifndef VEXA_SOVRMLWORLDINFO_H
#define VEXA_SOVRMLWORLDINFO_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFString.h>

// A VRML97 WorldInfo: a title and notes about the world.
class VEXA_DLL_API SoVRMLWorldInfo : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLWorldInfo);

public:
  SoMFString info;
  SoSFString title;

  static void initClass();
  SoVRMLWorldInfo();

protected:
  ~SoVRMLWorldInfo() override;
};

#endif
