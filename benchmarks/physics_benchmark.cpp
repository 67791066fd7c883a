/*
 * Measures navigation and physics in a bare maze: baking its walkable surface, finding a path
 * across it, and stepping a crowd that casts rays and looks for neighbours. Each benchmark builds
 * its own world and maze before the timed loop, so construction is not counted. The path needs a
 * baked surface, so that bake comes first.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/queries.h"
#include "support/engine/solids.h"

namespace zv {
namespace {

constexpr int kMazeCells = 12;

void BakeMaze(benchmark::State& state) {
    World world;
    // The number of cells stays at 12 while their size grows: sides of 48 m and 72 m, so the
    // second bake covers 2.25 times the ground.
    BuildBareMaze(kMazeCells, static_cast<float>(state.range(0)));
    const Ref<NavSurface> surface = NewObject("Surface")->Add<NavSurface>();
    for (auto _ : state) surface->Bake();
}
BENCHMARK(BakeMaze)->ArgName("cellMetres")->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

void PathAcrossMaze(benchmark::State& state) {
    World world;
    BuildBareMaze(kMazeCells, 4);
    NewObject("Surface")->Add<NavSurface>()->Bake();
    NavPath path;
    // Both ends lie in the middle of a cell, 0.5 * 4 = 2 and 11.5 * 4 = 46.
    for (auto _ : state) FindPath(path, {2, 0, 2}, {46, 0, 46});
}
BENCHMARK(PathAcrossMaze)->Unit(benchmark::kMicrosecond);

/// A frame in which each fighter runs through the maze, casts 20 rays and looks for its neighbours.
void WalkersInMaze(benchmark::State& state) {
    World world;
    BuildBareMaze(kMazeCells, 4);
    std::vector<Ref<RigidBody>> walkers;
    for (int i = 0; i < state.range(0); ++i) {
        // Walkers start in the middle of neighbouring cells, four to a row: number 5 gets (5.5, 0,
        // 5.5) * 4 = (22, 0, 22).
        walkers.push_back(NewWalker(Vec3(i % 4 + 4.5f, 0, i / 4 + 4.5f) * 4.0f));
        NewObject("Head", walkers.back()->object(), kUp * 1.8f)->Add<SphereCollider>(0.2f)->SetTrigger(true);
    }
    std::vector<RayHit> hits;
    std::vector<Ref<Collider>> near;
    for (auto _ : state) {
        for (const Ref<RigidBody>& walker : walkers) {
            const Vec3 chest = walker->object().position() + kUp;
            // The random direction bends the last course rather than replacing it. Flattened and
            // normalised, it gives 5 m/s along the ground, with 1 m/s downwards added.
            walker->velocity = Normalized(Flat(walker->velocity + Random().Direction())) * 5.0f - kUp;
            for (int i = 0; i < 10; ++i) {
                benchmark::DoNotOptimize(CastRay(chest, Random().Direction(), 30));
                CastRayAll(hits, chest, Random().Direction(), 10, kAllLayers, Triggers::Include);
            }
            OverlapSphere(near, chest, 2);
        }
        world.Step(1.0f / 60);
    }
}
BENCHMARK(WalkersInMaze)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
