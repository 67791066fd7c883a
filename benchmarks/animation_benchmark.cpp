#include <benchmark/benchmark.h>

#include "content/clips/fighter_controller.h"
#include "content/rig/rig.h"
#include "engine/core/world.h"

namespace zv {
namespace {

/// One frame of a fighter who runs between two directions while reloading; with argument 1, also half way between
/// crouching and standing, walking and running, and carrying and aiming.
void PoseOneFighter(benchmark::State& state) {
    World world;
    const Ref<Object> figure = NewObject("Fighter");
    const content::Rig rig = content::BuildRig(*figure);
    const Ref<Animator> animator = figure->Add<Animator>(content::FighterController());
    animator->SetFloat("BodyValue2", 1);
    animator->SetFloat("MovementX", 0.4f);
    animator->SetFloat("MovementZ", 0.92f);
    for (const char* name : {"MovementSpeed", "CrouchToStand", "IdleToAim"})
        animator->SetFloat(name, state.range(0) ? 0.7f : 1);
    for (auto _ : state) {
        animator->SetTrigger("LoadMagazine");
        animator->Advance(1.0f / 60);
        for (const Ref<Object>& bone : rig.bones) benchmark::DoNotOptimize(bone->matrix());
    }
}
BENCHMARK(PoseOneFighter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
