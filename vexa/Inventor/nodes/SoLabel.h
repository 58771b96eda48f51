#ifndef VEXA_SOLABEL_H
#define VEXA_SOLABEL_H

#include <Inventor/fields/SoSFName.h>
#include <Inventor/nodes/SoSubNode.h>

// A name for the part of the scene that follows, for the tools that show
// scenes; it has no effect.
class VEXA_DLL_API SoLabel : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoLabel);

public:
  SoSFName label;

  static void initClass();
  SoLabel();

protected:
  ~SoLabel() override;
};

#endif
