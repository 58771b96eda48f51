#include <Inventor/nodes/SoSeparator.h>

SO_NODE_SOURCE(SoSeparator)

void
SoSeparator::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoSeparator, SoGroup, "Group");
}

SoSeparator::SoSeparator()
{
  addFields();
}

SoSeparator::SoSeparator(int nChildren) : SoGroup(nChildren)
{
  addFields();
}

SoSeparator::~SoSeparator() = default;

void
SoSeparator::addFields()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoSeparator);
  SO_NODE_ADD_FIELD(renderCaching, (AUTO));
  SO_NODE_ADD_FIELD(boundingBoxCaching, (AUTO));
  SO_NODE_ADD_FIELD(renderCulling, (AUTO));
  SO_NODE_ADD_FIELD(pickCulling, (AUTO));

  SO_NODE_DEFINE_ENUM_VALUE(CacheEnabled, OFF);
  SO_NODE_DEFINE_ENUM_VALUE(CacheEnabled, ON);
  SO_NODE_DEFINE_ENUM_VALUE(CacheEnabled, AUTO);
  SO_NODE_SET_SF_ENUM_TYPE(renderCaching, CacheEnabled);
  SO_NODE_SET_SF_ENUM_TYPE(boundingBoxCaching, CacheEnabled);
  SO_NODE_SET_SF_ENUM_TYPE(renderCulling, CacheEnabled);
  SO_NODE_SET_SF_ENUM_TYPE(pickCulling, CacheEnabled);
}

SbBool
SoSeparator::affectsState() const
{
  return FALSE;
}
