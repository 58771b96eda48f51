// Picking a grid of 400 cylinders seen through a perspective camera, one
// ray per viewport point: the generic pick generates and intersects every
// triangle of every shape, so the cost grows with shapes times complexity.

#include <Inventor/SoDB.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include <benchmark/benchmark.h>

namespace {

constexpr int gridSize = 20;

SoSeparator *
makeGrid()
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoPerspectiveCamera * camera = new SoPerspectiveCamera;
  camera->position.setValue(0.0f, 0.0f, 60.0f);
  camera->farDistance = 200.0f;
  root->addChild(camera);
  for (int i = 0; i < gridSize * gridSize; ++i) {
    SoSeparator * cell = new SoSeparator;
    SoTranslation * place = new SoTranslation;
    place->translation.setValue(3.0f * (i % gridSize - gridSize / 2), 3.0f * (i / gridSize - gridSize / 2), 0.0f);
    cell->addChild(place);
    cell->addChild(new SoCylinder);
    root->addChild(cell);
  }
  return root;
}

void
initOnce()
{
  static const bool done = [] {
    SoDB::init();
    return true;
  }();
  (void)done;
}

void
BM_PickGrid(benchmark::State & state)
{
  initOnce();
  SoSeparator * root = makeGrid();
  SoRayPickAction action(SbViewportRegion(400, 400));
  action.setPickAll(state.range(0) != 0);
  int step = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    action.setNormalizedPoint(SbVec2f(0.1f + 0.08f * (step % 10), 0.1f + 0.08f * (step / 10 % 10)));
    action.apply(root);
    hits += action.getPickedPointList().getLength();
    ++step;
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations());
  root->unref();
}
BENCHMARK(BM_PickGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
