#ifndef VEXA_SOFONTNAMEELEMENT_H
#define VEXA_SOFONTNAMEELEMENT_H

#include <Inventor/SbName.h>
#include <Inventor/elements/SoReplacedElement.h>

// The name of the font text is drawn in, as the glyph service reads it
// ("Family", "Family:Style"); "defaultFont" by default.
class VEXA_DLL_API SoFontNameElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_HEADER(SoFontNameElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  static void set(SoState * state, SoNode * node, const SbName & fontName);
  // The default when the action does not enable the element.
  static const SbName & get(SoState * state);
  static const SbName & getDefault();

private:
  SbName fontName;
};

#endif
