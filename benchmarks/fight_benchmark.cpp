#include <benchmark/benchmark.h>

#include <ctime>

#include "combat/waves/npc_manager.h"
#include "drive/driver/autoplay.h"
#include "drive/driver/observations.h"
#include "engine/core/world.h"
#include "kit/actors/actor.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "support/game/fight_arena.h"
#include "support/game/practice_level.h"
#include "support/game/save.h"

namespace zv {
namespace {

/// A whole frame, without drawing, of two teams who cannot be hurt fighting among bunkers.
void TeamFight(benchmark::State& state) {
    World world;
    FightArena arena;
    for (int i = 0; i < 16; ++i) {
        arena.AddWall(Vec3(i % 4 - 1.5f, 0, i / 4 - 1.5f) * 8.0f, {3, i % 3 == 0 ? 2.4f : 1.0f, 1.2f});
    }
    arena.BakeNavigation();
    for (int i = 0; i < state.range(0); ++i) {
        const bool north = i % 2 == 1;
        Object& fighter = arena.AddRival({i / 2 * 2 - 7, 0, north ? 9 : -9}, north ? 180 : 0)->object();
        fighter.Get<Kelvro::Actor>()->Side = north ? 2 : 0;
        fighter.Get<Kelvro::CharacterHealth>()->IsTakingDamage = false;
    }
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(TeamFight)->Arg(8)->Arg(16)->Iterations(3600)->Unit(benchmark::kMicrosecond);

/// The same for a level: the player with HUD and paint, against one batch of rivals of mixed profiles.
void LevelFight(benchmark::State& state) {
    using enum LevelSystem::CHARACTERTYPE;
    constexpr LevelSystem::CHARACTERTYPE kProfiles[] = {BASIC, ATTACKER, DEFENDER, BASICCROUCH, RUNNER};
    World world;
    PracticeLevel& level = PracticeLevel::Build(ModeKind::Story, true);
    const int rivals = static_cast<int>(state.range(0)) - 1;
    for (int i = 0; i < rivals; ++i) level.AddMarker({2 * i - rivals, 0, 20}, kProfiles[i % std::size(kProfiles)]);
    level.level.enemyHealth = 1e6f;
    level.level.enemyDamage = 0;
    level.Begin(rivals);
    while (level.npcManager->aliveNPC < rivals) world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(LevelFight)->Arg(8)->Arg(16)->Iterations(3600)->Unit(benchmark::kMicrosecond);

/// The busiest frame of the real game: a team match, in which the autopilot's own thinking is not counted.
void TeamMatch(benchmark::State& state) {
    drive::Game game({.scene = "MULTIPLAYER", .saved = drive::Save().With("MultiplayerWinKillCount", 1000)});
    drive::Autopilot pilot(true);
    while (drive::ModeStep() != "GAMEPLAY") {
        pilot.Think();
        game.Step();
    }
    std::vector<double> milliseconds;
    for (auto _ : state) {
        pilot.Think();
        const std::clock_t start = std::clock();
        game.Step();
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000);
    }
    std::ranges::sort(milliseconds);
    state.counters["p99Ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worstMs"] = milliseconds.back();
}
BENCHMARK(TeamMatch)->Iterations(7200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
