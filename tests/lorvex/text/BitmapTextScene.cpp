/*
 * Renders a scene and sorts its pixels into red, black and other, and works out the black ring
 * that a given ink should have, so that tests can compare whole sets.
 */
#include "BitmapTextScene.h"

#include <Inventor/nodes/SoMaterial.h>

ColouredPixels
BitmapTextScene::renderColours(SoNode * root)
{
  ColouredPixels pixels;
  renderer.setBackgroundColor(SbColor(0.5f, 0.5f, 0.5f));
  EXPECT_TRUE(renderer.render(root));
  const unsigned char * buffer = renderer.getBuffer();
  if (!buffer) return pixels;
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x) {
      const unsigned char * p = buffer + 4 * (size_t(y) * WIDTH + size_t(x));
      // A background channel of 0.5 is stored as about 128, so equal channels from 101 to 154 go
      // in no set, while a half-blended red such as (128, 0, 0) counts as other.
      const bool grey = p[0] > 100 && p[0] < 155 && p[0] == p[1] && p[1] == p[2];
      if (p[0] > 200 && p[1] < 50 && p[2] < 50)
        pixels.red.insert({x, y});
      else if (p[0] < 50 && p[1] < 50 && p[2] < 50)
        pixels.black.insert({x, y});
      else if (!grey)
        pixels.other.insert({x, y});
    }
  return pixels;
}

SoNode *
redMaterial()
{
  SoMaterial * material = new SoMaterial;
  material->diffuseColor.setValue(1.0f, 0.0f, 0.0f);
  return material;
}

PixelSet
outlineOf(const PixelSet & ink)
{
  PixelSet ring;
  for (const auto & pixel : ink)
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const std::pair<int, int> shifted(pixel.first + dx, pixel.second + dy);
        if (!ink.count(shifted)) ring.insert(shifted);
      }
  return ring;
}
