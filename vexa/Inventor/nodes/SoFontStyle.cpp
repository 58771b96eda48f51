/*
 * Extends SoFont with a family and a style by overriding only the name that goes into the font
 * element; SoFont still does the traversal, the size and the overrides. getFontName builds the
 * string and getElementFontName wraps it as an SbName.
 */
#include <Inventor/nodes/SoFontStyle.h>

#include <Inventor/errors/SoDebugError.h>

SO_NODE_SOURCE(SoFontStyle)

namespace {

// Generic families that the font configuration resolves to installed faces.
const char *
familyName(const int family)
{
  switch (family) {
  case SoFontStyle::SERIF: return "Serif";
  case SoFontStyle::TYPEWRITER: return "Monospace";
  case SoFontStyle::SANS: return "Sans";
  default:
    SoDebugError::postWarning("SoFontStyle::getFontName", "family %d is unknown; SERIF is used", family);
    return "Serif";
  }
}

} // namespace

void
SoFontStyle::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoFontStyle, SoFont, "Font");
}

SoFontStyle::SoFontStyle()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoFontStyle);
  SO_NODE_ADD_FIELD(family, (SERIF));
  SO_NODE_ADD_FIELD(style, (NONE));

  SO_NODE_DEFINE_ENUM_VALUE(Family, SERIF);
  SO_NODE_DEFINE_ENUM_VALUE(Family, SANS);
  SO_NODE_DEFINE_ENUM_VALUE(Family, TYPEWRITER);
  SO_NODE_SET_SF_ENUM_TYPE(family, Family);

  SO_NODE_DEFINE_ENUM_VALUE(Style, NONE);
  SO_NODE_DEFINE_ENUM_VALUE(Style, BOLD);
  SO_NODE_DEFINE_ENUM_VALUE(Style, ITALIC);
  SO_NODE_SET_SF_ENUM_TYPE(style, Style);
}

SoFontStyle::~SoFontStyle() = default;

SbString
SoFontStyle::getFontName() const
{
  const SbName & given = name.getValue();
  // The family is looked up only while the name is the default, so an unknown family number gives
  // no warning when another name is set.
  SbString fontName =
      given == SbName("defaultFont") ? SbString(familyName(family.getValue())) : SbString(given.getString());
  // The style is a mask, so both tests can succeed: SANS with style 3 gives "Sans:Bold:Italic".
  // The fixed order gives each combination a single spelling.
  const int flags = style.getValue();
  if (flags & BOLD) fontName += ":Bold";
  if (flags & ITALIC) fontName += ":Italic";
  return fontName;
}

SbName
SoFontStyle::getElementFontName() const
{
  return SbName(getFontName());
}
