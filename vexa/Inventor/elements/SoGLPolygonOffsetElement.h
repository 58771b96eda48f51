#ifndef VEXA_SOGLPOLYGONOFFSETELEMENT_H
#define VEXA_SOGLPOLYGONOFFSETELEMENT_H

#include <Inventor/elements/SoPolygonOffsetElement.h>

// Sets GL's polygon offset and enables it for the chosen styles only.
class VEXA_DLL_API SoGLPolygonOffsetElement : public SoPolygonOffsetElement {
  typedef SoPolygonOffsetElement inherited;
  SO_ELEMENT_HEADER(SoGLPolygonOffsetElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

protected:
  void setElt(float factor, float units, Style styles, SbBool on) override;

private:
  void send() const;
};

#endif
