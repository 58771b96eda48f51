#ifndef VEXA_SOPOLYGONOFFSETELEMENT_H
#define VEXA_SOPOLYGONOFFSETELEMENT_H

#include <Inventor/elements/SoReplacedElement.h>

// The depth offset of polygons drawn filled, as lines or as points. This
// class holds the values only; the GL variant sets them in GL.
class VEXA_DLL_API SoPolygonOffsetElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_HEADER(SoPolygonOffsetElement);

public:
  enum Style { FILLED = 0x01, LINES = 0x02, POINTS = 0x04 };

  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  static void set(SoState * state, SoNode * node, float factor, float units, Style styles, SbBool on);
  static void get(SoState * state, float & factor, float & units, Style & styles, SbBool & on);
  static void getDefault(float & factor, float & units, Style & styles, SbBool & on);

protected:
  // Stores the values; the GL variant sends them on too.
  virtual void setElt(float factor, float units, Style styles, SbBool on);
  SbBool sameAs(const SoPolygonOffsetElement & other) const;

  float offsetFactor = 0.0f;
  float offsetUnits = 0.0f;
  Style offsetStyles = FILLED;
  SbBool offsetOn = FALSE;
};

#endif
