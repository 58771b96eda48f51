/*
 * Reads GL_LIGHTING once, so construction and destruction act on one answer.
 */
#include <lorvex/misc/UnlitDrawing.h>

#include <GL/gl.h>

UnlitDrawing::UnlitDrawing() : wasLit(glIsEnabled(GL_LIGHTING))
{
  if (wasLit) glDisable(GL_LIGHTING);
}

UnlitDrawing::~UnlitDrawing()
{
  if (wasLit) glEnable(GL_LIGHTING);
}
