#ifndef VEXA_SOREORGANIZEACTION_H
#define VEXA_SOREORGANIZEACTION_H

#include <Inventor/actions/SoSimplifyAction.h>
#include <Inventor/actions/SoSubAction.h>

// Rebuilds the vertex shapes of a scene graph as indexed face and line sets
// that carry their own vertex properties.
//
// Still to come with the shapes: the rebuilding itself, and
// generateNormals, generateTriangleStrips and setSimplifier.
class VEXA_DLL_API SoReorganizeAction : public SoSimplifyAction {
  typedef SoSimplifyAction inherited;
  SO_ACTION_HEADER(SoReorganizeAction);

public:
  static void initClass();
  SoReorganizeAction();
  ~SoReorganizeAction() override;
};

#endif
