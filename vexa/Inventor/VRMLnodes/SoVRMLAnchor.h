#ifndef VEXA_SOVRMLANCHOR_H
#define VEXA_SOVRMLANCHOR_H

#include <Inventor/VRMLnodes/SoVRMLParent.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 Anchor: a group that names a link; following links is the viewer's part.
class VEXA_DLL_API SoVRMLAnchor : public SoVRMLParent {
  typedef SoVRMLParent inherited;
  SO_NODE_HEADER(SoVRMLAnchor);

public:
  SoMFNode addChildren;
  SoMFNode removeChildren;
  SoMFNode children;
  SoSFVec3f bboxCenter;
  SoSFVec3f bboxSize;
  SoSFString description;
  SoMFString parameter;
  SoMFString url;

  static void initClass();
  SoVRMLAnchor();

protected:
  ~SoVRMLAnchor() override;
};

#endif
