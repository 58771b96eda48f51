// 10,000 bitmap labels per frame through an offscreen renderer: once as
// one text set holding every string with its position, once as separate
// screen-aligned text nodes, each below its own translation.

#include <lorvex/nodes/SoText2Set.h>

#include <Inventor/nodes/SoText2.h>
#include <Inventor/nodes/SoTranslation.h>

#include <benchmark/benchmark.h>

#include "LabelScenes.h"
#include "LibraryInit.h"
#include "RenderFrames.h"

namespace {

// Two builders lay out the same strings at the same places, one in a single node and one in a
// subgraph per label, and both benchmarks hand the result to renderFrames. The root arrives
// referenced by makeScene and is released there, so a benchmark must not use it afterwards.
SoSeparator *
textSet(const SbViewportRegion & viewport)
{
  SoText2Set * text = new SoText2Set;
  text->string.setNum(labelCount);
  text->position.setNum(labelCount);
  for (int i = 0; i < labelCount; ++i) {
    // String i pairs with position i: entry 250 is "L250" at (0.5, 0.02, 0).
    text->string.set1Value(i, labelText(i));
    text->position.set1Value(i, labelPosition(i));
  }
  SoSeparator * group = new SoSeparator;
  group->addChild(text);
  return makeScene(group, viewport);
}

SoSeparator *
separateTexts(const SbViewportRegion & viewport)
{
  SoSeparator * group = new SoSeparator;
  for (int i = 0; i < labelCount; ++i) {
    // The separator confines the translation to its label. Without it the offsets would add up,
    // putting label 2 at x 0.03 instead of 0.02.
    SoSeparator * label = new SoSeparator;
    SoTranslation * move = new SoTranslation;
    move->translation.setValue(labelPosition(i));
    SoText2 * text = new SoText2;
    text->string.setValue(labelText(i));
    label->addChild(move);
    label->addChild(text);
    group->addChild(label);
  }
  return makeScene(group, viewport);
}

void
BM_TenThousandStringsInATextSet(benchmark::State & state)
{
  // Needed before the first node is created, and in both benchmarks, as a filter may run just one.
  initLorvexOnce();
  const SbViewportRegion viewport(1024, 1024);
  renderFrames(state, textSet(viewport), viewport);
}
BENCHMARK(BM_TenThousandStringsInATextSet)->Unit(benchmark::kMillisecond)->UseRealTime();

void
BM_TenThousandText2Nodes(benchmark::State & state)
{
  initLorvexOnce();
  const SbViewportRegion viewport(1024, 1024);
  renderFrames(state, separateTexts(viewport), viewport);
}
BENCHMARK(BM_TenThousandText2Nodes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
