// 100,000 small cubes per frame, each in its own separator: once placed by
// UTMPosition nodes at UTM magnitudes and seen through a UTMCamera, once by
// plain translations near the origin through a perspective camera. The
// geo-referenced scene should keep at least 0.8 of the plain one's rate.

#include <lorvex/nodes/UTMCamera.h>
#include <lorvex/nodes/UTMPosition.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include <benchmark/benchmark.h>

#include "LibraryInit.h"
#include "RenderFrames.h"

#include <functional>

namespace {

const int subgraphCount = 100000;
const int perRow = 316;
const double spacing = 2.0;
const double EASTING = 500000.0;
const double NORTHING = 6000000.0;

// The i-th cube's place in a grid, relative to the grid's corner.
void
gridPlace(int i, double & x, double & y)
{
  x = (i % perRow) * spacing;
  y = (i / perRow) * spacing;
}

// A separator per cube with its placing node first; all share one cube.
SoSeparator *
cubes(const std::function<SoNode *(int)> & placement)
{
  SoSeparator * group = new SoSeparator;
  SoCube * cube = new SoCube;
  cube->width = cube->height = cube->depth = 1.0f;
  for (int i = 0; i < subgraphCount; ++i) {
    SoSeparator * one = new SoSeparator;
    one->addChild(placement(i));
    one->addChild(cube);
    group->addChild(one);
  }
  return group;
}

// Above the middle of the grid, looking straight down on all of it.
void
lookDown(SoCamera * camera)
{
  camera->nearDistance = 100.0f;
  camera->farDistance = 1000.0f;
  camera->focalDistance = 800.0f;
}

SoSeparator *
utmScene()
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  UTMCamera * camera = new UTMCamera;
  camera->position.setValue(0.0f, 0.0f, 0.0f);
  camera->utmposition.setValue(EASTING + perRow * spacing / 2.0, NORTHING + perRow * spacing / 2.0, 800.0);
  lookDown(camera);
  root->addChild(camera);
  root->addChild(cubes([](int i) {
    double x, y;
    gridPlace(i, x, y);
    UTMPosition * position = new UTMPosition;
    position->utmposition.setValue(EASTING + x, NORTHING + y, 0.0);
    return position;
  }));
  return root;
}

SoSeparator *
plainScene()
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  camera->position.setValue(float(perRow * spacing / 2.0), float(perRow * spacing / 2.0), 800.0f);
  lookDown(camera);
  root->addChild(camera);
  root->addChild(cubes([](int i) {
    double x, y;
    gridPlace(i, x, y);
    SoTranslation * translation = new SoTranslation;
    translation->translation.setValue(float(x), float(y), 0.0f);
    return translation;
  }));
  return root;
}

void
BM_HundredThousandUTMPositions(benchmark::State & state)
{
  initLorvexOnce();
  const SbViewportRegion viewport(512, 512);
  renderFrames(state, utmScene(), viewport);
}
BENCHMARK(BM_HundredThousandUTMPositions)->Unit(benchmark::kMillisecond)->UseRealTime();

void
BM_HundredThousandTranslations(benchmark::State & state)
{
  initLorvexOnce();
  const SbViewportRegion viewport(512, 512);
  renderFrames(state, plainScene(), viewport);
}
BENCHMARK(BM_HundredThousandTranslations)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
