#ifndef VEXA_SOVRMLNODEPARTS_H
#define VEXA_SOVRMLNODEPARTS_H

#include <Inventor/SbBasic.h>

#include <cstdint>

class SoAction;
class SoChildList;
class SoNode;
class SoNotList;
class SoSearchAction;

// What the VRML97 leaf nodes share: the nodes of their node fields as hidden
// children, in field order, following each change of those fields; and the
// Inventor node that does a node's work in the actions, kept up to date
// with the node's fields.
class SoVRMLNodeParts {
public:
  explicit SoVRMLNodeParts(SoNode * owner);
  ~SoVRMLNodeParts();
  SoVRMLNodeParts(const SoVRMLNodeParts &) = delete;
  SoVRMLNodeParts & operator=(const SoVRMLNodeParts &) = delete;

  SoChildList * getChildren() const { return children; }
  // Takes the node fields' nodes again when they differ from the children.
  void updateChildren();
  // The children, path-aware.
  void traverseChildren(SoAction * action);
  // The owner, then its children when the search looks everywhere.
  void search(SoSearchAction * action);

  // The proxy is referenced while held.
  void setProxy(SoNode * node);
  SoNode * getProxy() const { return proxy; }
  // TRUE once after each change of the owner: the proxy needs its fields again.
  SbBool isProxyStale();

private:
  SoNode * owner;
  SoChildList * children;
  SoNode * proxy = nullptr;
  uint32_t syncedId = 0;
  SbBool proxySynced = FALSE;
  SbBool updating = FALSE;
};

#endif
