#ifndef VEXA_SOAUDIORENDERACTION_H
#define VEXA_SOAUDIORENDERACTION_H

#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

// Traverses a scene graph as a sound renderer would; no sound is made.
// Nodes hear audioRender in the order a callback action would visit them.
class VEXA_DLL_API SoAudioRenderAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoAudioRenderAction);

public:
  static void initClass();
  SoAudioRenderAction();
  ~SoAudioRenderAction() override;
};

#endif
