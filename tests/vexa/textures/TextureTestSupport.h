#ifndef VEXA_TESTS_TEXTURES_TEXTURETESTSUPPORT_H
#define VEXA_TESTS_TEXTURES_TEXTURETESTSUPPORT_H

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/GLTestContext.h"

#include <GL/gl.h>

#include <functional>
#include <vector>

// An SoCallback that runs a function with the GL render action only.
class GLStep {
public:
  explicit GLStep(std::function<void(SoState *)> step);
  SoCallback * node() const { return callback; }

private:
  static void run(void * data, SoAction * action);

  SoCallback * callback;
  std::function<void(SoState *)> function;
};

// A referenced separator holding children.
SoSeparator * textureScene(const std::vector<SoNode *> & children);

// Clears gl to black and applies an SoGLRenderAction to root with gl's
// cache context.
void renderInto(GLTestContext & gl, SoNode * root);

// Draws a white quad over the whole viewport with texture coordinates
// 0..1 (0..repeat when given), with raw GL.
void drawTexturedQuad(float repeat = 1.0f);

GLint glInteger(GLenum name);
GLint textureParameter(GLenum name);

GLTestPixel rgba(int r, int g, int b, int a);

#endif
