/*
 * Implements a node that draws nothing but adds a preset box to bounding-box traversals, unless
 * that box is empty.
 */
#include "support/GLSceneTest.h"

#include <Inventor/actions/SoGetBoundingBoxAction.h>

SO_NODE_SOURCE(CullBox)

void
CullBox::initClass()
{
  SO_NODE_INIT_CLASS(CullBox, SoNode, "Node");
}

CullBox::CullBox()
{
  SO_NODE_CONSTRUCTOR(CullBox);
}

CullBox::~CullBox() = default;

void
CullBox::getBoundingBox(SoGetBoundingBoxAction * action)
{
  if (!box.isEmpty()) action->extendBy(box);
}
