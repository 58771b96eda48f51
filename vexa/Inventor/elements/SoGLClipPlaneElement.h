#ifndef VEXA_SOGLCLIPPLANEELEMENT_H
#define VEXA_SOGLCLIPPLANEELEMENT_H

#include <Inventor/elements/SoClipPlaneElement.h>

// The clip planes of a GL render: each added plane becomes the next GL clip
// plane, given with the modelview in force, and stays enabled until the
// state pops below it. Planes beyond GL_MAX_CLIP_PLANES are ignored, with
// one warning a traversal.
class VEXA_DLL_API SoGLClipPlaneElement : public SoClipPlaneElement {
  typedef SoClipPlaneElement inherited;
  SO_ELEMENT_HEADER(SoGLClipPlaneElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

  // The number of clip planes GL offers.
  static int getMaxGLPlanes();

protected:
  void addToElt(const SbPlane & plane, const SbMatrix & modelMatrix) override;

private:
  SbBool warnedOfLimit = FALSE;
};

#endif
