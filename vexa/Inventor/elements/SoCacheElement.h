#ifndef VEXA_SOCACHEELEMENT_H
#define VEXA_SOCACHEELEMENT_H

#include <Inventor/elements/SoSubElement.h>

// The render cache being built. Vexa builds no render caches, so no cache
// is ever open and invalidating one does nothing; the calls exist for
// nodes written against caching.
class VEXA_DLL_API SoCacheElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(SoCacheElement);

public:
  static void initClass();

  SbBool matches(const SoElement * element) const override;

  static void invalidate(SoState * state) { (void)state; }
  static SbBool anyOpen(SoState * state)
  {
    (void)state;
    return FALSE;
  }
  static void addElement(SoState * state, const SoElement * element)
  {
    (void)state;
    (void)element;
  }
  // The flag nodes raise when a cache should not be kept; answers the
  // previous value.
  static SbBool setInvalid(const SbBool newValue);
  static SbBool getInvalid();
};

#endif
