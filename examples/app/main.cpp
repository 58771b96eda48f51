// render-scene SCENE.iv OUT.png: reads an Inventor file, which may hold
// Lorvex nodes, renders it headless at 320 x 240 and writes a PNG.
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <lorvex/Lorvex.h>

#include <cstdio>

namespace {

const int WIDTH = 320;
const int HEIGHT = 240;

// Pixels that differ from the black background, in the renderer's RGB
// buffer: a render that drew nothing is a failure too.
int
drawnPixels(const SoOffscreenRenderer & renderer)
{
  const unsigned char * rgb = renderer.getBuffer();
  int drawn = 0;
  for (int i = 0; i < WIDTH * HEIGHT; ++i)
    if (rgb[3 * i] || rgb[3 * i + 1] || rgb[3 * i + 2]) ++drawn;
  return drawn;
}

int
run(const char * sceneFile, const char * pngFile)
{
  SoInput in;
  if (!in.openFile(sceneFile)) return 1;
  SoSeparator * scene = SoDB::readAll(&in);
  if (!scene) {
    std::fprintf(stderr, "render-scene: %s could not be read\n", sceneFile);
    return 1;
  }
  const SbViewportRegion viewport(WIDTH, HEIGHT);
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  root->addChild(camera);
  root->addChild(scene);
  camera->viewAll(scene, viewport);

  SoOffscreenRenderer renderer(viewport);
  renderer.setComponents(SoOffscreenRenderer::RGB);
  const bool ok = renderer.render(root) && renderer.writeToPNG(pngFile);
  const int drawn = ok ? drawnPixels(renderer) : 0;
  root->unref();
  if (!ok || drawn == 0) {
    std::fprintf(stderr, "render-scene: %s\n", ok ? "the render drew nothing" : "the render failed");
    return 1;
  }
  std::printf("render-scene: %s -> %s (%d of %d pixels drawn)\n", sceneFile, pngFile, drawn,
              WIDTH * HEIGHT);
  return 0;
}

} // namespace

int
main(int argc, char ** argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: render-scene SCENE.iv OUT.png\n");
    return 2;
  }
  SoDB::init();
  Lorvex::init();
  const int code = run(argv[1], argv[2]);
  SoDB::finish();
  return code;
}
