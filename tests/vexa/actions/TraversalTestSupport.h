#ifndef LORVEX_TESTS_TRAVERSALTESTSUPPORT_H
#define LORVEX_TESTS_TRAVERSALTESTSUPPORT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSubNode.h>

#include <functional>
#include <string>
#include <vector>

// The traversal log the test nodes write: "name:code" per visit, the code
// one letter (N no path, I in path, B below path, O off path).
std::vector<std::string> & traversalLog();
std::string codeLetter(SoAction::PathCode code);

// A leaf that logs every traversal by every action, runs an optional hook,
// and may stand for a state-less shape (affects = FALSE) or a
// transformation (transform set: it multiplies the model matrix, and the
// get-matrix action's matrices).
class TraceNode : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(TraceNode);

public:
  static void initClass();
  TraceNode();

  SbBool affectsState() const override { return affects; }
  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;
  void pick(SoPickAction * action) override;
  void search(SoSearchAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  void audioRender(SoAudioRenderAction * action) override;

  SbBool affects = TRUE;
  SbBool hasTransform = FALSE;
  SbMatrix transform;
  std::function<void(SoAction *)> hook;

protected:
  ~TraceNode() override;

private:
  void record(SoAction * action);
};

// A separator that logs which of its GL render methods ran ("name:below",
// "name:in", "name:off"); it may claim to affect the state, so that it is
// traversed off the path.
class TraceSeparator : public SoSeparator {
  typedef SoSeparator inherited;
  SO_NODE_HEADER(TraceSeparator);

public:
  static void initClass();
  TraceSeparator();

  SbBool affectsState() const override { return affects; }
  void GLRenderBelowPath(SoGLRenderAction * action) override;
  void GLRenderInPath(SoGLRenderAction * action) override;
  void GLRenderOffPath(SoGLRenderAction * action) override;

  SbBool affects = FALSE;

protected:
  ~TraceSeparator() override;
};

void initTraversalTestNodes();

// Node makers for building test graphs: named, unreferenced.
TraceNode * trace(const char * name, SbBool affects = TRUE);
TraceNode * translation(const char * name, float x, float y, float z);
TraceNode * scale(const char * name, float factor);
template <class Group>
Group *
named(const char * name, std::initializer_list<SoNode *> children)
{
  Group * group = new Group;
  group->setName(name);
  for (SoNode * child : children) group->addChild(child);
  return group;
}

// A path from root through the children of the given indices.
// A full path (unreferenced), so that tests may view it as one.
SoPath * pathOf(SoNode * root, std::initializer_list<int> indices);

#endif
