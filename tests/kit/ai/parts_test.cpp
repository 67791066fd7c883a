/*
 * Drives the basic AI parts in small set scenes and checks how they move, take cover, shoot, see
 * and patrol. The fixture here does no baking, so tests that need paths place their obstacles
 * first and then bake navigation themselves. Orders go out as messages to the fighter's object,
 * and replies are counted by tallies made beforehand. Where behaviour has to be watched
 * throughout, RunUntil is given a condition that stays false and serves as a per-frame sampler
 * until its time runs out.
 */
#include "engine/effects/line.h"
#include "kit/ai/ai_test.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_cover.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/ai/parts/ai_waypoints.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

using AIParts = AITest;

TEST_F(AIParts, AMoverCrossesAMazeAndStopsOnTheSpotAtAnyFrameRate) {
    arena.floor->SetPosition({0, -0.01f, 0});
    BuildBareMaze(5, 3);
    arena.BakeNavigation();
    const Vec3 goal{13.5f, 0, 1.5f};
    NavPath path;
    // The path is found only to size the time limit below: a length of 25, for example, allows 25
    // / 2.5 + 2 = 12 seconds.
    FindPath(path, {1.5f, 0, 1.5f}, goal);
    for (const float rate : {30, 60, 144}) {
        for (const auto* order : {&Msg::ToRunTo, &Msg::ToSprintTo}) {
            SCOPED_TRACE(fmt::format("{} at {}", order->name, rate));
            // Sets the length of a simulated frame, so the same run is tried in coarse and fine
            // steps.
            frameSeconds = 1 / rate;
            const Fighter runner = AddWith<AIMovement, AIAim>({1.5f, 0, 1.5f});
            const Ref<AIMovement> movement = runner->object().Get<AIMovement>();
            runner->object().Send(*order, goal);
            runner->object().Send(Msg::ToFaceWalkDirection);
            EXPECT_TRUE(RunUntil([&] { return movement->mode() == Mover::Mode::none; }, path.length() / 2.5f + 2));
            // The extra second shows that the mover stays at the goal and does not drift off after
            // stopping.
            RunFor(1);
            EXPECT_TRUE(IsNear(At(runner), goal, 0.4f));
            // The next runner starts from the same spot and heads for the same goal, so this one
            // must be out of the way.
            DestroyNow(runner->object());
        }
    }
}

TEST_F(AIParts, MoversPassEachOtherHeadOnAndGoRoundSomebodyStanding) {
    // The two blocks leave a passage 2.4 wide, from x = -1.2 to 1.2, so the movers cannot avoid
    // each other by a wide detour.
    arena.AddBlock({-1.7f, 0, 0}, {1, 2, 20});
    arena.AddBlock({1.7f, 0, 0}, {1, 2, 20});
    arena.BakeNavigation();
    const Fighter north = AddWith<AIMovement>({0, 0, -8});
    const Fighter south = AddWith<AIMovement>({0, 0, 8}, 180);
    // Stands in the middle of the route of both movers. It may be nudged a little, hence its
    // looser tolerance at the end.
    const Fighter bystander = arena.AddPuppet({0, 0, -5});
    north->object().Send(Msg::ToRunTo, {0, 0, 8});
    south->object().Send(Msg::ToRunTo, {0, 0, -8});
    RunFor(9);
    EXPECT_TRUE(IsNear(At(north), {0, 0, 8}, 0.3f));
    EXPECT_TRUE(IsNear(At(south), {0, 0, -8}, 0.3f));
    EXPECT_TRUE(IsNear(At(bystander), {0, 0, -5}, 0.5f));
}

TEST_F(AIParts, AMoverKeepsGoingWhileItStepsAsideFromSomebodyComingTheOtherWay) {
    arena.BakeNavigation();
    const Fighter runner = AddWith<AIMovement>({0, 0, -6});
    // The two lines are only 0.6 apart, so the runners would brush against each other if neither
    // gave way.
    const Fighter oncomer = AddWith<AIMovement>({0.6f, 0, 6}, 180);
    runner->object().Send(Msg::ToRunTo, {0, 0, 6});
    oncomer->object().Send(Msg::ToRunTo, {0.6f, 0, -6});
    float slowest = 1, widest = 0;
    (void)RunUntil(
        [&] {
            const Vec3 heading = runner->MovementDirection();
            // Frames with hardly any movement, as at the start and on arrival, are left out, or
            // they would be taken for lost headway.
            if (Length(heading) > 0.5f) slowest = std::min(slowest, heading.z);
            widest = std::max(widest, std::abs(At(runner).x));
            return false;
        },
        6);
    EXPECT_GT(widest, 0.15f) << "it never stepped aside";
    EXPECT_GT(slowest, 0.5f) << "it stopped making headway to step aside";
    EXPECT_TRUE(IsNear(At(runner), {0, 0, 6}, 0.3f));
    EXPECT_TRUE(IsNear(At(oncomer), {0.6f, 0, -6}, 0.3f));
}

TEST_F(AIParts, AMoverReportsWhatItCannotDo) {
    // The four blocks form a closed cell around the prisoner, so the point at z = 12 cannot be
    // reached.
    for (const float x : {-1.3f, 1.3f}) arena.AddBlock({x, 0, 3}, {1, 3, 10});
    for (const float z : {-1.5f, 7.5f}) arena.AddBlock({0, 0, z}, {3, 3, 1});
    arena.BakeNavigation();
    const Fighter prisoner = AddWith<AIMovement>({});
    // The report is a generic parameter because the messages counted may differ in type. Each call
    // makes a new tally, so an earlier failure is not counted for a later order.
    const auto fails = [&](const Message<Vec3>& order, const auto& report) {
        const Ref<Tally> reports = Count(prisoner, report);
        prisoner->object().Send(order, {0, 0, 12});
        return RunUntil([&] { return reports->count > 0; }, 3);
    };
    EXPECT_TRUE(fails(Msg::ToRunTo, Msg::OnPositionUnreachable));
    EXPECT_TRUE(fails(Msg::ToCircle, Msg::OnCircleFail));
    EXPECT_TRUE(fails(Msg::ToRunFrom, Msg::OnMoveFromFail));
}

TEST_F(AIParts, ACirclerWhoseSideIsBlockedKeepsMovingUntilItTurnsRound) {
    for (const float x : {-2.0f, 2.0f}) arena.AddBlock({x, 0, 0}, {1, 3, 30});
    arena.BakeNavigation();
    const Fighter threat = AddDummy({0, 0, 10}, 180);
    const Fighter circler = AddWith<AIMovement>({});
    const Ref<AIMovement> movement = circler->object().Get<AIMovement>();
    circler->object().Send(Msg::ToCircle, At(threat));
    // The corridor is too narrow to circle in: whichever side it takes is blocked at once.
    int framesStood = 0;
    (void)RunUntil(
        [&] {
            // Adds one for each frame spent standing. A single such frame is allowed below, for
            // the start.
            framesStood += !movement->IsMoving();
            return false;
        },
        movement->CircleDelay - 0.1f);
    EXPECT_LE(framesStood, 1) << "it stood still while its side was blocked";
    // Either side may be chosen, so the sign makes the last check work for both. From -1 to 0.2
    // gives (0.2 + 1) * -1 = -1.2, which passes as a move back of more than 0.5.
    const float side = At(circler).x > 0 ? 1.0f : -1.0f;
    const float outermost = At(circler).x;
    EXPECT_GT(std::abs(outermost), 0.5f) << "it went on towards the wall";
    RunFor(1);
    EXPECT_LT((At(circler).x - outermost) * side, -0.5f) << "it turned round when the delay ran out";
}

TEST_F(AIParts, ACoverTakerGetsBehindTheSideThatFacesTheThreat) {
    for (const float height : {1.0f, 1.6f}) {
        SCOPED_TRACE(height);
        const Ref<Cover> cover = arena.AddWall({3, 0, 0}, {4, height, 1.5f});
        arena.BakeNavigation();
        const Fighter enemy = AddDummy({3, 0, 14});
        // Starts on the enemy's side of the wall, so it has to go round to reach shelter.
        const Fighter fighter = AddWith<AIMovement, AIAim, AICover>({-3, 0, 3});
        const Ref<Tally> arrivals = Count(fighter, Msg::OnFinishTakeCover);
        const Ref<Tally> failures = Count(fighter, Msg::OnNoCover);
        const Ref<Tally> doubts = Count(fighter, Msg::OnInvalidCover);

        fighter->object().Send(Msg::ToTakeCoverAgainst, At(enemy));
        Step(5);
        // The first order must fail exactly once, which also proves that the later arrival is due
        // to the lifted limit.
        EXPECT_EQ(failures->count, 1) << "no spot suits a pivot until the limit on its distance is lifted";
        fighter->object().Send(Msg::OnNoMaxCoverPivotDistance);
        fighter->object().Send(Msg::ToTakeCoverAgainst, At(enemy));
        RunFor(6);
        EXPECT_EQ(fighter->Cover(), cover);
        EXPECT_EQ(arrivals->count, 1);
        EXPECT_EQ(doubts->count, 0);

        // From here the enemy can see along the back of the wall, so the cover no longer protects.
        enemy->object().SetPosition({16, 0, -3});
        Step(2);
        EXPECT_GT(doubts->count, 0) << "outflanked";
        fighter->object().Send(Msg::ToLeaveCover);
        RunFor(0.5f);
        EXPECT_FALSE(fighter->IsInCover());
        // The cover hangs under the wall's object, so its parent is destroyed to remove the whole
        // wall. A wall left standing would offer the next pass a second cover.
        for (const Ref<Object>& gone :
             {Ref<Object>(enemy->object()), Ref<Object>(fighter->object()), cover->object().parent()}) {
            DestroyNow(gone);
        }
    }
}

TEST_F(AIParts, AShooterFiresInBurstsReloadsAndHoldsFireBehindAWall) {
    const Fighter target = AddDummy({0, 0, 10});
    // Turned 120 degrees away, so it has to aim before it can hit.
    const Fighter shooter = AddWith<AIAim, AIFire>({}, 120);
    const Ref<Tally> hits = Count(target, Msg::OnHit);
    std::vector<float> shots;
    shooter->Weapon.Gun()->Fired.Add(shooter, [&] { shots.push_back(Time::now()); });
    int reloads = 0;
    shooter->ReloadStarted.Add(shooter, [&] { ++reloads; });
    shooter->object().Get<AIFire>()->Bursts = {.Wait = 0.6f, .Duration = 0.8f};
    shooter->object().Send(Msg::ToTarget, {At(target), kUp * 1.9f, kUp * 1.9f});
    shooter->object().Send(Msg::ToOpenFire);
    RunFor(20);

    int pauses = 0;
    // A gap just under the 0.6 second wait counts as a pause. A burst and its wait take about 1.4
    // seconds, or some 14 rounds in 20 seconds, so asking for 8 leaves room for turning and
    // reloading.
    for (std::size_t i = 1; i < shots.size(); ++i) pauses += shots[i] - shots[i - 1] > 0.55f;
    EXPECT_GE(pauses, 8);
    EXPECT_GT(std::ssize(shots), pauses * 3);
    EXPECT_GT(reloads, 0);
    EXPECT_GT(hits->count, std::ssize(shots) / 3);

    arena.AddBlock({0, 0, 5}, {4, 3, 1});
    // Gives the shooter two frames to notice the wall; shots up to then are discarded.
    Step(2);
    shots.clear();
    RunFor(4);
    EXPECT_TRUE(shots.empty());
}

TEST_F(AIParts, SightHeedsRangeAngleAndWallsAndReportsADeathOnce) {
    arena.AddBlock({-5, 0, 5}, {3, 3, 1});
    const Fighter watcher = AddWith<AISight>({});
    const Fighter other = AddDummy({0, 0, 10});
    const Ref<Tally> seen = Count(watcher, Msg::OnSeeActor);
    const Ref<Tally> lost = Count(watcher, Msg::OnUnseeActor);
    const Ref<Tally> deaths = Count(watcher, Msg::OnSeeDeath);
    // The first two places lie either side of the range limit. The next two are about 73 and 84
    // degrees off the line of sight, either side of the angle limit. The fifth is hidden by the
    // block, and the last brings the actor back into view for its death.
    const std::pair<Vec3, bool> places[] = {{{0, 0, 24}, true},  {{0, 0, 26}, false},   {{10, 0, 3}, true},
                                            {{10, 0, 1}, false}, {{-10, 0, 10}, false}, {{0, 0, 5}, true}};
    for (const auto& [place, visible] : places) {
        other->object().SetPosition(place);
        RunFor(0.3f);
        // Sightings minus losses is 1 while the actor is in view and 0 otherwise, so a repeated or
        // missed report also fails here.
        EXPECT_EQ(seen->count - lost->count, visible) << place.x << ", " << place.z;
    }
    other->Die();
    RunFor(1);
    EXPECT_EQ(deaths->count, 1);
}

TEST_F(AIParts, DebugLinesLastOneFrame) {
    const Ref<AISight> sight = AddWith<AISight>({})->object().Get<AISight>();
    // Counts lines already in the scene, so that only those drawn for the sight are judged.
    const std::size_t others = FindAll<Line>().size();
    sight->DebugFOV = true;
    Step(10);
    // Still two after ten frames, so old lines are removed as new ones are drawn.
    EXPECT_EQ(FindAll<Line>().size(), others + 2);
    sight->DebugFOV = false;
    Step();
    EXPECT_EQ(FindAll<Line>().size(), others);
}

TEST_F(AIParts, APatrolJoinsItsRouteAtTheNearestPointPausesAndGoesRound) {
    arena.BakeNavigation();
    // One unit from the second waypoint and about 5.1 from the first, so the patrol should begin
    // at index 1.
    const Fighter guard = AddWith<FighterBrain, AIMovement, AIAim, AIWaypoints>({5, 0, -1});
    const Ref<AIWaypoints> route = guard->object().Get<AIWaypoints>();
    route->Waypoints = {
        {.Position = {0, 0, 0}, .Run = true}, {.Position = {5, 0, 0}}, {.Position = {5, 0, 4}, .Pause = 2}};
    std::vector<std::ptrdiff_t> order;
    float atPause = 0;
    EXPECT_TRUE(RunUntil([&] {
        const Waypoint* point = route->GetCurrentWaypoint();
        // Notes the index only when it changes. Taking it from the pointer works because the list
        // of waypoints is not altered during the run.
        if (point && (order.empty() || order.back() != point - route->Waypoints.data()))
            order.push_back(point - route->Waypoints.data());
        if (Distance(At(guard), {5, 0, 4}) < 0.7f) atPause += frameSeconds;
        // The fifth entry comes when the pause point is chosen again, before the guard gets back
        // there, so only one pause is timed.
        return order.size() == 5;
    }));
    EXPECT_THAT(order, ::testing::ElementsAre(1, 2, 0, 1, 2));
    // Two seconds of pause plus a little for walking in and out of the 0.7 radius.
    EXPECT_NEAR(atPause, 2.3f, 0.5f);
}

}  // namespace
}  // namespace zv::Kelvro
