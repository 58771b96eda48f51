/*
 * Registers a node type that holds one name field and overrides no traversal method.
 */
#include <Inventor/nodes/SoLabel.h>

SO_NODE_SOURCE(SoLabel)

void
SoLabel::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoLabel, SoNode, "Node");
}

SoLabel::SoLabel()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoLabel);
  SO_NODE_ADD_FIELD(label, ("<Undefined label>"));
}

SoLabel::~SoLabel() = default;
