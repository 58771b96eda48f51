// Importing a scene of one million triangles into a mesh envelope (the
// callback traversal and the welding of points, normals and colours in the
// BSP trees), and exporting it as one VRML 2.0 scene.

#include <lorvex/LxEnvelope.h>
#include <lorvex/Lorvex.h>

#include <Inventor/SoDB.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoSeparator.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

// A grid of quads, two triangles each, 708 x 707 quads: about one million
// triangles sharing their corners.
constexpr int columns = 708;
constexpr int rows = 707;
constexpr int numTriangles = 2 * columns * rows;

SoSeparator *
makeGrid()
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoCoordinate3 * coords = new SoCoordinate3;
  coords->point.setNum((columns + 1) * (rows + 1));
  SbVec3f * points = coords->point.startEditing();
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c)
      points[r * (columns + 1) + c].setValue(float(c), float(r), float((c * 7 + r * 3) % 11) * 0.1f);
  coords->point.finishEditing();
  root->addChild(coords);
  SoIndexedFaceSet * faces = new SoIndexedFaceSet;
  faces->coordIndex.setNum(numTriangles * 4);
  int32_t * index = faces->coordIndex.startEditing();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const int a = r * (columns + 1) + c, b = a + 1, d = a + columns + 1, e = d + 1;
      for (int v : {a, b, e, -1, a, e, d, -1}) *index++ = v;
    }
  faces->coordIndex.finishEditing();
  root->addChild(faces);
  return root;
}

// Progress messages go to standard error; the benchmark keeps them out of
// its report.
class QuietStderr {
public:
  QuietStderr() : saved(dup(2)) { std::freopen("/dev/null", "w", stderr); }
  ~QuietStderr()
  {
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
  }

private:
  int saved;
};

void
initOnce()
{
  static const bool done = [] {
    SoDB::init();
    lorvex_init();
    return true;
  }();
  (void)done;
}

void
BM_ImportMillionTriangles(benchmark::State & state)
{
  initOnce();
  SoSeparator * grid = makeGrid();
  for (auto _ : state) {
    QuietStderr quiet;
    LxEnvelope envelope;
    envelope.importScene(grid);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * numTriangles);
  grid->unref();
}
BENCHMARK(BM_ImportMillionTriangles)->Unit(benchmark::kMillisecond)->Iterations(3);

void
BM_ExportMillionTriangles(benchmark::State & state)
{
  initOnce();
  SoSeparator * grid = makeGrid();
  LxEnvelope envelope;
  {
    QuietStderr quiet;
    envelope.importScene(grid);
  }
  grid->unref();
  for (auto _ : state) {
    QuietStderr quiet;
    SoNode * scene = envelope.getConvertedScene(0, TRUE);
    scene->ref();
    scene->unref();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * numTriangles);
}
BENCHMARK(BM_ExportMillionTriangles)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
