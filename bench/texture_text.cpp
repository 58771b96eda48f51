// 10,000 screen-aligned labels per frame through an offscreen renderer:
// once as separate text nodes drawing themselves, once handed over to a
// text collector that draws them in one run of quads.

#include <lorvex/nodes/LxTextureText2.h>
#include <lorvex/nodes/LxTextureText2Collector.h>

#include <benchmark/benchmark.h>

#include "LabelScenes.h"
#include "LibraryInit.h"
#include "RenderFrames.h"

namespace {

// Both scenes show the same labels, but the first spreads them over one node each while the second
// keeps them in one node below a collector. Either root goes straight into renderFrames, which
// drops its reference.
SoSeparator *
separateLabels(const SbViewportRegion & viewport)
{
  SoSeparator * group = new SoSeparator;
  for (int i = 0; i < labelCount; ++i) {
    LxTextureText2 * text = new LxTextureText2;
    text->string.setValue(labelText(i));
    text->position.setValue(labelPosition(i));
    // No separator per label is needed here, since the place is a field of the text node and not a
    // translation that would move later siblings.
    group->addChild(text);
  }
  return makeScene(group, viewport);
}

SoSeparator *
collectedLabels(const SbViewportRegion & viewport)
{
  LxTextureText2Collector * collector = new LxTextureText2Collector;
  LxTextureText2 * text = new LxTextureText2;
  // Sizing both lists first lets set1Value fill existing entries instead of growing the lists
  // label by label.
  text->string.setNum(labelCount);
  text->position.setNum(labelCount);
  for (int i = 0; i < labelCount; ++i) {
    text->string.set1Value(i, labelText(i));
    text->position.set1Value(i, labelPosition(i));
  }
  collector->addChild(text);
  return makeScene(collector, viewport);
}

void
BM_TenThousandSeparateLabels(benchmark::State & state)
{
  initLorvexOnce();
  const SbViewportRegion viewport(1024, 1024);
  // The scene is built as an argument, so its construction finishes before the timed loop starts.
  renderFrames(state, separateLabels(viewport), viewport);
}
BENCHMARK(BM_TenThousandSeparateLabels)->Unit(benchmark::kMillisecond)->UseRealTime();

void
BM_TenThousandCollectedLabels(benchmark::State & state)
{
  initLorvexOnce();
  const SbViewportRegion viewport(1024, 1024);
  renderFrames(state, collectedLabels(viewport), viewport);
}
// Wall-clock time is the base for the fps rate too, so waiting outside this thread's CPU time
// counts.
BENCHMARK(BM_TenThousandCollectedLabels)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
