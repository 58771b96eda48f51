/*
 * Registers the inline node under SoFile and overrides the step that turns name into a local file
 * name; the box fields start at zero and alternateRep at null.
 */
#include <Inventor/nodes/SoWWWInline.h>

SO_NODE_SOURCE(SoWWWInline)

void
SoWWWInline::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoWWWInline, SoFile, "File");
}

SoWWWInline::SoWWWInline()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoWWWInline);
  SO_NODE_ADD_FIELD(bboxCenter, (0.0f, 0.0f, 0.0f));
  SO_NODE_ADD_FIELD(bboxSize, (0.0f, 0.0f, 0.0f));
  SO_NODE_ADD_FIELD(alternateRep, (nullptr));
}

SoWWWInline::~SoWWWInline() = default;

SbString
SoWWWInline::getLocalName() const
{
  return localFileOf(name.getValue());
}
