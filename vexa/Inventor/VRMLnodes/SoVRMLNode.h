#ifndef VEXA_SOVRMLNODE_H
#define VEXA_SOVRMLNODE_H

#include <Inventor/nodes/SoSubNode.h>

class SoVRMLNodeParts;

// The base of the VRML97 nodes that are neither groups nor geometry. The
// nodes of its node fields are its hidden children, traversed in field
// order (an Appearance applies its Material and texture so). A node whose
// work an Inventor node does hands the actions to that proxy instead.
class VEXA_DLL_API SoVRMLNode : public SoNode {
  typedef SoNode inherited;
  SO_NODE_ABSTRACT_HEADER(SoVRMLNode);

public:
  static void initClass();
  // Registers every VRML97 node class.
  static void initClasses();

  SoChildList * getChildren() const override;
  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  // The node, then its hidden children when searching all.
  void search(SoSearchAction * action) override;
  void notify(SoNotList * list) override;

protected:
  SoVRMLNode();
  ~SoVRMLNode() override;

  // The Inventor node that does this node's work in the actions.
  void setProxy(SoNode * node);
  SoNode * getProxy() const;
  // Gives the proxy what the fields say; called before an action uses the
  // proxy, once after each change.
  virtual void updateProxy();
  // State the node sets itself, before the proxy's.
  virtual void applyState(SoAction * action);

private:
  template <class Action>
  void run(Action * action, void (SoNode::*method)(Action *));

  SoVRMLNodeParts * parts;
};

#endif
