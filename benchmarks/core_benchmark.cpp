#include <benchmark/benchmark.h>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace zv {
namespace {

class Link : public Behaviour<Link> {
public:
    Ref<Object> other;
};

class Ticking : public Behaviour<Ticking> {
    void OnUpdate() override { benchmark::DoNotOptimize(this); }
};

/// Every object has a component, and every other one is called each frame. Budget: 0.3 ms.
void IdleFrameOf10000Objects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 5000; ++i) {
        NewObject("still")->Add<Link>();
        NewObject("ticking")->Add<Ticking>();
    }
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(IdleFrameOf10000Objects)->Unit(benchmark::kMillisecond);

/// Copies, wakes and removes it. Budget: 0.2 ms.
void CopyTreeOf100Objects(benchmark::State& state) {
    World world;
    std::vector<Ref<Object>> tree{NewTemplate("root")};
    for (int i = 1; i < 100; ++i) {
        tree.push_back(NewObject("node", tree[i / 3]));
        tree.back()->Add<Link>()->other = tree[i / 2];
        tree.back()->Add<Ticking>();
    }
    for (auto _ : state) {
        Destroy(Instantiate(tree[0]));
        world.Step(0);
    }
}
BENCHMARK(CopyTreeOf100Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
