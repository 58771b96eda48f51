// Picking a grid of 400 cylinders seen through a perspective camera, one
// ray per viewport point: the generic pick generates and intersects every
// triangle of every shape, so the cost grows with shapes times complexity.
//
// Picking one indexed face set of 100,000 triangles, set against a plain
// loop that intersects the same triangles: what the shape adds on top of
// the intersections themselves is what every event pays.

#include <Inventor/SoDB.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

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

// A sheet of columns x rows quads in the plane z = 0, each quad two
// triangle faces, so 2 * 250 * 200 = 100,000 triangles.
constexpr int sheetColumns = 250;
constexpr int sheetRows = 200;

struct Sheet {
  std::vector<SbVec3f> points;
  std::vector<int32_t> indices;  // three per triangle, then -1
};

Sheet
makeSheet()
{
  Sheet sheet;
  for (int row = 0; row <= sheetRows; ++row)
    for (int column = 0; column <= sheetColumns; ++column)
      sheet.points.emplace_back(0.01f * column, 0.01f * row, 0.001f * std::sin(0.1f * (row + column)));
  const int stride = sheetColumns + 1;
  for (int row = 0; row < sheetRows; ++row)
    for (int column = 0; column < sheetColumns; ++column) {
      const int32_t a = row * stride + column;
      for (const int32_t index : {a, a + 1, a + stride + 1, -1, a, a + stride + 1, a + stride, -1})
        sheet.indices.push_back(index);
    }
  return sheet;
}

// Ray k of a fixed walk over the sheet, pointing down the z axis.
SbVec3f
rayStart(const int k)
{
  return SbVec3f(0.05f + 0.0237f * (k % 100), 0.05f + 0.0183f * (k / 100 % 100), 5.0f);
}

const SbVec3f rayDirection(0.0f, 0.0f, -1.0f);

// The nearest hit along the ray, or a negative distance.
float
nearestHit(const std::vector<SbVec3f> & points, const std::vector<int32_t> & indices, const SbVec3f & origin,
           const SbVec3f & dir)
{
  float nearest = -1.0f;
  for (size_t i = 0; i + 3 < indices.size(); i += 4) {
    const SbVec3f & v0 = points[static_cast<size_t>(indices[i])];
    const SbVec3f edge1 = points[static_cast<size_t>(indices[i + 1])] - v0;
    const SbVec3f edge2 = points[static_cast<size_t>(indices[i + 2])] - v0;
    const SbVec3f p = dir.cross(edge2);
    const float det = edge1.dot(p);
    if (std::fabs(det) < 1e-12f) continue;
    const SbVec3f toOrigin = origin - v0;
    const float u = toOrigin.dot(p) / det;
    if (u < 0.0f || u > 1.0f) continue;
    const SbVec3f q = toOrigin.cross(edge1);
    const float v = dir.dot(q) / det;
    if (v < 0.0f || u + v > 1.0f) continue;
    const float t = edge2.dot(q) / det;
    if (t >= 0.0f && (nearest < 0.0f || t < nearest)) nearest = t;
  }
  return nearest;
}

void
BM_PickSheetPlainLoop(benchmark::State & state)
{
  const Sheet sheet = makeSheet();
  int k = 0;
  int64_t hits = 0;
  for (auto _ : state) hits += nearestHit(sheet.points, sheet.indices, rayStart(k++), rayDirection) >= 0.0f;
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PickSheetPlainLoop)->Unit(benchmark::kMicrosecond);

void
BM_PickSheetFaceSet(benchmark::State & state)
{
  initOnce();
  const Sheet sheet = makeSheet();
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoCoordinate3 * coords = new SoCoordinate3;
  coords->point.setValues(0, static_cast<int>(sheet.points.size()), sheet.points.data());
  root->addChild(coords);
  SoIndexedFaceSet * faces = new SoIndexedFaceSet;
  faces->coordIndex.setValues(0, static_cast<int>(sheet.indices.size()), sheet.indices.data());
  root->addChild(faces);
  SoRayPickAction action(SbViewportRegion(400, 400));
  int k = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    action.setRay(rayStart(k++), rayDirection);
    action.apply(root);
    hits += action.getPickedPointList().getLength();
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations());
  root->unref();
}
BENCHMARK(BM_PickSheetFaceSet)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
