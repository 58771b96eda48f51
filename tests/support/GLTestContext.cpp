/*
 * Owns a test's offscreen GL context and reports its troubles as failures of the running test. The
 * constructor records in a flag whether the context was created and made current. The pixel
 * readers and the destructor consult that flag, so after a failed start reads give zero pixels and
 * the closing error check is left out.
 */
#include "support/GLTestContext.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

std::ostream &
operator<<(std::ostream & out, const GLTestPixel & p)
{
  // Without the casts the stream would print the uint8_t channels as characters.
  return out << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}

void
expectNoGLErrors(const char * where)
{
  // One flag per call; a context keeps at most one of each kind, and a lost
  // context may repeat its own, hence the bound.
  for (int i = 0; i < 16; ++i) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    ADD_FAILURE() << "GL error 0x" << std::hex << error << std::dec << " found " << where;
  }
}

GLTestContext::GLTestContext(int width, int height)
    : offscreen(width, height), valid(FALSE)
{
  if (!offscreen.isValid()) {
    ADD_FAILURE() << "no offscreen GL context of " << width << " x " << height
                  << " could be created (see the Vexa error above); the tests need Mesa's EGL "
                     "with a desktop OpenGL driver (libegl-mesa0, libgl1-mesa-dri)";
    return;
  }
  if (!offscreen.makeCurrent()) {
    ADD_FAILURE() << "the offscreen GL context could not be made current";
    return;
  }
  valid = TRUE;
}

GLTestContext::~GLTestContext()
{
  if (valid && offscreen.makeCurrent()) expectNoGLErrors("as the test's GL context was torn down");
}

GLTestPixel
GLTestContext::pixel(int x, int y) const
{
  GLTestPixel p;
  if (!valid) {
    ADD_FAILURE() << "pixel(" << x << ", " << y << ") read from an invalid GL context";
    return p;
  }
  if (x < 0 || y < 0 || x >= offscreen.getWidth() || y >= offscreen.getHeight()) {
    ADD_FAILURE() << "pixel(" << x << ", " << y << ") lies outside the " << offscreen.getWidth()
                  << " x " << offscreen.getHeight() << " framebuffer";
    return p;
  }
  // Each call reads the whole framebuffer back, so a loop over many pixels is cheaper with one
  // pixels() call. In a 64-pixel-wide context (3, 2) is element 2 * 64 + 3 = 131.
  const std::vector<GLTestPixel> all = pixels();
  return all[static_cast<size_t>(y) * offscreen.getWidth() + x];
}

std::vector<GLTestPixel>
GLTestContext::pixels() const
{
  std::vector<GLTestPixel> all(static_cast<size_t>(offscreen.getWidth()) * offscreen.getHeight());
  static_assert(sizeof(GLTestPixel) == 4, "pixels are read straight into the vector");
  // An invalid context adds no failure here and leaves the vector at its zero pixels; pixel()
  // reports that case itself.
  if (valid && !offscreen.readPixels(reinterpret_cast<unsigned char *>(all.data()), 4)) {
    ADD_FAILURE() << "reading the framebuffer back failed";
  }
  return all;
}
