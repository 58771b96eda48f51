/*
 * Checks texture unit numbers and switches GL's active unit, with selectGL paired with restoreGL
 * around a change.
 */
#include <Inventor/misc/SoTextureUnits.h>

#include <Inventor/errors/SoDebugError.h>

#include <GL/gl.h>

SbBool
SoTextureUnits::isValid(const int unit, const char * source)
{
  if (unit >= 0 && unit < MAX_UNITS) return TRUE;
  SoDebugError::postWarning(source, "texture unit %d is outside 0..%d; ignored", unit, MAX_UNITS - 1);
  return FALSE;
}

SbBool
SoTextureUnits::selectGL(const int unit)
{
  // Unit 0 is expected to be active already, so no GL call is made.
  if (unit == 0) return TRUE;
  GLint available = 1;
  glGetIntegerv(GL_MAX_TEXTURE_UNITS, &available);
  if (unit >= available) return FALSE;
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  return TRUE;
}

void
SoTextureUnits::restoreGL()
{
  glActiveTexture(GL_TEXTURE0);
}
