#ifndef VEXA_SONODEKITLISTPART_H
#define VEXA_SONODEKITLISTPART_H

#include <Inventor/SoTypeList.h>
#include <Inventor/fields/SoMFName.h>
#include <Inventor/fields/SoSFName.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSubNode.h>

class SoGroup;

// The node of a kit's list part: a container group (its hidden child)
// holding items of the permitted types only. The container and the types
// are fields, so a list is written and read with its items. Once a kit
// locks the types, they no longer change.
class VEXA_DLL_API SoNodeKitListPart : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoNodeKitListPart);

public:
  SoSFName containerTypeName;
  SoMFName childTypeNames;
  SoSFNode containerNode;

  static void initClass();
  SoNodeKitListPart();

  SoType getContainerType() const;
  // A group type; the items move into the new container.
  void setContainerType(SoType newContainerType);
  const SoTypeList & getChildTypes() const;
  // Permits items of typeToAdd and its subtypes. An empty list permits
  // every node.
  void addChildType(SoType typeToAdd);
  void setChildTypes(const SoTypeList & types);
  SbBool isTypePermitted(SoType typeToCheck) const;
  SbBool isChildPermitted(const SoNode * child) const;
  // Sets fields of the container ("whichChild 0").
  void containerSet(const char * fieldDataString);
  void lockTypes();
  SbBool isTypeLocked() const { return typesLocked; }

  // The item operations refuse, with an error, items of types not
  // permitted and indices out of range.
  void addChild(SoNode * child);
  void insertChild(SoNode * child, int childIndex);
  SoNode * getChild(int index) const;
  int findChild(SoNode * child) const;
  int getNumChildren() const;
  void removeChild(int index);
  void removeChild(SoNode * child);
  void replaceChild(int index, SoNode * newChild);
  void replaceChild(SoNode * oldChild, SoNode * newChild);

  SbBool affectsState() const override;
  SoChildList * getChildren() const override;

  void doAction(SoAction * action) override;
  void callback(SoCallbackAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;
  void pick(SoPickAction * action) override;
  // The container only when searching all or searching kits' children.
  void search(SoSearchAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  void audioRender(SoAudioRenderAction * action) override;

  void copyContents(const SoFieldContainer * from, SbBool copyConnections) override;

protected:
  ~SoNodeKitListPart() override;
  SbBool readInstance(SoInput * in, unsigned short flags) override;
  SoGroup * getContainerNode() const;

  SoChildList * children;

private:
  // Makes the container field's node the hidden child; a container of
  // another type than containerTypeName is replaced by one of that type.
  void adoptContainer();
  // An empty container needs no writing.
  void updateContainerMark();
  SbBool checkItem(const char * method, const SoNode * child) const;

  SbBool typesLocked;
  mutable SoTypeList childTypes;
};

#endif
