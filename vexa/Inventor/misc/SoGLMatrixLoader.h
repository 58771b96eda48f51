#ifndef VEXA_SOGLMATRIXLOADER_H
#define VEXA_SOGLMATRIXLOADER_H

#include <Inventor/SbBasic.h>

class SbMatrix;
class SoState;

// Keeps GL's matrices equal to the state's matrix elements: the projection
// is the projection element, the modelview the model matrix times the
// viewing matrix. Each load selects its own matrix mode and leaves
// GL_MODELVIEW current, so whatever mode a node left behind does not matter.
class VEXA_DLL_API SoGLMatrixLoader {
public:
  static void loadModelView(SoState * state);
  static void loadProjection(const SbMatrix & projection);
  // The modelview for a model and a viewing matrix, as GL gets it.
  static SbMatrix modelView(const SbMatrix & model, const SbMatrix & viewing);
};

#endif
