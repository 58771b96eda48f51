/*
 * Gives the render tests their scene root, callback nodes that run C++ functions, and helpers to
 * draw a quad and read pixels back. A function passed to callback is stored in steps, and the node
 * holds only a pointer to it, which run turns back into a call; nodes must therefore not be
 * traversed after steps is gone.
 */
#include "RenderTestSupport.h"

#include <cstdlib>

#include <GL/gl.h>

void
drawQuad(const NdcRect & rect, const SbColor & color, float alpha)
{
  // With both matrices set to identity the corners are normalised device coordinates, whatever
  // camera or transform is in force.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glColor4f(color[0], color[1], color[2], alpha);
  glBegin(GL_QUADS);
  glVertex3f(rect.left, rect.bottom, 0.0f);
  glVertex3f(rect.right, rect.bottom, 0.0f);
  glVertex3f(rect.right, rect.top, 0.0f);
  glVertex3f(rect.left, rect.top, 0.0f);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

std::vector<int>
pixelAt(const SoOffscreenRenderer & renderer, int x, int y, int components)
{
  const unsigned char * buffer = renderer.getBuffer();
  const int width = renderer.getViewportRegion().getWindowSize()[0];
  if (!buffer) {
    ADD_FAILURE() << "the renderer holds no image";
    return {};
  }
  // Rows follow each other without padding: in an image 4 wide with 3 components, pixel (3, 1)
  // starts at (1 * 4 + 3) * 3 = 21.
  const unsigned char * at = buffer + (static_cast<size_t>(y) * width + x) * components;
  return std::vector<int>(at, at + components);
}

bool
nearPixel(const std::vector<int> & pixel, const std::vector<int> & expected)
{
  if (pixel.size() != expected.size()) return false;
  for (size_t i = 0; i < pixel.size(); ++i)
    if (std::abs(pixel[i] - expected[i]) > 1) return false;
  return true;
}

void
RenderTest::SetUp()
{
  root = new SoSeparator;
  root->ref();
}

void
RenderTest::TearDown()
{
  root->unref();
  root = nullptr;
}

void
RenderTest::run(void * data, SoAction * action)
{
  (*static_cast<std::function<void(SoAction *)> *>(data))(action);
}

SoCallback *
RenderTest::callback(std::function<void(SoAction *)> step)
{
  // Each function has its own heap allocation, so the pointer given to the node stays valid when
  // steps grows.
  steps.push_back(std::make_unique<std::function<void(SoAction *)>>(std::move(step)));
  SoCallback * node = new SoCallback;
  node->setCallback(&RenderTest::run, steps.back().get());
  return node;
}

SoCallback *
RenderTest::onRender(std::function<void(SoGLRenderAction *)> step)
{
  return callback([step](SoAction * action) {
    if (action->isOfType(SoGLRenderAction::getClassTypeId())) step(static_cast<SoGLRenderAction *>(action));
  });
}

SoCallback *
RenderTest::quad(const NdcRect & rect, const SbColor & color, float alpha)
{
  return onRender([rect, color, alpha](SoGLRenderAction *) { drawQuad(rect, color, alpha); });
}
