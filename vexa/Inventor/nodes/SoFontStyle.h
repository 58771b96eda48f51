#ifndef VEXA_SOFONTSTYLE_H
#define VEXA_SOFONTSTYLE_H

#include <Inventor/fields/SoSFBitMask.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoFont.h>

// A font by family and style. With the name left at "defaultFont" the
// family picks the font (SERIF, SANS, TYPEWRITER); another name is used
// as the family. The style adds bold and italic.
class VEXA_DLL_API SoFontStyle : public SoFont {
  typedef SoFont inherited;
  SO_NODE_HEADER(SoFontStyle);

public:
  enum Family { SERIF = 0, SANS = 1, TYPEWRITER = 2 };
  enum Style { NONE = 0, BOLD = 0x1, ITALIC = 0x2 };

  SoSFEnum family;
  SoSFBitMask style;

  static void initClass();
  SoFontStyle();

  // The name the glyph service gets: "Family", "Family:Bold",
  // "Family:Italic" or "Family:Bold:Italic".
  SbString getFontName() const;

protected:
  ~SoFontStyle() override;
  SbName getElementFontName() const override;
};

#endif
