#ifndef LORVEX_TESTS_GLTESTCONTEXT_H
#define LORVEX_TESTS_GLTESTCONTEXT_H

#include <Inventor/misc/SoGLOffscreenContext.h>

#include <cstdint>
#include <ostream>
#include <vector>

// One RGBA pixel as read back from a framebuffer.
struct GLTestPixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  friend bool operator==(const GLTestPixel & p, const GLTestPixel & q)
  {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
  }
  friend bool operator!=(const GLTestPixel & p, const GLTestPixel & q) { return !(p == q); }
  friend std::ostream & operator<<(std::ostream & out, const GLTestPixel & p);
};

// Fails the running test for every error flag that the current GL context
// has raised since it was last asked, naming the errors and where they were
// found. Fixtures call it as they tear down, so a GL error in any test that
// draws fails that test.
void expectNoGLErrors(const char * where);

// An offscreen GL context for one test, current from construction on. The test
// machines have Mesa, so a context that cannot be made is a test failure (with
// the reason), never a skip: check isValid() with ASSERT_TRUE before drawing.
// Its destruction makes it current once more and fails the test on a GL error.
class GLTestContext {
public:
  GLTestContext(int width, int height);
  ~GLTestContext();
  GLTestContext(const GLTestContext &) = delete;
  GLTestContext & operator=(const GLTestContext &) = delete;

  SbBool isValid() const { return valid; }
  SoGLOffscreenContext & context() { return offscreen; }
  int width() const { return offscreen.getWidth(); }
  int height() const { return offscreen.getHeight(); }

  // (x, y) counted from the bottom-left corner, as GL does; outside the
  // framebuffer is a test failure and answers a zero pixel.
  GLTestPixel pixel(int x, int y) const;
  // All pixels, bottom row first.
  std::vector<GLTestPixel> pixels() const;

private:
  SoGLOffscreenContext offscreen;
  SbBool valid;
};

#endif
