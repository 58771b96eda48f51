// Writing and reading an Inventor file with one list of 100,000 points: the
// number formatting and parsing of the file text dominate.

#include <Inventor/SoDB.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSubNode.h>

#include "../tests/vexa/io/SceneIoSupport.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

namespace bench {

// A node holding one list of points.
class PointList : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(PointList);

public:
  SoMFVec3f points;

  static void initClass() { SO_NODE_INIT_CLASS(PointList, SoNode, "Node"); }
  PointList()
  {
    SO_NODE_CONSTRUCTOR(PointList);
    SO_NODE_ADD_FIELD(points, (SbVec3f(0.0f, 0.0f, 0.0f)));
  }
};
SO_NODE_SOURCE(PointList)

} // namespace bench

namespace {

constexpr int numPoints = 100000;

bench::PointList *
makePoints()
{
  bench::PointList * points = new bench::PointList;
  // The reference taken here passes to the caller, who must unref the node.
  points->ref();
  // The list gets its full length first, because startEditing() returns a pointer into storage of
  // that size and the loop writes all of it.
  points->points.setNum(numPoints);
  SbVec3f * values = points->points.startEditing();
  // For i = 7 the point is (0.875, 999, about 23.1); the division by 7 gives most values long
  // fractions to format and parse.
  for (int i = 0; i < numPoints; ++i) {
    // Values with fractions, as real coordinates have.
    values[i].setValue(static_cast<float>(i) * 0.125f, 1000.0f - static_cast<float>(i) / 7.0f,
                       static_cast<float>(i % 97) * 3.3f);
  }
  points->points.finishEditing();
  return points;
}

void
initOnce()
{
  // Both benchmarks call this, and the static makes the setup run at the first call only.
  // SoDB::init() must come before initClass(), which registers a node type with the database.
  static const bool done = [] {
    SoDB::init();
    bench::PointList::initClass();
    return true;
  }();
  (void)done;
}

void
BM_WritePoints(benchmark::State & state)
{
  initOnce();
  bench::PointList * points = makePoints();
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = writeScene(points);
    // Summed over the iterations, since SetBytesProcessed() takes the total for the run and not
    // the size of one pass.
    bytes += text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  points->unref();
}
BENCHMARK(BM_WritePoints)->Unit(benchmark::kMillisecond);

// Reads text again and again, checking that every point came back.
void
readPoints(benchmark::State & state, const std::string & text)
{
  size_t bytes = 0;
  for (auto _ : state) {
    SoSeparator * root = readScene(text);
    if (!root || root->getNumChildren() != 1 ||
        static_cast<bench::PointList *>(root->getChild(0))->points.getNum() != numPoints) {
      state.SkipWithError("the file did not read back");
      if (root) root->unref();
      break;
    }
    root->unref();
    bytes += text.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

std::string
writtenPoints()
{
  initOnce();
  bench::PointList * points = makePoints();
  const std::string text = writeScene(points);
  points->unref();
  return text;
}

void
BM_ReadPoints(benchmark::State & state)
{
  readPoints(state, writtenPoints());
}
BENCHMARK(BM_ReadPoints)->Unit(benchmark::kMillisecond);

// The same points written without commas, as many writers do: they read as
// fast as the comma form.
void
BM_ReadPointsWithoutCommas(benchmark::State & state)
{
  std::string text = writtenPoints();
  for (char & c : text)
    if (c == ',') c = ' ';
  readPoints(state, text);
}
BENCHMARK(BM_ReadPointsWithoutCommas)->Unit(benchmark::kMillisecond);

// The yardstick: std::from_chars over the same text, skipping everything that
// is not part of a number, with no scene to build. Reading beats it, as short
// decimals take a quicker road than from_chars.
void
BM_FromCharsOverThePoints(benchmark::State & state)
{
  const std::string text = writtenPoints();
  const char * const begin = text.data() + text.find('[') + 1;
  const char * const end = text.data() + text.size();
  size_t bytes = 0;
  for (auto _ : state) {
    float sum = 0.0f;
    int count = 0;
    for (const char * p = begin; p < end;) {
      if ((*p < '0' || *p > '9') && *p != '-' && *p != '.') {
        ++p;
        continue;
      }
      float value;
      const auto result = std::from_chars(p, end, value);
      if (result.ec != std::errc()) break;
      sum += value;
      ++count;
      p = result.ptr;
    }
    benchmark::DoNotOptimize(sum);
    if (count != 3 * numPoints) {
      state.SkipWithError("the numbers did not parse");
      break;
    }
    bytes += text.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_FromCharsOverThePoints)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
