/*
 * Registers the anchor under SoSeparator and sets up its fields: name starts as a placeholder
 * text, not as an empty string, and map takes NONE or POINT, starting at NONE.
 */
#include <Inventor/nodes/SoWWWAnchor.h>

SO_NODE_SOURCE(SoWWWAnchor)

void
SoWWWAnchor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoWWWAnchor, SoSeparator, "Separator");
}

SoWWWAnchor::SoWWWAnchor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoWWWAnchor);
  SO_NODE_ADD_FIELD(name, ("<Undefined URL>"));
  SO_NODE_ADD_FIELD(description, (""));
  SO_NODE_ADD_FIELD(map, (NONE));
  SO_NODE_DEFINE_ENUM_VALUE(Mapping, NONE);
  SO_NODE_DEFINE_ENUM_VALUE(Mapping, POINT);
  SO_NODE_SET_SF_ENUM_TYPE(map, Mapping);
}

SoWWWAnchor::~SoWWWAnchor() = default;
