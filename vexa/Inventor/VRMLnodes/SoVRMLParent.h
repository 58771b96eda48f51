#ifndef VEXA_SOVRMLPARENT_H
#define VEXA_SOVRMLPARENT_H

#include <Inventor/fields/SoMFNode.h>
#include <Inventor/nodes/SoGroup.h>

// The base of the VRML97 grouping nodes. Their children are ordinary
// children, which paths show and every search enters, and at the same time
// the values of a node field ("children", or "choice" and "level"): either
// follows each change of the other, and the field is how they are written.
// The state set below a grouping node ends with it.
class VEXA_DLL_API SoVRMLParent : public SoGroup {
  typedef SoGroup inherited;
  SO_NODE_ABSTRACT_HEADER(SoVRMLParent);

public:
  static void initClass();

  void addChild(SoNode * child) override;
  void insertChild(SoNode * child, int newChildIndex) override;
  void removeChild(int index) override;
  void removeChild(SoNode * child) override;
  void removeAllChildren() override;
  void replaceChild(int index, SoNode * newChild) override;
  void replaceChild(SoNode * oldChild, SoNode * newChild) override;

  SbBool affectsState() const override;
  // Every action traverses the children inside a state push and pop.
  void doAction(SoAction * action) override;
  // Only the children on a path.
  void getMatrix(SoGetMatrixAction * action) override;
  void notify(SoNotList * list) override;
  // The fields, the children among them.
  void write(SoWriteAction * action) override;
  void copyContents(const SoFieldContainer * from, SbBool copyConnections) override;

protected:
  SoVRMLParent();
  ~SoVRMLParent() override;

  // The field that mirrors the children; set by each class's constructor.
  void setChildrenField(SoMFNode * field);
  // Traverses the children in the pushed state; classes that transform or
  // choose override it.
  virtual void traverseChildren(SoAction * action);

private:
  // TRUE when the field's nodes (NULLs left out) are the children.
  SbBool mirrorsEqual() const;
  void childrenToField();
  void fieldToChildren();

  SoMFNode * childrenField = nullptr;
  SbBool mirroring = FALSE;
};

#endif
