/*
 * Builds referenced scenes, renders them into a GL test context and reads GL state back. Steps run
 * test code in the middle of a traversal, with the context already made current by renderInto.
 */
#include "TextureTestSupport.h"

#include <Inventor/SbViewportRegion.h>

#include <GL/gl.h>

// The callback keeps this object's address, so a GLStep must stay where it was built and outlive
// the renders of its node.
GLStep::GLStep(std::function<void(SoState *)> step) : callback(new SoCallback), function(std::move(step))
{
  callback->setCallback(&GLStep::run, this);
}

void
GLStep::run(void * data, SoAction * action)
{
  if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  static_cast<GLStep *>(data)->function(action->getState());
}

SoSeparator *
textureScene(const std::vector<SoNode *> & children)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  for (SoNode * child : children) root->addChild(child);
  return root;
}

void
renderInto(GLTestContext & gl, SoNode * root)
{
  gl.context().makeCurrent();
  glViewport(0, 0, gl.width(), gl.height());
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SoGLRenderAction action(SbViewportRegion(gl.width(), gl.height()));
  // The id keeps GL objects cached for different contexts apart.
  action.setCacheContext(gl.context().getCacheContextId());
  action.apply(root);
}

void
drawTexturedQuad(float repeat)
{
  // Lighting or a depth test could change or drop fragments, and the tests compare exact colours.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1, 0, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(repeat, 0);
  glVertex2f(1, 0);
  glTexCoord2f(repeat, repeat);
  glVertex2f(1, 1);
  glTexCoord2f(0, repeat);
  glVertex2f(0, 1);
  glEnd();
}

GLint
glInteger(GLenum name)
{
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

GLint
textureParameter(GLenum name)
{
  GLint value = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
  return value;
}

GLTestPixel
rgba(int r, int g, int b, int a)
{
  return {uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
}
