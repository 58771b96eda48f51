/*
 * Draws a scene offscreen and reduces the image to sets of lit pixels, one set per colour channel
 * and one for their union, which fixtures derived from this class can compare with expected
 * shapes. A missing buffer gives empty sets.
 */
#include "MarkerScene.h"

#include <lorvex/Lorvex.h>

#include <Inventor/SoOffscreenRenderer.h>

#include "support/TestScenes.h"

void
MarkerScene::SetUp()
{
  Lorvex::init();
}

SoSeparator *
MarkerScene::scene(std::initializer_list<SoNode *> nodes)
{
  return orthographicScene(nodes);
}

MarkerScene::Channels
MarkerScene::render(SoNode * root, const SbViewportRegion & viewport)
{
  Channels channels;
  SoOffscreenRenderer renderer(viewport);
  renderer.setComponents(SoOffscreenRenderer::RGB_TRANSPARENCY);
  renderer.setBackgroundColor(SbColor(0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(renderer.render(root));
  const unsigned char * buffer = renderer.getBuffer();
  if (!buffer) return channels;
  const SbVec2s size = viewport.getViewportSizePixels();
  for (int y = 0; y < size[1]; ++y)
    for (int x = 0; x < size[0]; ++x) {
      // RGB_TRANSPARENCY stores four bytes per pixel, in rows from the bottom up: in a 128 wide
      // image pixel (2, 1) starts at byte 520.
      const unsigned char * p = buffer + 4 * (size_t(y) * size_t(size[0]) + size_t(x));
      if (p[0] > 128) channels.red.insert({x, y});
      if (p[1] > 128) channels.green.insert({x, y});
      if (p[2] > 128) channels.blue.insert({x, y});
      if (p[0] > 128 || p[1] > 128 || p[2] > 128) channels.any.insert({x, y});
    }
  return channels;
}
