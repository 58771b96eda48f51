#include <Inventor/VRMLnodes/SoVRMLScript.h>

SO_NODE_SOURCE(SoVRMLScript)

void
SoVRMLScript::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLScript, SoVRMLNode, "VRMLNode");
}

SoVRMLScript::SoVRMLScript()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLScript);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(url, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_FIELD(directOutput, (FALSE));
  SO_VRMLNODE_ADD_FIELD(mustEvaluate, (FALSE));
}

SoVRMLScript::~SoVRMLScript() = default;
