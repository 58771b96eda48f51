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

  void addChild(SoNode * child);
  void insertChild(SoNode * child, int newChildIndex);
  // NULL when index is out of range.
  SoNode * getChild(int index) const;
  // The index of the first occurrence of child, or -1.
  int findChild(const SoNode * child) const;
  int getNumChildren() const;
  void removeChild(int index);
  // Removes the first occurrence of child.
  void removeChild(SoNode * child);
  void removeAllChildren();
  void replaceChild(int index, SoNode * newChild);
  // Replaces the first occurrence of oldChild.
  void replaceChild(SoNode * oldChild, SoNode * newChild);

  SoChildList * getChildren() const override;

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
