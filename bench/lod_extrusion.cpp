// An LOD extrusion of 100,000 spine points through an offscreen renderer,
// seen from near (every segment a tube), from far (one line strip) and from
// beyond the second distance (nothing drawn, the distance walk alone).

#include <lorvex/Lorvex.h>
#include <lorvex/nodes/SoLODExtrusion.h>

#include <Inventor/SbRotation.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoDB.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>

#include <benchmark/benchmark.h>

#include "RenderFrames.h"

#include <cmath>
#include <vector>

namespace {

const int spinePoints = 100000;

void
initOnce()
{
  static const bool done = [] {
    SoDB::init();
    Lorvex::init();
    return true;
  }();
  (void)done;
}

// A helix of 159 turns, 100 across and 200 high, round the z axis; the
// tube within 400 of the eye, lines out to 3000.
SoLODExtrusion *
helix()
{
  std::vector<SbVec3f> points(spinePoints);
  for (int i = 0; i < spinePoints; ++i) {
    const float t = 0.01f * i;
    points[i].setValue(50.0f * std::cos(t), 50.0f * std::sin(t), 0.002f * i);
  }
  SoLODExtrusion * extrusion = new SoLODExtrusion;
  extrusion->spine.setValues(0, spinePoints, points.data());
  extrusion->radius = 0.5f;
  extrusion->circleSegmentCount = 8;
  extrusion->lodDistance1 = 400.0f;
  extrusion->lodDistance2 = 3000.0f;
  return extrusion;
}

// The helix seen from distance along -y, looking at its middle.
SoSeparator *
helixSeenFrom(float distance)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  camera->position.setValue(0.0f, -distance, 100.0f);
  camera->orientation = SbRotation(SbVec3f(1, 0, 0), 1.5707964f);
  camera->heightAngle = 2.0f * std::atan(160.0f / distance);
  camera->nearDistance = 1.0f;
  camera->farDistance = distance + 200.0f;
  root->addChild(camera);
  root->addChild(new SoDirectionalLight);
  root->addChild(helix());
  return root;
}

void
BM_LODExtrusionNear(benchmark::State & state)
{
  initOnce();
  // 99,999 tube segments of 18 triangles; the untimed first frame sweeps
  // the tube.
  renderFrames(state, helixSeenFrom(150.0f), SbViewportRegion(512, 512));
}
BENCHMARK(BM_LODExtrusionNear)->Unit(benchmark::kMillisecond)->UseRealTime();

void
BM_LODExtrusionFar(benchmark::State & state)
{
  initOnce();
  renderFrames(state, helixSeenFrom(1500.0f), SbViewportRegion(512, 512));
}
BENCHMARK(BM_LODExtrusionFar)->Unit(benchmark::kMillisecond)->UseRealTime();

void
BM_LODExtrusionBeyond(benchmark::State & state)
{
  initOnce();
  renderFrames(state, helixSeenFrom(5000.0f), SbViewportRegion(512, 512));
}
BENCHMARK(BM_LODExtrusionBeyond)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
