/*
 * Exercises an offscreen GL context from creation to destruction, comparing what it draws and
 * reports with exact pixel values, GL state and captured error messages. The drawing tests go
 * through a GLTestContext, whose context is already current after construction, so they can issue
 * GL calls at once. The tests of switching and releasing create SoGLOffscreenContext objects
 * directly and follow which one is current. GL and EGL act on whatever context is current, so the
 * order of makeCurrent, releaseCurrent and destruction decides where a clear lands and what the
 * next check sees.
 */
#include <Inventor/misc/SoGLOffscreenContext.h>

#include <support/DebugErrorCapture.h>
#include "support/GLTestContext.h"

#include <EGL/egl.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

namespace {

// The casts keep the low eight bits, so components have to lie in 0 to 255; 256 would wrap to 0.
// They are written out because a braced list refuses to narrow an int that is not a constant.
GLTestPixel
rgba(int r, int g, int b, int a)
{
  return {uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
}

void
clearTo(const GLTestPixel & colour)
{
  // GL takes the clear colour as floats from 0 to 1. Dividing by 255 lets an eight-bit buffer come
  // back to the same byte: 51 becomes 0.2, which is stored as 51 again, so the comparisons can be
  // exact.
  glClearColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The first pixel that differs from the expected colour, as text; "" when all match.
std::string
firstMismatch(const GLTestContext & gl, const GLTestPixel & expected)
{
  const std::vector<GLTestPixel> all = gl.pixels();
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] != expected) {
      std::ostringstream out;
      // The index runs along a row before moving to the next. At width 64, index 130 is reported
      // as pixel (2, 2), from 130 % 64 and 130 / 64.
      out << "pixel (" << i % gl.width() << ", " << i / gl.width() << ") is " << all[i];
      return out.str();
    }
  }
  return "";
}

// Makes one unit equal one pixel with the origin at the lower left. With this depth range a larger
// z is nearer to the viewer, which the depth test below relies on. The modelview matrix is left
// selected and reset to identity.
void
projectPixels(int width, int height)
{
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, 0, height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

GLint
integer(GLenum name)
{
  // GL leaves the value untouched when it rejects a query, so a failed query reads as 0.
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

} // namespace

TEST(SoGLOffscreenContext, OffersCompatibilityGLWithRGBA8Depth24Stencil8)
{
  GLTestContext gl(64, 48);
  ASSERT_TRUE(gl.isValid());
  EXPECT_EQ(gl.width(), 64);
  EXPECT_EQ(gl.height(), 48);
  EXPECT_TRUE(gl.context().isCurrent());
  EXPECT_NE(gl.context().getCacheContextId(), 0u);

  EXPECT_TRUE(integer(GL_CONTEXT_PROFILE_MASK) & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT);
  EXPECT_EQ(integer(GL_RED_BITS), 8);
  EXPECT_EQ(integer(GL_ALPHA_BITS), 8);
  EXPECT_EQ(integer(GL_DEPTH_BITS), 24);
  EXPECT_EQ(integer(GL_STENCIL_BITS), 8);
  // No viewport has a size of -1, so a query that writes nothing cannot pass the checks below.
  GLint viewport[4] = {-1, -1, -1, -1};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[0], 0);
  EXPECT_EQ(viewport[1], 0);
  EXPECT_EQ(viewport[2], 64);
  EXPECT_EQ(viewport[3], 48);
  // The bit-depth queries above are errors in a core profile, so a clean error state also supports
  // the compatibility check.
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(SoGLOffscreenContext, ClearFillsEveryPixel)
{
  GLTestContext gl(64, 48);
  ASSERT_TRUE(gl.isValid());
  // The third colour has three different channels, which exposes swapped components, and the last
  // has a partial alpha, which exposes alpha being forced to opaque.
  const GLTestPixel colours[] = {rgba(0, 0, 0, 0), rgba(255, 0, 0, 255), rgba(51, 102, 153, 255),
                                 rgba(255, 255, 255, 128)};
  for (const GLTestPixel & colour : colours) {
    clearTo(colour);
    EXPECT_EQ(firstMismatch(gl, colour), "") << "cleared to " << colour;
  }
}

TEST(SoGLOffscreenContext, DrawsImmediateModeBottomRowFirst)
{
  GLTestContext gl(64, 48);
  ASSERT_TRUE(gl.isValid());
  clearTo(rgba(0, 0, 0, 255));
  projectPixels(64, 48);
  // A right triangle in the lower-left half: a flipped read-back would show
  // it in the upper-left instead.
  glColor3f(1, 0, 0);
  glBegin(GL_TRIANGLES);
  glVertex2f(4, 4);
  glVertex2f(60, 4);
  glVertex2f(4, 44);
  glEnd();

  const GLTestPixel red = rgba(255, 0, 0, 255), black = rgba(0, 0, 0, 255);
  struct Probe {
    int x, y;
    GLTestPixel expected;
  };
  // A point is inside when (x - 4) / 56 + (y - 4) / 40 is below 1. For (50, 6) that is about 0.87,
  // so red; for (40, 30) it is about 1.29, so black. Upside down, (50, 6) would read row 41 and
  // find black, while (50, 40) would read row 7 and find red.
  const Probe probes[] = {{10, 10, red},  {50, 6, red},   {6, 38, red},    {2, 2, black},
                          {50, 40, black}, {40, 30, black}, {6, 46, black}, {62, 2, black}};
  for (const Probe & probe : probes) {
    EXPECT_EQ(gl.pixel(probe.x, probe.y), probe.expected) << "at " << probe.x << ", " << probe.y;
  }
}

TEST(SoGLOffscreenContext, DepthAndStencilBuffersWork)
{
  GLTestContext gl(16, 16);
  ASSERT_TRUE(gl.isValid());
  clearTo(rgba(0, 0, 0, 255));
  projectPixels(16, 16);
  auto quad = [](float x0, float x1, float y1, float z) {
    glBegin(GL_QUADS);
    glVertex3f(x0, 0, z);
    glVertex3f(x1, 0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
    glEnd();
  };
  // A near green quad on the left marks the stencil; a far blue one over
  // everything shows only on the right.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_STENCIL_TEST);
  // Each green pixel that passes the depth test writes 1 over the cleared stencil value of 0, so
  // the mark covers x from 0 to 8.
  glStencilFunc(GL_ALWAYS, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColor3f(0, 1, 0);
  quad(0, 8, 16, 0.5f);
  // The stencil function still passes everywhere, so without this change the blue quad would mark
  // the right half as well.
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glColor3f(0, 0, 1);
  quad(0, 16, 16, -0.5f);
  // A red band across the middle reaches only the marked pixels.
  glDisable(GL_DEPTH_TEST);
  // The band spans x from 4 to 12, but the stencil holds 1 just below x = 8, so red lands on 4 to
  // 7. It lies at z = 0, behind the green quad at 0.5, and would lose there if the depth test were
  // still on.
  glStencilFunc(GL_EQUAL, 1, 0xff);
  glColor3f(1, 0, 0);
  glBegin(GL_QUADS);
  glVertex2f(4, 0);
  glVertex2f(12, 0);
  glVertex2f(12, 2);
  glVertex2f(4, 2);
  glEnd();
  glDisable(GL_STENCIL_TEST);

  EXPECT_EQ(gl.pixel(2, 10), rgba(0, 255, 0, 255));
  EXPECT_EQ(gl.pixel(13, 10), rgba(0, 0, 255, 255));
  EXPECT_EQ(gl.pixel(6, 0), rgba(255, 0, 0, 255));
  EXPECT_EQ(gl.pixel(10, 0), rgba(0, 0, 255, 255));
  EXPECT_EQ(gl.pixel(2, 0), rgba(0, 255, 0, 255));
}

TEST(SoGLOffscreenContext, ReadPixelsPacksOneToFourComponents)
{
  GLTestContext gl(5, 3);
  ASSERT_TRUE(gl.isValid());
  // Odd widths catch a pack alignment left at 4.
  glPixelStorei(GL_PACK_ALIGNMENT, 8);
  clearTo(rgba(20, 40, 60, 200));
  struct Case {
    int components;
    std::vector<unsigned char> pixel;
  };
  // GL reads luminance as the sum of red, green and blue.
  const Case cases[] = {{1, {120}}, {2, {120, 200}}, {3, {20, 40, 60}}, {4, {20, 40, 60, 200}}};
  for (const Case & c : cases) {
    // Rows are expected without padding. With three components a row takes 15 bytes; the alignment
    // of 8 set above would stretch it to 16 and shift the second row by one byte.
    const size_t size = size_t(5 * 3 * c.components);
    // The extra last byte is a guard: it must still hold 0xee after the read.
    std::vector<unsigned char> buffer(size + 1, 0xee);
    ASSERT_TRUE(gl.context().readPixels(buffer.data(), c.components));
    for (size_t i = 0; i < size; ++i) {
      ASSERT_EQ(buffer[i], c.pixel[i % c.components]) << c.components << " components, byte " << i;
    }
    EXPECT_EQ(buffer[size], 0xee) << "wrote past the end with " << c.components << " components";
  }
  EXPECT_EQ(integer(GL_PACK_ALIGNMENT), 8) << "the caller's pack alignment is restored";

  DebugErrorCapture messages;
  unsigned char byte = 0;
  // The buffer is a single byte, so a bad component count has to be refused before anything is
  // written.
  EXPECT_FALSE(gl.context().readPixels(&byte, 0));
  EXPECT_FALSE(gl.context().readPixels(&byte, 5));
  EXPECT_FALSE(gl.context().readPixels(nullptr, 4));
  ASSERT_EQ(messages.count(), 3u) << messages.describe();
  for (const auto & m : messages.messages()) EXPECT_EQ(m.source, "SoGLOffscreenContext::readPixels");
}

TEST(SoGLOffscreenContext, ContextsKeepTheirOwnContents)
{
  SoGLOffscreenContext a(8, 8), b(8, 8);
  ASSERT_TRUE(a.isValid());
  ASSERT_TRUE(b.isValid());
  EXPECT_NE(a.getCacheContextId(), b.getCacheContextId());

  ASSERT_TRUE(a.makeCurrent());
  clearTo(rgba(255, 0, 0, 255));
  ASSERT_TRUE(b.makeCurrent());
  clearTo(rgba(0, 0, 255, 255));
  EXPECT_TRUE(b.isCurrent());
  EXPECT_FALSE(a.isCurrent());

  // Reading a while b is current must not disturb b.
  std::vector<unsigned char> pixels(8 * 8 * 4);
  ASSERT_TRUE(a.readPixels(pixels.data(), 4));
  // Bytes 0 and 2 are the red and blue of the first pixel, enough to tell the contents of a from
  // those of b.
  EXPECT_EQ(pixels[0], 255);
  EXPECT_EQ(pixels[2], 0);
  EXPECT_TRUE(b.isCurrent());
  // The clear colour belongs to the GL context, so this clear reuses the blue set while b was
  // current, not the red set in a.
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_TRUE(b.readPixels(pixels.data(), 4));
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(pixels[2], 255);
  // Released in reverse order of being made current: b hands back to a, and a then leaves no
  // context current.
  b.releaseCurrent();
  a.releaseCurrent();
  EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
}

TEST(SoGLOffscreenContext, ReleaseRestoresThePreviousContext)
{
  SoGLOffscreenContext a(4, 4), b(4, 4);
  ASSERT_TRUE(a.isValid() && b.isValid());
  // The later checks expect the last release to end with no context, which holds only if none was
  // current at the start.
  ASSERT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);

  ASSERT_TRUE(a.makeCurrent());
  ASSERT_TRUE(b.makeCurrent());
  ASSERT_TRUE(b.makeCurrent()) << "a repeated makeCurrent keeps the memory of a";
  b.releaseCurrent();
  EXPECT_TRUE(a.isCurrent());
  b.releaseCurrent();
  EXPECT_TRUE(a.isCurrent()) << "releasing a context that is not current does nothing";
  a.releaseCurrent();
  EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);

  // A destroyed predecessor is not made current again.
  auto first = std::make_unique<SoGLOffscreenContext>(4, 4);
  ASSERT_TRUE(first->makeCurrent());
  // Here first becomes the predecessor of a, and is then destroyed while a is current.
  ASSERT_TRUE(a.makeCurrent());
  first.reset();
  EXPECT_TRUE(a.isCurrent());
  DebugErrorCapture messages;
  a.releaseCurrent();
  EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
  EXPECT_EQ(messages.count(), 0u) << messages.describe();

  // Destroying the current context makes its predecessor current.
  ASSERT_TRUE(a.makeCurrent());
  auto last = std::make_unique<SoGLOffscreenContext>(4, 4);
  ASSERT_TRUE(last->makeCurrent());
  last.reset();
  EXPECT_TRUE(a.isCurrent());
  a.releaseCurrent();
}

TEST(SoGLOffscreenContext, ResizeReallocatesTheFramebuffer)
{
  GLTestContext gl(64, 48);
  ASSERT_TRUE(gl.isValid());
  ASSERT_TRUE(gl.context().resize(100, 30));
  EXPECT_EQ(gl.width(), 100);
  EXPECT_EQ(gl.height(), 30);
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 100);
  EXPECT_EQ(viewport[3], 30);
  clearTo(rgba(0, 255, 0, 255));
  EXPECT_EQ(firstMismatch(gl, rgba(0, 255, 0, 255)), "");
  // The last pixel of the new size has x = 99, outside the old width of 64, so it needs the larger
  // framebuffer.
  EXPECT_EQ(gl.pixel(99, 29), rgba(0, 255, 0, 255));

  DebugErrorCapture messages;
  const int badSizes[][2] = {{0, 10}, {10, -1}, {1 << 20, 4}};
  for (const auto & size : badSizes) {
    // Cleared for each size, so that the count of 1 belongs to this refusal alone.
    messages.clear();
    EXPECT_FALSE(gl.context().resize(size[0], size[1])) << size[0] << " x " << size[1];
    EXPECT_EQ(messages.count(), 1u) << messages.describe();
    EXPECT_EQ(gl.width(), 100);
    EXPECT_EQ(gl.height(), 30);
  }
  // Blue differs from the green drawn earlier, so old contents cannot satisfy the check.
  clearTo(rgba(0, 0, 255, 255));
  EXPECT_EQ(gl.pixel(99, 29), rgba(0, 0, 255, 255)) << "still usable after a refused resize";

  // Resizing a context that is not current leaves the current one alone.
  SoGLOffscreenContext other(8, 8);
  ASSERT_TRUE(other.resize(16, 12));
  EXPECT_EQ(other.getWidth(), 16);
  EXPECT_TRUE(gl.context().isCurrent());
}

TEST(SoGLOffscreenContext, InvalidSizeGivesOneErrorAndAnInvalidContext)
{
  const int sizes[][2] = {{0, 48}, {64, 0}, {-5, 5}, {1 << 20, 1}};
  for (const auto & size : sizes) {
    // Built before the context, so that the message from the constructor is captured.
    DebugErrorCapture messages;
    SoGLOffscreenContext context(size[0], size[1]);
    EXPECT_FALSE(context.isValid());
    ASSERT_EQ(messages.count(), 1u) << messages.describe();
    EXPECT_EQ(messages.messages()[0].severity, SoDebugError::ERROR);
    EXPECT_EQ(messages.messages()[0].source, "SoGLOffscreenContext::SoGLOffscreenContext");

    unsigned char pixel[4];
    EXPECT_FALSE(context.makeCurrent());
    EXPECT_FALSE(context.isCurrent());
    EXPECT_FALSE(context.readPixels(pixel, 4));
    // A valid size does not revive a context whose construction failed.
    EXPECT_FALSE(context.resize(8, 8));
    context.releaseCurrent();
    EXPECT_NE(context.getCacheContextId(), 0u);
    EXPECT_EQ(messages.count(), 1u) << "an invalid context stays quiet: " << messages.describe();
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
  }
}

TEST(SoGLOffscreenContext, ManyContextsComeAndGo)
{
  // Run under the leak checker: every context must give back what it took.
  uint32_t lastId = 0;
  for (int i = 0; i < 24; ++i) {
    SoGLOffscreenContext context(32 + i, 16);
    ASSERT_TRUE(context.isValid()) << "context " << i;
    // Identifiers must keep growing even though the previous context is already destroyed, so none
    // is reused within the loop.
    EXPECT_GT(context.getCacheContextId(), lastId);
    lastId = context.getCacheContextId();
    ASSERT_TRUE(context.makeCurrent());
    clearTo(rgba(i, 0, 0, 255));
    // Sized for width 56, one more than the widest context at i = 23.
    unsigned char pixels[(32 + 24) * 16 * 4];
    ASSERT_TRUE(context.readPixels(pixels, 4));
    EXPECT_EQ(pixels[0], i);
  }
  // Each context was destroyed while current and had no predecessor, so nothing may be current
  // now.
  EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
  EXPECT_GT(SoGLOffscreenContext::allocateCacheContextId(), lastId);
}
