#ifndef VEXA_SOSIMPLIFYACTION_H
#define VEXA_SOSIMPLIFYACTION_H

#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

// The base of actions that rebuild a scene graph in a simpler form.
//
// Still to come: the simplifier it is given.
class VEXA_DLL_API SoSimplifyAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoSimplifyAction);

public:
  static void initClass();


protected:
  SoSimplifyAction();
  ~SoSimplifyAction() override;
};

#endif
