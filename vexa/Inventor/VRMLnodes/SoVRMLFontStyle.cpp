/*
 * Sets up a node that only stores text style settings: the constructor registers each field with
 * its default, and nothing here computes from them.
 */
#include <Inventor/VRMLnodes/SoVRMLFontStyle.h>

SO_NODE_SOURCE(SoVRMLFontStyle)

void
SoVRMLFontStyle::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLFontStyle, SoVRMLNode, "VRMLNode");
}

SoVRMLFontStyle::SoVRMLFontStyle()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLFontStyle);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(family, SoField::NORMAL_FIELD);
  {
    const char * const values[] = {"SERIF"};
    for (int i = 0; i < 1; ++i) family.set1Value(i, SbString(values[i]));
  }
  // Must follow set1Value(), which clears the default flag; with the flag set again, the field is
  // left out when the node is written unless someone changes it. The same holds for justify.
  family.setDefault(TRUE);
  SO_VRMLNODE_ADD_FIELD(horizontal, (TRUE));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(justify, SoField::NORMAL_FIELD);
  {
    const char * const values[] = {"BEGIN"};
    for (int i = 0; i < 1; ++i) justify.set1Value(i, SbString(values[i]));
  }
  justify.setDefault(TRUE);
  SO_VRMLNODE_ADD_FIELD(language, (""));
  SO_VRMLNODE_ADD_FIELD(leftToRight, (TRUE));
  SO_VRMLNODE_ADD_FIELD(size, (1.0f));
  SO_VRMLNODE_ADD_FIELD(spacing, (1.0f));
  SO_VRMLNODE_ADD_FIELD(style, ("PLAIN"));
  SO_VRMLNODE_ADD_FIELD(topToBottom, (TRUE));
}

SoVRMLFontStyle::~SoVRMLFontStyle() = default;
