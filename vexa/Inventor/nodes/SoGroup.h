#ifndef VEXA_SOGROUP_H
#define VEXA_SOGROUP_H

#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSubNode.h>

class SoChildList;

// A node with an ordered list of children. A node may be a child several
// times; each occurrence counts as a child of its own.
class VEXA_DLL_API SoGroup : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoGroup);

public:
  static void initClass();
  SoGroup();
  // nChildren: the number of children expected.
  explicit SoGroup(int nChildren);

  // Virtual, so that groups with rules of their own about their children
  // can enforce them.
  virtual void addChild(SoNode * child);
  virtual void insertChild(SoNode * child, int newChildIndex);
  // NULL when index is out of range.
  virtual SoNode * getChild(int index) const;
  // The index of the first occurrence of child, or -1.
  virtual int findChild(const SoNode * child) const;
  virtual int getNumChildren() const;
  virtual void removeChild(int index);
  // Removes the first occurrence of child.
  virtual void removeChild(SoNode * child);
  virtual void removeAllChildren();
  virtual void replaceChild(int index, SoNode * newChild);
  // Replaces the first occurrence of oldChild.
  virtual void replaceChild(SoNode * oldChild, SoNode * newChild);

  SoChildList * getChildren() const override;

  // Traverses the children by the path code: on a path, those up to the
  // last child on it.
  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  // Only on the chain of a path or beside it: below the tail nothing counts.
  void getMatrix(SoGetMatrixAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;
  void pick(SoPickAction * action) override;
  // The group itself, then its children.
  void search(SoSearchAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  void audioRender(SoAudioRenderAction * action) override;

  // Fields first, then the children up to the closing brace.
  SbBool readInstance(SoInput * in, unsigned short flags) override;
  void write(SoWriteAction * action) override;
  void copyContents(const SoFieldContainer * from, SbBool copyConnections) override;

protected:
  ~SoGroup() override;
  // Reads the children up to the closing brace, which stays in the input.
  virtual SbBool readChildren(SoInput * in);

  SoChildList * children;
};

#endif
