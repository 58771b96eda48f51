#ifndef LORVEX_BENCH_RENDERFRAMES_H
#define LORVEX_BENCH_RENDERFRAMES_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoSeparator.h>

#include <benchmark/benchmark.h>

// Renders root (referenced, released here) once outside the timing, so that
// drawing arrays and textures are built, then once per iteration, and
// reports frames per second.
inline void
renderFrames(benchmark::State & state, SoSeparator * root, const SbViewportRegion & viewport)
{
  SoOffscreenRenderer renderer(viewport);
  if (!renderer.render(root)) {
    state.SkipWithError("no offscreen renderer");
    root->unref();
    return;
  }
  for (auto _ : state) {
    if (!renderer.render(root)) {
      state.SkipWithError("render failed");
      break;
    }
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  root->unref();
}

#endif
