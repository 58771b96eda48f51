#ifndef VEXA_SOGLVERTEXATTRIBUTEELEMENT_H
#define VEXA_SOGLVERTEXATTRIBUTEELEMENT_H

#include <Inventor/elements/SoSubElement.h>

class SoGLRenderAction;

// Generic vertex attributes sent from buffer objects. Vexa sends vertex
// data through the fixed-function arrays only, so the element holds no
// attributes and enabling or disabling their buffers changes nothing; the
// calls exist for shapes written against attribute buffers.
class VEXA_DLL_API SoGLVertexAttributeElement : public SoElement {
  typedef SoElement inherited;
  SO_ELEMENT_HEADER(SoGLVertexAttributeElement);

public:
  static void initClass();

  // NULL when the action does not enable the element.
  static const SoGLVertexAttributeElement * getInstance(SoState * state);
  void enableVBO(SoGLRenderAction * action) const;
  void disableVBO(SoGLRenderAction * action) const;
};

#endif
