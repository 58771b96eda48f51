// An indexed face set over a square grid: drawing one million triangles
// through an offscreen renderer, and ray picks into 100,000 triangles.

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoDB.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>

#include <benchmark/benchmark.h>

#include "RenderFrames.h"

#include <cmath>

namespace {

void
initOnce()
{
  static const bool done = [] {
    SoDB::init();
    return true;
  }();
  (void)done;
}

// A camera, a light and a wavy grid of quads x quads squares in the unit
// square, two triangles each; the root is referenced.
SoSeparator *
makeGrid(int quads, SbViewportRegion viewport)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  root->addChild(camera);
  root->addChild(new SoDirectionalLight);

  SoCoordinate3 * coords = new SoCoordinate3;
  const int side = quads + 1;
  coords->point.setNum(side * side);
  SbVec3f * points = coords->point.startEditing();
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float u = static_cast<float>(x) / quads;
      const float v = static_cast<float>(y) / quads;
      points[y * side + x].setValue(u, v, 0.05f * std::sin(20.0f * u) * std::cos(20.0f * v));
    }
  }
  coords->point.finishEditing();
  root->addChild(coords);

  SoIndexedFaceSet * faces = new SoIndexedFaceSet;
  faces->coordIndex.setNum(quads * quads * 8);
  int32_t * index = faces->coordIndex.startEditing();
  for (int y = 0; y < quads; ++y) {
    for (int x = 0; x < quads; ++x) {
      const int32_t corner = y * side + x;
      const int32_t quad[8] = {corner, corner + 1, corner + side + 1, -1, corner, corner + side + 1, corner + side, -1};
      for (const int32_t i : quad) *index++ = i;
    }
  }
  faces->coordIndex.finishEditing();
  root->addChild(faces);
  camera->viewAll(root, viewport);
  return root;
}

void
BM_RenderMillionTriangles(benchmark::State & state)
{
  initOnce();
  const SbViewportRegion viewport(512, 512);
  // 1,002,528 triangles; the first, untimed frame builds the drawing arrays.
  renderFrames(state, makeGrid(708, viewport), viewport);
}
BENCHMARK(BM_RenderMillionTriangles)->Unit(benchmark::kMillisecond)->UseRealTime();

void
BM_RayPickHundredThousandFaces(benchmark::State & state)
{
  initOnce();
  const SbViewportRegion viewport(512, 512);
  SoSeparator * root = makeGrid(224, viewport);  // 100,352 triangles
  SoRayPickAction pick(viewport);
  int hits = 0;
  short step = 0;
  for (auto _ : state) {
    // Points across the middle of the grid.
    pick.setPoint(SbVec2s(static_cast<short>(200 + step % 100), 256));
    ++step;
    pick.apply(root);
    if (pick.getPickedPoint()) ++hits;
  }
  if (hits != static_cast<int>(state.iterations())) state.SkipWithError("a pick missed the grid");
  state.counters["picks_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  root->unref();
}
BENCHMARK(BM_RayPickHundredThousandFaces)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
