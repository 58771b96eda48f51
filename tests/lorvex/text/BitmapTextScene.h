#ifndef LORVEX_TESTS_TEXT_BITMAPTEXTSCENE_H
#define LORVEX_TESTS_TEXT_BITMAPTEXTSCENE_H

#include "TextureTextScene.h"

#include <GL/gl.h>

class SoCallback;

// The pixels of one render of bitmap text over mid grey, by colour: red
// ink (the test material), black outline, and everything else that is not
// background.
struct ColouredPixels {
  PixelSet red, black, other;
};

// The texture-text scene drawn over grey, so that black outlines show.
class BitmapTextScene : public TextureTextScene {
protected:
  ColouredPixels renderColours(SoNode * root);
};

// A material of pure red diffuse colour.
SoNode * redMaterial();

// The pixels a one-bit bitmap of glBitmap layout inks with its lower-left
// corner at (x, y), and the ring of pixels around that ink that it leaves
// clear (the eight one-pixel shifts of the ink, less the ink).
PixelSet bitmapInk(const unsigned char * rows, int width, int height, int x, int y);
PixelSet outlineOf(const PixelSet & ink);

// GL state that screen-space text must give back as it found it.
struct TextGLState {
  GLint depthFunction = 0;
  GLint unpackAlignment = 0;
  GLint matrixMode = 0;
  GLint projectionDepth = 0;
  GLint modelviewDepth = 0;
  bool operator==(const TextGLState & other) const;
};
TextGLState currentTextGLState();

// A callback that sets the depth function and unpack alignment at GL
// rendering, and one that stores the state it finds into where.
SoCallback * setTextGLState(GLenum depthFunction, GLint unpackAlignment);
SoCallback * readTextGLState(TextGLState * where);

#endif
