/*
 * Registers the node type and gives its text field a default value.
 */
#include <Inventor/nodes/SoInfo.h>

SO_NODE_SOURCE(SoInfo)

void
SoInfo::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoInfo, SoNode, "Node");
}

SoInfo::SoInfo()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoInfo);
  SO_NODE_ADD_FIELD(string, ("<Undefined info>"));
}

SoInfo::~SoInfo() = default;
