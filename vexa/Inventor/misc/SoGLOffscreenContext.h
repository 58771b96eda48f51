#ifndef VEXA_SOGLOFFSCREENCONTEXT_H
#define VEXA_SOGLOFFSCREENCONTEXT_H

#include <Inventor/SbBasic.h>

class SoGLOffscreenContextP;

// An OpenGL context without a window, the ground of the offscreen renderer:
// desktop GL in the compatibility profile on EGL, drawing into a framebuffer
// object of its own with RGBA8 colour, 24-bit depth and 8-bit stencil. Every
// instance is independent of the others. When no display or context can be
// had, the constructor posts one error and the object stays invalid: its
// operations then answer FALSE (or do nothing) without further messages.
class VEXA_DLL_API SoGLOffscreenContext {
public:
  SoGLOffscreenContext(int width, int height);
  ~SoGLOffscreenContext();

  SoGLOffscreenContext(const SoGLOffscreenContext &) = delete;
  SoGLOffscreenContext & operator=(const SoGLOffscreenContext &) = delete;

  SbBool isValid() const;

  // Makes this context current with its framebuffer bound, remembering what
  // was current before; calling it again while current keeps that memory.
  SbBool makeCurrent();
  // Makes current again what was current before makeCurrent (no context if
  // none was); does nothing while another context is current.
  void releaseCurrent();
  SbBool isCurrent() const;

  // Gives the framebuffer new storage of the given size with undefined
  // contents and the viewport covering it; FALSE keeps the old size.
  SbBool resize(int width, int height);
  int getWidth() const;
  int getHeight() const;

  // Reads the whole framebuffer as glReadPixels does, tightly packed, bottom
  // row first: 1 luminance, 2 luminance and alpha, 3 RGB, 4 RGBA per pixel.
  // dst holds width * height * components bytes.
  SbBool readPixels(unsigned char * dst, int components) const;

  // The cache-context id of this GL context, unique in the process.
  uint32_t getCacheContextId() const;
  // The process-wide source of cache-context ids (never 0); whoever needs a
  // unique cache context takes it from here so that ids never collide.
  static uint32_t allocateCacheContextId();

private:
  SoGLOffscreenContextP * pimpl;
};

#endif
