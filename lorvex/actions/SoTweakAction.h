#ifndef LORVEX_SOTWEAKACTION_H
#define LORVEX_SOTWEAKACTION_H

#include <Inventor/actions/SoSubAction.h>
#include <lorvex/LorvexBasic.h>

class SoTweakActionP;

// Walks a scene graph and changes its nodes in place: with clearNodeNames
// on, every node it reaches loses its name. It enters every child of every
// group, whatever a switch selects, but not the insides of other nodes
// (nodekit parts keep their names).
class LORVEX_DLL_API SoTweakAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoTweakAction);

public:
  static void initClass();
  SoTweakAction();
  ~SoTweakAction() override;

  // Used by the next application.
  void setClearNodeNames(const SbBool clear);
  SbBool getClearNodeNames() const;

protected:
  void beginTraversal(SoNode * node) override;

private:
  static void visitS(SoAction * action, SoNode * node);

  SoTweakActionP * pimpl;
};

#endif
