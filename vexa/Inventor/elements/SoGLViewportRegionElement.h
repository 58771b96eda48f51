#ifndef VEXA_SOGLVIEWPORTREGIONELEMENT_H
#define VEXA_SOGLVIEWPORTREGIONELEMENT_H

#include <Inventor/elements/SoViewportRegionElement.h>

// The viewport of a GL render: setting it calls glViewport at once, and a
// pop restores the viewport below.
class VEXA_DLL_API SoGLViewportRegionElement : public SoViewportRegionElement {
  typedef SoViewportRegionElement inherited;
  SO_ELEMENT_HEADER(SoGLViewportRegionElement);

public:
  static void initClass();

  void pop(SoState * state, const SoElement * prevTopElement) override;

protected:
  void setElt(const SbViewportRegion & region) override;

private:
  void sendViewport() const;
};

#endif
