// 1000 tweens running at once: one update of the tween engine per tick.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchRuntime.h"

namespace {

constexpr int kTweens = 1000;

void BM_Update1000Tweens(benchmark::State& state) {
  tobbench::BenchRuntime b(R"({ "symbols": { "Empty": {} } })");
  tob::Runtime& rt = *b.rt;
  std::vector<std::shared_ptr<tob::Clip>> objects;
  for (int i = 0; i < kTweens; ++i) {
    auto c = rt.create("Empty");
    rt.stage().addChild(c);
    tob::TweenVars v;
    v.x = 400 + i % 100;
    v.y = 200 + i / 100;
    v.alpha = 0.5;
    rt.tween(*c, 1e6, v);  // never ends while measured
    objects.push_back(c);
  }
  std::int64_t now = 0;
  for (auto _ : state) rt.tweens().update(now += 33);
  state.counters["tweens"] = double(rt.tweens().size());
}
BENCHMARK(BM_Update1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
