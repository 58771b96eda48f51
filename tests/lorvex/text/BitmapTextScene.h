#ifndef LORVEX_TESTS_TEXT_BITMAPTEXTSCENE_H
#define LORVEX_TESTS_TEXT_BITMAPTEXTSCENE_H

#include "TextureTextScene.h"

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

// The ring of pixels around ink that it leaves clear: the eight one-pixel
// shifts of the ink, less the ink.
PixelSet outlineOf(const PixelSet & ink);

#endif
