// One timeline tick of 500 playing clips, with and without drawing the stage.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchRuntime.h"
#include "CountingCanvas.h"
#include "engine/Renderer.h"

namespace {

// A grid of `cells` cells; each cell is a playing clip with a tile and a playing, keyframed dot
// clip inside, so the grid holds 2 * cells playing clips and 2 * cells pictures.
std::string gridLibrary(int cells) {
  std::string items;
  for (int i = 0; i < cells; ++i) {
    if (i) items += ",";
    items += R"({ "name": "c)" + std::to_string(i) + R"(", "symbol": "Cell", "x": )" + std::to_string(i % 25 * 32) +
             R"(, "y": )" + std::to_string(i / 25 * 32) + "}";
  }
  return R"({
    "art": { "tile": { "file": "art/tile.svg", "w": 30, "h": 30 },
             "dot": { "file": "art/dot.svg", "w": 8, "h": 8, "ox": 4, "oy": 4 } },
    "symbols": {
      "Dot": { "frames": 8, "layers": [ { "items": [ { "art": "dot" } ] } ] },
      "Cell": { "frames": 8, "layers": [
        { "items": [ { "art": "tile" } ] },
        { "items": [ { "name": "dot", "symbol": "Dot", "x": 4, "y": 4,
                       "keys": [ { "frame": 8, "x": 24, "rotation": 90, "ease": "inout" } ] } ] } ] },
      "Grid": { "layers": [ { "items": [ )" +
         items + R"( ] } ] }
    }
  })";
}

constexpr int kCells = 250;  // 500 playing clips

void BM_Tick500Clips(benchmark::State& state) {
  tobbench::BenchRuntime b(gridLibrary(kCells));
  b.rt->stage().addChild(b.rt->create("Grid"));
  for (auto _ : state) b.tick();
  state.counters["clips"] = 2 * kCells;
}
BENCHMARK(BM_Tick500Clips)->Unit(benchmark::kMicrosecond);

void BM_TickAndRender500Clips(benchmark::State& state) {
  tobbench::BenchRuntime b(gridLibrary(kCells));
  b.rt->stage().addChild(b.rt->create("Grid"));
  tobbench::CountingCanvas canvas;
  long frames = 0;
  for (auto _ : state) {
    b.tick();
    benchmark::DoNotOptimize(tob::Renderer::render(b.rt->stage(), canvas, 0));
    ++frames;
  }
  state.counters["clips"] = 2 * kCells;
  state.counters["draws/frame"] = frames ? double(canvas.draws) / double(frames) : 0;
}
BENCHMARK(BM_TickAndRender500Clips)->Unit(benchmark::kMicrosecond);

}  // namespace
