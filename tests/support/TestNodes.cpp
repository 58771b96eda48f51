/*
 * Implements small nodes and an engine that make library behaviour observable. SampleNode and
 * RecordingGroup note the last field of a notification before passing it on, SampleAdder computes
 * a sum on demand, and PartHolder sends actions through a child list it owns. The library must be
 * initialised before initTestNodes, because the classes register under its types.
 */
#include "TestNodes.h"

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/misc/SoNotList.h>

SO_NODE_SOURCE(SampleNode)

void
SampleNode::initClass()
{
  SO_NODE_INIT_CLASS(SampleNode, SoNode, "Node");
}

SampleNode::SampleNode()
{
  SO_NODE_CONSTRUCTOR(SampleNode);
  SO_NODE_ADD_FIELD(f, (0.0f));
  SO_NODE_ADD_FIELD(i, (0));
  SO_NODE_ADD_FIELD(b, (FALSE));
  SO_NODE_ADD_FIELD(s, (""));
  SO_NODE_ADD_FIELD(mode, (LOW));
  SO_NODE_ADD_FIELD(mf, (0.0f));
  SO_NODE_ADD_FIELD(mi, (0));
  SO_NODE_ADD_FIELD(ms, (""));
  SO_NODE_ADD_FIELD(node, (nullptr));
  SO_NODE_ADD_FIELD(nodes, (nullptr));
  SO_NODE_ADD_FIELD(path, (nullptr));
  SO_NODE_ADD_FIELD(position, (0.0, 0.0, 0.0));
  SO_NODE_ADD_FIELD(points, (SbVec3f(0.0f, 0.0f, 0.0f)));
  // The nullptr default gives the list one null entry, which this removes. Changing a field clears
  // its default flag, so the flag is set again afterwards.
  nodes.setNum(0);
  nodes.setDefault(TRUE);
  // The names must be defined before SO_NODE_SET_SF_ENUM_TYPE ties them to the field. TOP is 7, so
  // a value is not its position in the list.
  SO_NODE_DEFINE_ENUM_VALUE(Mode, LOW);
  SO_NODE_DEFINE_ENUM_VALUE(Mode, HIGH);
  SO_NODE_DEFINE_ENUM_VALUE(Mode, TOP);
  SO_NODE_SET_SF_ENUM_TYPE(mode, Mode);
  // An empty node list is this class's default; what emptying it told is
  // no news to anyone.
  heard.clear();
}

SampleNode::~SampleNode() = default;

void
SampleNode::notify(SoNotList * list)
{
  // The pointer is stored as it comes and is null when no field took part in the notification.
  heard.push_back(list->getLastField());
  inherited::notify(list);
}

SO_NODE_SOURCE(RecordingGroup)

void
RecordingGroup::initClass()
{
  SO_NODE_INIT_CLASS(RecordingGroup, SoGroup, "Group");
}

RecordingGroup::RecordingGroup()
{
  SO_NODE_CONSTRUCTOR(RecordingGroup);
}

RecordingGroup::~RecordingGroup() = default;

void
RecordingGroup::notify(SoNotList * list)
{
  heard.push_back(list->getLastField());
  inherited::notify(list);
}

SO_ENGINE_SOURCE(SampleAdder)

void
SampleAdder::initClass()
{
  SO_ENGINE_INIT_CLASS(SampleAdder, SoEngine, "Engine");
}

SampleAdder::SampleAdder()
{
  SO_ENGINE_CONSTRUCTOR(SampleAdder);
  SO_ENGINE_ADD_INPUT(a, (0.0f));
  SO_ENGINE_ADD_INPUT(b, (0.0f));
  SO_ENGINE_ADD_OUTPUT(sum, SoSFFloat);
}

SampleAdder::~SampleAdder() = default;

void
SampleAdder::evaluate()
{
  // Sets the value in each field connected to the output: with a = 1 and b = 2, they receive 3.
  SO_ENGINE_OUTPUT(sum, SoSFFloat, setValue(a.getValue() + b.getValue()));
}

SO_NODE_SOURCE(PartHolder)

void
PartHolder::initClass()
{
  SO_NODE_INIT_CLASS(PartHolder, SoNode, "Node");
}

// The list is given this node as its parent, which ties changes in the list to the holder.
PartHolder::PartHolder() : parts(new SoChildList(this))
{
  SO_NODE_CONSTRUCTOR(PartHolder);
}

PartHolder::~PartHolder()
{
  delete parts;
}

SoChildList *
PartHolder::getChildren() const
{
  // Exposing the list lets paths descend through a node that is not a group.
  return parts;
}

void
PartHolder::doAction(SoAction * action)
{
  parts->traverseByPathCode(action);
}

void
PartHolder::callback(SoCallbackAction * action)
{
  // This method, handleEvent and pick all go through doAction, so the three actions visit the
  // parts by the same rule.
  doAction(action);
}

void
PartHolder::handleEvent(SoHandleEventAction * action)
{
  doAction(action);
}

void
PartHolder::pick(SoPickAction * action)
{
  doAction(action);
}

void
initTestNodes()
{
  SampleNode::initClass();
  RecordingGroup::initClass();
  SampleAdder::initClass();
  PartHolder::initClass();
}
