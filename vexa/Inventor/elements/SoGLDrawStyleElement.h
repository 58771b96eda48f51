#ifndef VEXA_SOGLDRAWSTYLEELEMENT_H
#define VEXA_SOGLDRAWSTYLEELEMENT_H

#include <Inventor/elements/SoDrawStyleElement.h>

// Sets GL's polygon mode with the draw style: lines and points draw polygon outlines and corners;
// invisible shapes draw nothing themselves, so GL keeps filling.
class VEXA_DLL_API SoGLDrawStyleElement : public SoDrawStyleElement {
  typedef SoDrawStyleElement inherited;
  SO_ELEMENT_HEADER(SoGLDrawStyleElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;
  void setElt(int32_t value) override;

private:
  void send() const;
};

#endif
