#ifndef LORVEX_TESTS_SCREENGLSTATE_H
#define LORVEX_TESTS_SCREENGLSTATE_H

#include <GL/gl.h>

#include <string>

class SoCallback;

// GL state that screen-space drawing changes and must give back as it
// found it.
struct ScreenGLState {
  GLint depthFunction = 0;
  GLint unpackAlignment = 0;
  GLint matrixMode = 0;
  GLint projectionDepth = 0;
  GLint modelviewDepth = 0;

  bool operator==(const ScreenGLState & other) const;
  // For failure output.
  std::string describe() const;
};

ScreenGLState currentScreenGLState();

// A callback that sets the depth function and unpack alignment at GL
// rendering, and one that stores the state it finds into where.
SoCallback * setDepthAndUnpack(GLenum depthFunction, GLint unpackAlignment);
SoCallback * readScreenGLState(ScreenGLState * where);

#endif
