// PointerInput::press through a deep tree: 30 levels of clips, 20 children on each level.
#include <benchmark/benchmark.h>

#include "BenchRuntime.h"

namespace {

const char* kLibrary = R"({
  "art": { "sq": { "file": "art/sq.svg", "w": 10, "h": 10 } },
  "symbols": { "Level": {}, "Leaf": { "layers": [ { "items": [ { "art": "sq" } ] } ] } }
})";

constexpr int kDepth = 30, kChildren = 20;

void BM_PressDeepTree(benchmark::State& state) {
  tobbench::BenchRuntime b(kLibrary);
  tob::Runtime& rt = *b.rt;
  tob::DisplayObject* parent = &rt.stage();
  int objects = 0;
  for (int d = 0; d < kDepth; ++d) {
    // The way down is drawn first, beneath its 19 siblings, so the search tries them all first.
    auto level = rt.create(d + 1 < kDepth ? "Level" : "Leaf");
    level->x = 0.1;
    level->scaleX = 1.01;
    parent->addChild(level);
    for (int s = 1; s < kChildren; ++s) {
      auto leaf = rt.create("Leaf");
      leaf->x = 100 + 12 * s;
      parent->addChild(leaf);
    }
    objects += kChildren;
    parent = level.get();
  }
  const tob::Point at{8, 5};
  if (rt.pointer().targetAt(at) != parent) state.SkipWithError("the press does not reach the deepest clip");
  for (auto _ : state) rt.pointer().press(at);
  state.counters["objects"] = objects;
}
BENCHMARK(BM_PressDeepTree)->Unit(benchmark::kMicrosecond);

}  // namespace
