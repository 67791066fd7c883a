/*
 * Flies a dragon along short routes and checks when it hides, warns, fires and moves on, then
 * looks at its choice of route, its flames and a separate walker. Fly hands the AI a route made
 * with Stop and switches it on. Doing names the state of one frame, and Watch steps the world and
 * joins those names with their durations into one line that is compared whole. SetLookAtPlayer
 * brings on a warning and StartMovement sends the dragon to the next stop, so the moment at which
 * a test calls them decides the outcome.
 */
#include "content/dragon/dragon.h"

#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/effects/particle_emitter.h"
#include "modes/dragon/ai_waypoints_for_dragon.h"
#include "modes/dragon/dragon_parts.h"
#include "support/engine/engine_test.h"

namespace zv::DragonMode {
namespace {

/// A dragon alone in the world, whose route is written down as it is flown.
class DragonRoute : public EngineTest {
protected:
    DragonRoute() {
        content::DefineSounds();
        dragon = content::AddDragon();
        ai = dragon->Get<AIWaypointsForDragon>();
    }

    // A stop on the x axis that looks along z, and with 0 rounds it doesn't fire. The pause of 1 s
    // isn't a time limit by itself, as shouldConsiderPause is left at its default: the dragon goes
    // on when its rounds are over or when StartMovement() is called.
    static WaypointForDragon Stop(float x, int rounds, float delay = 4) {
        return {.Position = {x, 0, 0},
                .Pause = 1,
                .doFire = rounds > 0,
                .delayBeforeFiring = delay,
                .roundsToFire = rounds,
                .roundTime = 2,
                .useCustomLookAtPosition = true,
                .lookAtPosition = {x, 0, 12}};
    }

    // The route goes in before anything is switched on, so the first step already flies the new
    // one.
    void Fly(std::vector<WaypointForDragon> route) {
        ai->Waypoints = std::move(route);
        dragon->SetActive(true);
        ai->SetEnabled(true);
    }

    std::string Doing() const {
        // The order matters: fire hides a warning that runs at the same time, and the hide flag is
        // asked only when neither is on.
        if (dragon->Get<DragonFire>()->fire->playing()) return "fire";
        if (dragon->Get<AttackIndicatorController>()->indicator->active()) return "warn";
        return dragon->Get<Animator>()->GetBool("hide") ? "hide" : "wait";
    }

    /// Each thing that it does, with the seconds it takes to the nearest half.
    std::string Watch(float seconds) {
        // The first duration counts from the call, not from when that state began. Durations are
        // rounded to halves, so 1.3 s becomes round(2.6) / 2 = 1.5, and a state shorter than 0.25
        // s reads 0. The last state is still going on and gets no number.
        std::string story, doing = Doing();
        float since = Time::now();
        for (const float end = since + seconds; Time::now() < end; Step()) {
            if (Doing() == doing) continue;
            story += fmt::format("{} {}, ", doing, std::round((Time::now() - since) * 2) / 2);
            doing = Doing();
            since = Time::now();
        }
        return story + doing;
    }

    /// Lets it surface at its first stop with its round, brings the player, and stops a second into the warning.
    void WarnOfTheNextRound() {
        // Diving, surfacing and the first round take 1 + 1.5 + 2 = 4.5 s, so after 5 s the dragon
        // is waiting for the player.
        RunFor(5);
        ai->SetLookAtPlayer();
        RunFor(1);
        // ASSERT leaves only this helper, so the calling test goes on after a failure here.
        ASSERT_EQ(Doing(), "warn");
    }

    Ref<Object> dragon;
    Ref<AIWaypointsForDragon> ai;
};

TEST_F(DragonRoute, WarnsBeforeEachRoundAndSurfacesFiringAtEachStop) {
    Fly({Stop(0, 2), Stop(10, 2)});
    // It dives as it arrives at its first stop, comes up there with a round, and waits for the player.
    EXPECT_EQ(Watch(10), "wait 0, hide 1, wait 1.5, fire 2, wait");
    EXPECT_EQ(dragon->position(), Vec3(0, 0, 0));

    // The player arrives. The round that it came up with has counted, so the announced one is the last.
    ai->SetLookAtPlayer();
    // With both rounds of the first stop used up it flies on, hidden for 5 s, and surfaces at the
    // second with a round. That takes 14 s, and the rest of the 20 is waiting.
    EXPECT_EQ(Watch(20), "warn 3, fire 2, wait 0.5, hide 5, wait 1.5, fire 2, wait");
    EXPECT_EQ(dragon->position(), Vec3(10, 0, 0));
    ai->SetLookAtPlayer();
    // 3 + 2 + 0.5 = 5.5 s, so the 6 s watch ends within the dive.
    EXPECT_EQ(Watch(6), "warn 3, fire 2, wait 0.5, hide");
}

TEST_F(DragonRoute, AShortDelayStillGivesTheFullWarningAndALoneStopIsNeverLeft) {
    // Of the three rounds the first comes with surfacing, and the other two get 3 s of warning
    // each despite the delay of 1 s. They are over after 10 s, and the 5 s left of the watch show
    // no dive.
    Fly({Stop(0, 3, 1)});
    RunFor(5);
    ai->SetLookAtPlayer();
    EXPECT_EQ(Watch(15), "warn 3, fire 2, warn 3, fire 2, wait");
}

TEST_F(DragonRoute, PassesThroughStopsWithoutAPauseAndLeavesATimedOneByItself) {
    std::vector<WaypointForDragon> route = {Stop(0, 0), Stop(10, 0), Stop(20, 0)};
    // The first stop ends by its own timer after 0.5 s and the second has no pause. The third
    // keeps the untimed pause from Stop, so it holds the dragon.
    route[0].shouldConsiderPause = true;
    route[0].Pause = 0.5f;
    route[1].Pause = 0;
    Fly(route);
    float longestStep = 0;
    for (int frame = 0; frame < 15 * 60; ++frame) {
        const Vec3 before = dragon->position();
        Step();
        longestStep = std::max(longestStep, Distance(before, dragon->position()));
    }
    // The stops are 10 apart, so a leap onto one of them would be far above 0.7 in a single step.
    EXPECT_LT(longestStep, 0.7f);
    EXPECT_EQ(dragon->position(), Vec3(20, 0, 0));
    EXPECT_EQ(Doing(), "wait");
}

TEST_F(DragonRoute, HurtDuringAWarningItMovesOneStopAndDropsThatRound) {
    Fly({Stop(0, 2), Stop(10, 0), Stop(20, 2)});
    WarnOfTheNextRound();
    ai->StartMovement();
    RunFor(0.2f);
    // A second call 0.2 s after the first must not add another stop. The third stop has rounds, so
    // going on to it would show as fire and as waypoint 2.
    ai->StartMovement();
    EXPECT_EQ(Watch(10), "hide 5, wait");
    EXPECT_EQ(ai->waypoint(), 1);
}

TEST_F(DragonRoute, AnEarlyPlayersWarningOutlastsTheRoundThatItSurfacesWith) {
    Fly({Stop(0, 0), Stop(10, 3)});
    RunFor(1.1f);
    ai->StartMovement();
    RunFor(6.8f);
    // The player comes about when the dragon surfaces firing, and the 3 s warning starts at once:
    // 0.5 s pass before the watch, 1.5 s lie hidden behind the fire, and 1 s is seen.
    ai->SetLookAtPlayer();
    RunFor(0.5f);
    EXPECT_EQ(Watch(5), "fire 1.5, warn 1, fire 2, wait");
}

TEST_F(DragonRoute, DeathEndsAnAnnouncedRound) {
    Fly({Stop(0, 2), Stop(10, 2)});
    WarnOfTheNextRound();
    ai->Ground();
    // Neither the announced round nor a dive may follow. Watch reads the state before its first
    // step, so the warning must be off as soon as Ground() returns.
    EXPECT_EQ(Watch(10), "wait");
}

TEST_F(DragonRoute, ARevivedPlayerIsWarnedAgainHoweverSoonTheReviveComes) {
    // Five rounds keep the dragon at its first stop, as the two passes start only four. Gloating
    // for 4 s outlasts a round of 2 s, while 0.5 s ends when that round would still be running.
    Fly({Stop(0, 5), Stop(10, 2)});
    for (const float gloating : {4.0f, 0.5f}) {
        ASSERT_TRUE(RunUntil([&] { return Doing() == "fire"; }));
        ai->Gloat();
        RunFor(gloating);
        ai->OnPlayerRevived();
        EXPECT_EQ(Watch(5.5f), "warn 3, fire 2, wait");
    }
}

TEST_F(DragonRoute, ItTakesTheRouteOfTheRunningLevelOrElseTheFirst) {
    const auto level = [](int number, float x) {
        const Ref<AIWaypointsForDragon> route = NewTemplate("Route")->Add<AIWaypointsForDragon>();
        route->Waypoints = {Stop(x, 1)};
        return DragonLevel{number, route};
    };
    // Outside a level the number is 0.
    for (const auto& [secondNumber, start] : {std::pair(0, 20.0f), std::pair(2, 10.0f)}) {
        // Switching the dragon off and on makes it choose again. With the numbers 1 and 0 the
        // second route matches and it starts at 20; with 1 and 2 neither matches, and the first
        // route puts it at 10.
        dragon->SetActive(false);
        dragon->Get<DragonLevelManager>()->dragonEpisodes = {{{level(1, 10), level(secondNumber, 20)}}};
        dragon->SetActive(true);
        EXPECT_EQ(dragon->position().x, start);
    }
}

TEST_F(DragonRoute, ImplodePullsTheFlamesToThePoint) {
    dragon->SetActive(true);
    DragonFire& breath = *dragon->Get<DragonFire>();
    RunFor(2);
    breath.StartFire({0, 9, -5});
    breath.StartSequence(breath.Implode());
    RunFor(0.46f);
    ASSERT_FALSE(breath.fire->particles().empty());
    // Despite its name, veloctiy is used here as a place: it is the point that the flames are
    // drawn to.
    EXPECT_LT(Distance(breath.fire->particles().front().position, breath.veloctiy), 1);
}

TEST_F(DragonRoute, AWalkerGoesRoundItsPointsAndTurnsBetweenThem) {
    Object& walker = *NewObject("Walker");
    walker.Add<DragonMovement>()->positions = {{0, 0, 0}, {0, 0, 6}};
    // It stands still for its first 4 s.
    RunFor(3.9f);
    EXPECT_EQ(walker.position(), Vec3(0));
    // That makes 8 s in all, 4 of standing and 4 for the 6 units, so it has to walk at about 1.5
    // units a second or faster.
    RunFor(4.1f);
    EXPECT_EQ(walker.position(), Vec3(0, 0, 6));
    ASSERT_TRUE(RunUntil([&] { return walker.position() == Vec3(0); }));
    // Forward has length 1, so a z below -0.99 means that it faces the way it walked, to within
    // about 8 degrees.
    EXPECT_LT(walker.forward().z, -0.99f);
}

}  // namespace
}  // namespace zv::DragonMode
