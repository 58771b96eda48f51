#ifndef LORVEX_SOGENERATESCENEGRAPHACTION_H
#define LORVEX_SOGENERATESCENEGRAPHACTION_H

#include <Inventor/actions/SoSubAction.h>
#include <lorvex/LorvexBasic.h>

class SoGenerateSceneGraphActionP;
class SoSeparator;

// Turns the scene graph it is applied to into a second scene graph: a tree
// diagram of the first, laid out in the plane z = 0 with one unit between
// levels and between neighbouring subtrees. Each node occurrence becomes a
// copy of an item from the item library "SceneGraphItems.iv" (found through
// Vexa's file search at the first lookup and kept for the process), chosen
// by the node's type name, else by "<type>Node" for the type and each of its
// ancestors; groups with children get a stalk and a bar over the children.
// Nodes other than groups, nodekits among them, are leaves of the diagram.
class LORVEX_DLL_API SoGenerateSceneGraphAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoGenerateSceneGraphAction);

public:
  static void initClass();
  SoGenerateSceneGraphAction();
  ~SoGenerateSceneGraphAction() override;

  // Labels with the node's name and with its type name; the switches take
  // effect at the next application.
  void setNodeNamesEnabled(const SbBool enable);
  SbBool isNodeNamesEnabled() const;
  void setNodeTypesEnabled(const SbBool enable);
  SbBool isNodeTypesEnabled() const;
  // Leaves the type name out of the label of a node that shows its name.
  void setDropTypeIfNameEnabled(const SbBool enable);
  SbBool isDropTypeIfNameEnabled() const;

  // The diagram of the last application, held by the action until the next
  // one; NULL when the action was applied to anything but a group with
  // children.
  SoSeparator * getGraph() const;

protected:
  void beginTraversal(SoNode * node) override;

private:
  static void visitS(SoAction * action, SoNode * node);

  SoGenerateSceneGraphActionP * pimpl;
};

#endif
