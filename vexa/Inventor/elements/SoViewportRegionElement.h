#ifndef VEXA_SOVIEWPORTREGIONELEMENT_H
#define VEXA_SOVIEWPORTREGIONELEMENT_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/elements/SoReplacedElement.h>

// The viewport the action works in; actions set it from their own region
// when a traversal begins. This class holds the region only; the GL
// variant overrides setElt (and pop) to call glViewport.
class VEXA_DLL_API SoViewportRegionElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_HEADER(SoViewportRegionElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  static void set(SoState * state, const SbViewportRegion & region);
  // SbViewportRegion's default when the action does not enable the element.
  static const SbViewportRegion & get(SoState * state);

protected:
  virtual void setElt(const SbViewportRegion & region);

  SbViewportRegion viewportRegion;

private:
  static const SbViewportRegion & emptyViewportRegion();
};

#endif
