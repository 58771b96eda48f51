#ifndef VEXA_SOINFO_H
#define VEXA_SOINFO_H

#include <Inventor/fields/SoSFString.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSubNode.h>

// Carries a text in the scene graph (a note, a version, a label) and does
// nothing in any traversal.
class VEXA_DLL_API SoInfo : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoInfo);

public:
  SoSFString string;

  static void initClass();
  SoInfo();

protected:
  ~SoInfo() override;
};

#endif
