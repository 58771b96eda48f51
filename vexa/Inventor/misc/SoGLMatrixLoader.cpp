#include <Inventor/misc/SoGLMatrixLoader.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>

#include <GL/gl.h>

namespace {

// SbMatrix keeps row vectors with the translation in row 3, which is the
// memory order of GL's column-major matrices: no transpose is needed.
void
loadMatrix(const GLenum mode, const SbMatrix & matrix)
{
  glMatrixMode(mode);
  glLoadMatrixf(matrix[0]);
  if (mode != GL_MODELVIEW) glMatrixMode(GL_MODELVIEW);
}

} // namespace

SbMatrix
SoGLMatrixLoader::modelView(const SbMatrix & model, const SbMatrix & viewing)
{
  SbMatrix result = model;
  result.multRight(viewing);
  return result;
}

void
SoGLMatrixLoader::loadModelView(SoState * state)
{
  loadMatrix(GL_MODELVIEW, modelView(SoModelMatrixElement::get(state), SoViewingMatrixElement::get(state)));
}

void
SoGLMatrixLoader::loadProjection(const SbMatrix & projection)
{
  loadMatrix(GL_PROJECTION, projection);
}
