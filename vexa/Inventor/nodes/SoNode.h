#ifndef VEXA_SONODE_H
#define VEXA_SONODE_H

#include <Inventor/SbIntList.h>
#include <Inventor/fields/SoFieldContainer.h>

class SoAction;
class SoAudioRenderAction;
class SoCallbackAction;
class SoChildList;
class SoGetBoundingBoxAction;
class SoGetMatrixAction;
class SoGetPrimitiveCountAction;
class SoGLRenderAction;
class SoHandleEventAction;
class SoNodeList;
class SoPickAction;
class SoRayPickAction;
class SoSearchAction;
class SoWriteAction;

// The base of every node of a scene graph: a field container that parents,
// node fields and paths hold by reference, with a name by which it can be
// found, an id that changes with every change, and one virtual method per
// action. A leaf does nothing in an action unless it says otherwise.
class VEXA_DLL_API SoNode : public SoFieldContainer {
  typedef SoFieldContainer inherited;

public:
  static void initClass();
  // Registers every node class.
  static void initClasses();
  static SoType getClassTypeId();
  const SoFieldData * getFieldData() const override;
  static const SoFieldData ** getFieldDataPtr();

  void setOverride(const SbBool state);
  SbBool isOverride() const { return overrideFlag; }

  // A deep copy: nodes met more than once are copied once, names are kept.
  // With copyConnections, connections between copied nodes join the copies;
  // other connections keep their masters. The copy is unreferenced.
  SoNode * copy(SbBool copyConnections = FALSE) const;
  // FALSE for nodes whose effect ends with them (separators, shapes), which
  // a traversal along a path may skip.
  virtual SbBool affectsState() const;

  virtual void doAction(SoAction * action);
  virtual void GLRender(SoGLRenderAction * action);
  // These three call GLRender unless a class says otherwise.
  virtual void GLRenderBelowPath(SoGLRenderAction * action);
  virtual void GLRenderInPath(SoGLRenderAction * action);
  virtual void GLRenderOffPath(SoGLRenderAction * action);
  virtual void callback(SoCallbackAction * action);
  virtual void getBoundingBox(SoGetBoundingBoxAction * action);
  virtual void getMatrix(SoGetMatrixAction * action);
  virtual void handleEvent(SoHandleEventAction * action);
  // Called when the node becomes an event action's grabber, and when it
  // stops being one; they do nothing here.
  virtual void grabEventsSetup();
  virtual void grabEventsCleanup();
  virtual void pick(SoPickAction * action);
  // Calls pick.
  virtual void rayPick(SoRayPickAction * action);
  // Records the current path when the node is what the search looks for.
  virtual void search(SoSearchAction * action);
  // Writes the node: its fields, then what a class adds (groups: children).
  virtual void write(SoWriteAction * action);
  virtual void audioRender(SoAudioRenderAction * action);
  virtual void getPrimitiveCount(SoGetPrimitiveCountAction * action);

  // The methods the standard actions register for SoNode: each calls the
  // node's virtual method for that action (GLRenderS asks the render
  // action's abort callback first; callbackS runs the callback action's
  // pre- and post-callbacks around it).
  static void GLRenderS(SoAction * action, SoNode * node);
  static void callbackS(SoAction * action, SoNode * node);
  static void getBoundingBoxS(SoAction * action, SoNode * node);
  static void getMatrixS(SoAction * action, SoNode * node);
  static void handleEventS(SoAction * action, SoNode * node);
  static void pickS(SoAction * action, SoNode * node);
  static void rayPickS(SoAction * action, SoNode * node);
  static void searchS(SoAction * action, SoNode * node);
  static void writeS(SoAction * action, SoNode * node);
  static void audioRenderS(SoAction * action, SoNode * node);
  static void getPrimitiveCountS(SoAction * action, SoNode * node);

  // The children an action traverses; NULL for leaves.
  virtual SoChildList * getChildren() const;

  // The last node given the name, or NULL.
  static SoNode * getByName(const SbName & name);
  // Appends every node of that name, oldest first; returns how many.
  static int getByName(const SbName & name, SoNodeList & list);

  uint32_t getNodeId() const { return uniqueId; }

  void notify(SoNotList * list) override;
  void copyContents(const SoFieldContainer * from, SbBool copyConnections) override;

  // Each node type carries the index of its entry in the actions' method
  // tables; the counter starts over at SoDB::finish().
  static int getNextActionMethodIndex();
  static void incNextActionMethodIndex();
  static int getActionMethodIndex(const SoType type) { return type.getData(); }

protected:
  SoNode();
  ~SoNode() override;

  // Enters a fresh instance for this node, and for every node below it and
  // in its node fields, into the copy dictionary, so that a copy knows the
  // copies of all nodes of the graph before any contents are copied.
  virtual void addToCopyDict() const;
  // What addToCopyDict and copyContents do, with the fields whose indices
  // leftOut holds left out (and the children unless withChildren), for
  // nodes that copy some of their node fields in their own way.
  void addToCopyDictLeavingOut(SbBool withChildren, const SbIntList & leftOut) const;
  void copyContentsLeavingOut(const SoFieldContainer * from, SbBool copyConnections, const SbIntList & leftOut);

private:
  static void cleanClass();

  static SoType classTypeId;
  static SoFieldData * fieldData;
  static int nextActionMethodIndex;

  uint32_t uniqueId;
  SbBool overrideFlag;
};

#endif
