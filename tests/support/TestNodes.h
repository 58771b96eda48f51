#ifndef LORVEX_TESTS_TESTNODES_H
#define LORVEX_TESTS_TESTNODES_H

#include <Inventor/engines/SoSubEngine.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/fields/SoSFPath.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/fields/SoSFVec3d.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSubNode.h>

#include <vector>

// Small node and engine classes for the node and file tests. They register
// as extension classes ("SampleNode", "RecordingGroup", "SampleAdder").

// A node with a field of each kind the file tests need, which records the
// last field of every notification that reaches it.
class SampleNode : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SampleNode);

public:
  enum Mode { LOW = 0, HIGH = 1, TOP = 7 };

  SoSFFloat f;
  SoSFInt32 i;
  SoSFBool b;
  SoSFString s;
  SoSFEnum mode;
  SoMFFloat mf;
  SoMFInt32 mi;
  SoMFString ms;
  SoSFNode node;
  SoMFNode nodes;
  SoSFPath path;
  SoSFVec3d position;
  SoMFVec3f points;

  static void initClass();
  SampleNode();

  void notify(SoNotList * list) override;
  std::vector<SoField *> heard;
  static unsigned int instances() { return classinstances; }
  SbBool builtIn() const { return isBuiltIn; }

protected:
  ~SampleNode() override;
};

// A group that records the last field of every notification reaching it.
class RecordingGroup : public SoGroup {
  typedef SoGroup inherited;
  SO_NODE_HEADER(RecordingGroup);

public:
  static void initClass();
  RecordingGroup();

  void notify(SoNotList * list) override;
  std::vector<SoField *> heard;

protected:
  ~RecordingGroup() override;
};

// A node that holds children without being a group, as a kit holds its
// parts: paths may run through it, but their public part ends at it. It
// passes the callback, event and pick actions on to its parts.
class PartHolder : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(PartHolder);

public:
  static void initClass();
  PartHolder();

  SoChildList * getChildren() const override;
  void doAction(SoAction * action) override;
  void callback(SoCallbackAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;
  void pick(SoPickAction * action) override;

  SoChildList * parts;

protected:
  ~PartHolder() override;
};

// sum = a + b.
class SampleAdder : public SoEngine {
  typedef SoEngine inherited;
  SO_ENGINE_HEADER(SampleAdder);

public:
  SoSFFloat a;
  SoSFFloat b;
  SoEngineOutput sum; // (SoSFFloat)

  static void initClass();
  SampleAdder();

protected:
  ~SampleAdder() override;
  void evaluate() override;
};

// Registers the classes above; repeated calls do nothing.
void initTestNodes();

#endif
