#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "kit/health/character_health.h"
#include "support/game/fight_arena.h"
#include "support/game/puppeteer.h"

namespace zv {
namespace {

/// Every fighter is on screen, runs in a circle among covers and fires without a pause. Budget: 1 ms for eight.
void FightersRunningAndFiring(benchmark::State& state) {
    World world;
    FightArena arena;
    std::vector<Ref<Kelvro::CharacterMotor>> fighters;
    for (int i = 0; i < state.range(0); ++i) {
        const Vec3 spot(i % 4 * 10 - 15, 0, i / 4 * 10 - 15);
        arena.AddWall(spot + kForward * 4.0f, {4, 1, 0.5f});
        fighters.push_back(arena.AddPuppet(spot));
        fighters.back()->object().Get<Kelvro::CharacterHealth>()->IsTakingDamage = false;
    }
    for (auto _ : state) {
        for (const Ref<Kelvro::CharacterMotor>& fighter : fighters) {
            puppeteer::Move(*fighter, Time::now() * 120);
            puppeteer::FireAt(*fighter, {0, 0, 28});
            fighter->InputImmediateCoverSearch();
        }
        world.Step(1.0f / 60);
    }
}
BENCHMARK(FightersRunningAndFiring)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
