#ifndef VEXA_SOMFNODE_H
#define VEXA_SOMFNODE_H

#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class SoNode;

// A field holding a list of nodes (NULL entries allowed). Each entry
// references and audits its node: a change in one notifies through the
// field, which is then the last field of the notification.
class VEXA_DLL_API SoMFNode : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFNode, SoNode *, SoNode *);

public:
  void addNode(SoNode * node);
  void insertNode(SoNode * node, int newNodeIndex);
  // NULL when index is out of range.
  SoNode * getNode(int index) const;
  int findNode(const SoNode * node) const;
  int getNumNodes() const { return getNum(); }
  void removeNode(int index);
  // Removes the first occurrence of node.
  void removeNode(SoNode * node);
  void removeAllNodes();
  void replaceNode(int index, SoNode * newNode);
  void replaceNode(SoNode * oldNode, SoNode * newNode);

  // One node to a line, between brackets on lines of their own.
  void writeValue(SoOutput * out) const override;
  void fixCopy(SbBool copyConnections) override;
  SbBool referencesCopy() const override;
  void countWriteRefs(SoOutput * out) const override;

private:
  void hold(SoNode * node);
  void release(SoNode * node);
};

#endif
