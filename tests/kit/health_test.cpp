#include <set>

#include "engine/render/camera.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "foundation/settings/level_constants.h"
#include "kit/health/body_part_health.h"
#include "kit/health/damage_trigger.h"
#include "kit/health/health_bar.h"
#include "kit/health/reset_on_death.h"
#include "kit/stand_ins.h"

namespace zv::Kelvro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HealthTest : public EngineTest {
protected:
    HealthTest() { NewFloor(); }

    // Restart comes first because it clears the scene, and with it the floor laid by the
    // constructor. Fighters must be made after this call.
    NotingMode& StartMode(ModeKind kind) {
        Restart();
        NewFloor();
        return NewStandIn<NotingMode>(kind);
    }

    // Returns the health actually lost, so scaling by a body part or a mode shows in the result.
    // The health is looked up from the victim upwards, which lets the victim be a part as well as
    // a whole fighter.
    static float Strike(Ref<Object> victim, float damage, bool byPlayer = false, Ref<Object> attacker = {}) {
        const Ref<CharacterHealth> health = victim->GetUpward<CharacterHealth>();
        const float before = health->Health;
        victim->Send(Msg::OnHit, Hit{.Damage = damage, .Attacker = attacker, .Target = victim, .isByPlayer = byPlayer});
        return before - health->Health;
    }

    static Ref<Object> AddPart(Ref<Object> fighter, bool isHead, float scale) {
        const Ref<BodyPartHealth> part = NewObject("Part", fighter)->Add<BodyPartHealth>();
        part->isHead = isHead;
        part->DamageScale = scale;
        return part->object();
    }
};

TEST_F(HealthTest, BodyPartsScaleTheDamageAndTheLastOneDecidesTheHeadShot) {
    NotingMode& mode = StartMode(ModeKind::Story);
    const Ref<Object> rival = NewBareFighter({3, 0, 4}, 0);
    const Ref<Object> head = AddPart(rival, true, 3), leg = AddPart(rival, false, 0.5f);

    EXPECT_EQ(Strike(head, 10), 30);
    EXPECT_EQ(Strike(leg, 10), 5);
    EXPECT_FALSE(rival->Get<CharacterHealth>()->killedByHeadShoot);
    // The rival has 65 health left, so this threefold blow kills it. The blow to the leg then
    // falls on a dead body and must change neither the head shot nor the killer, nor add a second
    // note.
    Strike(head, 100, true);
    Strike(leg, 100);

    EXPECT_THAT(mode.notes, ElementsAre("enemy"));
    EXPECT_TRUE(mode.lastKill.isHeadShot && mode.lastKill.isKilledByPlayer);
    EXPECT_TRUE(IsNear(mode.lastKill.position, {3, 0, 4}));
}

TEST_F(HealthTest, APartOnTheHealthsOwnObjectDoesNotLoop) {
    const Ref<Object> rival = NewBareFighter({}, 0);
    // Part and health share one object. A part that passed its hit on as a message to that object
    // would receive it again, so the test expects one plain loss of 10.
    rival->Add<BodyPartHealth>();
    EXPECT_EQ(Strike(rival, 10), 10);
}

TEST_F(HealthTest, IgnoresFriendsSlowMotionAndHitsOnTheShelteredPlayer) {
    StartMode(ModeKind::Cover);
    const Ref<Object> player = NewBarePlayer(), rival = NewBareFighter({2, 0, 0}, 0);
    // The first attacker is on the rival's own side 0 and does nothing; the second, on side 2,
    // takes the full 10.
    EXPECT_EQ(Strike(rival, 10, false, NewBareFighter({4, 0, 0}, 0)), 0);
    EXPECT_EQ(Strike(rival, 10, false, NewBareFighter({6, 0, 0}, 2)), 10);

    EXPECT_EQ(Strike(player, 10), 0);
    // In this mode the player cannot be hurt until this flag is set.
    player->Get<CharacterMotor>()->canPlayerGetHit = true;
    EXPECT_EQ(Strike(player, 10), 10);

    NewStandIn<NotingSlowMotion>().isSlowmoBeingPlayed = true;
    EXPECT_EQ(Strike(player, 10) + Strike(rival, 10), 0);
}

TEST_F(HealthTest, EachModeHasItsDamageRule) {
    struct Case {
        ModeKind mode;
        int side;
        bool isPlayer, byPlayer;
        // A set, because some rules give one of two values: a strike of 5 on a TeamMatch player
        // takes 10 or 15.
        std::set<float> damages;
    };
    const Case cases[] = {
        {ModeKind::Story, 0, false, true, {5}},           {ModeKind::Cover, 0, false, true, {100}},
        {ModeKind::FlagCapture, 0, false, true, {100}},   {ModeKind::FlagCapture, 1, true, false, {2}},
        {ModeKind::TeamMatch, 0, false, true, {5}},       {ModeKind::TeamMatch, 1, true, false, {10, 15}},
        {ModeKind::TeamMatch, 1, false, false, {20, 25}}, {ModeKind::TeamMatch, 2, false, false, {30, 35}},
    };
    for (const Case& c : cases) {
        StartMode(c.mode);
        std::set<float> seen;
        // Each strike needs a fresh victim, since a loss of 100 is a fighter's whole health.
        // Twenty strikes make it very likely that both values of a pair turn up.
        for (int i = 0; i < 20; ++i)
            seen.insert(Strike(c.isPlayer ? NewBarePlayer() : NewBareFighter({}, c.side), 5, c.byPlayer));
        EXPECT_EQ(seen, c.damages) << ToText(c.mode) << " side " << c.side;
    }

    StartMode(ModeKind::Cover).isDragonMode = true;
    EXPECT_EQ(Strike(NewBareFighter({}, 0), 5, true), 5);

    StartMode(ModeKind::Cover);
    // Goes up through the levels until one is a boss mission. There a strike of 2 takes 20, a
    // factor of 10, until the hub sets its own factor: 2 x 15 = 30.
    for (int level = 0; !LevelSystem::LevelConstants::IsCurrentLevelBossMission(); ++level) {
        LevelSystem::LevelConstants::SetCurrentLevel(level);
    }
    EXPECT_EQ(Strike(NewBareFighter({}, 0), 2), 20);
    NewIdleHub().coverBossPlayerDamageMultiplier = 15;
    EXPECT_EQ(Strike(NewBareFighter({}, 0), 2), 30);
}

TEST_F(HealthTest, ADeathIsReportedOnceAndTheBodyLeavesAsTheModeSays) {
    struct Case {
        ModeKind mode;
        int side;
        Lines notes;
        // Seconds from death until the body is removed.
        float bodyStays;
    };
    const Case cases[] = {
        {ModeKind::Story, 0, {"enemy", "balloon"}, 3}, {ModeKind::Maze, 2, {"enemy", "balloon"}, 3},
        {ModeKind::Cover, 0, {"enemy", "balloon"}, 3}, {ModeKind::FlagCapture, 0, {"enemy", "balloon"}, 0.3f},
        {ModeKind::RoofTop, 0, {"enemy"}, 3},          {ModeKind::FlagProtection, 0, {"enemy"}, 3},
        {ModeKind::TeamMatch, 0, {"RED"}, 3},          {ModeKind::TeamMatch, 1, {"GREEN"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToText(c.mode));
        NotingMode& mode = StartMode(c.mode);
        const Ref<Object> victim = NewBareFighter({}, c.side);
        const Ref<Object> route = NewObject("Route");
        const Ref<CharacterHealth> health = victim->Get<CharacterHealth>();
        health->movementWayPoint = route->Add<HitLog>();
        // Two deadly blows and a direct call must still give one report.
        health->Deal(500);
        health->Deal(500);
        health->OnDead();
        // Stops 0.05 s before the body is due to go, and the next run ends 0.05 s after it. The
        // route must already be gone while the body still lies there.
        RunFor(c.bodyStays - 0.05f);
        EXPECT_TRUE(victim && !route);
        RunFor(0.1f);
        EXPECT_FALSE(victim);
        EXPECT_EQ(mode.notes, c.notes);

        const Ref<Object> player = NewBarePlayer();
        mode.notes.clear();
        player->Get<CharacterHealth>()->Deal(500);
        // Longer than any body stays in the table, yet the player's must remain, as it is brought
        // back to life below.
        RunFor(5);
        EXPECT_THAT(mode.notes, ElementsAre("player"));
        player->Get<CharacterMotor>()->Resurrect();
        EXPECT_EQ(HealthOf(player), 100);
    }
}

TEST_F(HealthTest, TheSnakeComesOnceAndNeverForTheLastEnemyOrAtTheLastCover) {
    NotingMode& mode = StartMode(ModeKind::Cover);
    const auto killTen = [&] {
        mode.notes.clear();
        for (int i = 0; i < 10; ++i) NewBareFighter({i * 2.0f - 9, 0, 0}, 0)->Get<CharacterHealth>()->Deal(500);
        RunFor(5);
    };
    // The batch flag stays set for all three rounds, so only the other two flags decide. Each of
    // them alone turns all ten deaths into balloons; with both off, one death brings the snake and
    // the other nine a transition.
    mode.isLastOfBatch = mode.isLastEnemy = true;
    killTen();
    EXPECT_EQ(std::ranges::count(mode.notes, "balloon"), 10);
    mode.isLastEnemy = false;
    mode.isOnLastCover = true;
    killTen();
    EXPECT_EQ(std::ranges::count(mode.notes, "balloon"), 10);
    mode.isOnLastCover = false;
    killTen();
    EXPECT_EQ(std::ranges::count(mode.notes, "snake"), 1);
    EXPECT_EQ(std::ranges::count(mode.notes, "transition"), 9);
}

TEST_F(HealthTest, TheHudFollowsThePlayerAndOnlyHealResurrects) {
    const NotingHud& hud = NewStandIn<NotingHud>();
    // A fighter on the player's side is not the player, so its wound must leave no stain.
    NewBareFighter({3, 0, 0}, kPlayerSide)->Get<CharacterHealth>()->Deal(10);
    EXPECT_EQ(hud.stains, 0);

    const Ref<Object> player = NewBarePlayer();
    CharacterHealth& health = *player->Get<CharacterHealth>();
    health.Deal(60);
    EXPECT_FLOAT_EQ(hud.playerHealth, 0.4f);
    EXPECT_TRUE(hud.offersHealthKit);
    health.heal(100);
    EXPECT_TRUE(hud.playerHealth == 1 && hud.stains == 1 && !hud.offersHealthKit);

    health.Deal(100);
    // The lower-case call adds its 10 health but leaves the player dead. Heal adds 20 and revives,
    // and one second of regeneration adds 10, which gives the 40 expected at the end.
    health.heal(10);
    EXPECT_FALSE(player->Get<Actor>()->IsAlive());
    health.Heal(20);
    EXPECT_TRUE(player->Get<Actor>()->IsAlive());
    health.Regeneration = 10;
    RunFor(1);
    EXPECT_NEAR(health.Health, 40, 0.3f);
}

class NotingFlight : public Behaviour<NotingFlight>, public DragonFlight {
public:
    int moves = 0;
    bool isGrounded = false;
    void StartMovement() override { ++moves; }
    void Ground() override { isGrounded = true; }
};

TEST_F(HealthTest, TheDragonMovesOnTwiceAndEndsTheLevel) {
    NotingMode& mode = StartMode(ModeKind::Cover);
    mode.isDragonMode = true;
    const NotingHud& hud = NewStandIn<NotingHud>();
    const Ref<Object> dragon = NewTemplate("Dragon");
    dragon->SetTag("Gameplay/Dragon");
    dragon->Add<Actor>();
    const NotingFlight& flight = *dragon->Add<NotingFlight>();
    CharacterHealth& health = *dragon->Add<CharacterHealth>();
    health.healthCanvas = NewObject("Bar");
    health.healthFill = health.healthCanvas->Add<ui::Image>();
    // Everything is added to the template before it is placed. The references taken above are
    // still read afterwards, so they must belong to the placed dragon itself.
    Place(dragon);

    std::vector<int> moves;
    for (int i = 0; i < 9; ++i) {
        health.Deal(10);
        moves.push_back(flight.moves);
    }
    // The dragon moves on at the fourth hit, with 60 health left, and at the eighth, with 20 left.
    // The hits between and after them must not move it again.
    EXPECT_THAT(moves, ElementsAre(0, 0, 0, 1, 1, 1, 1, 2, 2));
    EXPECT_FLOAT_EQ(hud.dragonHealth, 0.1f);
    EXPECT_THAT(mode.notes, IsEmpty());
    health.Deal(10);
    EXPECT_TRUE(flight.isGrounded && !health.healthCanvas->active());
    EXPECT_THAT(mode.notes, ElementsAre("dragon"));
}

TEST_F(HealthTest, APracticeTargetDiesInATrapAndComesBackWithItsBar) {
    const Ref<Object> target = NewBareFighter({}, 0, [](Object& fighter) { fighter.Add<ResetOnDeath>()->Delay = 1; });
    HealthBar& bar = NewStandIn<HealthBar>();
    bar.Target = target;
    bar.Panel = NewObject("Panel");
    const Ref<Object> trap = NewBlock({5, 1, 0}, Vec3(2));
    trap->Get<Collider>()->SetTrigger(true);
    trap->Add<DamageTrigger>();
    // The target starts at the origin, outside the trap, which covers x from 4 to 6. Its return to
    // the origin keeps it from dying again at once.
    Step();

    target->SetPosition({5, 0, 0});
    RunFor(0.5f);
    EXPECT_TRUE(HealthOf(target) == 0 && !bar.Panel->active());
    // This makes 1.5 s since it entered the trap, enough for its death and the delay of 1 s.
    RunFor(1);
    EXPECT_TRUE(HealthOf(target) == 100 && bar.Panel->active());
    EXPECT_TRUE(IsNear(target->position(), {}, 0.05f));
}

TEST_F(HealthTest, AFloatingBarKeepsItsSizeUpCloseAndFadesWhileAWallHidesItsCharacter) {
    const Ref<Camera> camera = NewObject("Camera", {}, {0, 2, 0})->Add<Camera>();
    camera->isMain = true;
    const Ref<Object> rival = NewObject("Rival", {}, {0, 0, 20});
    const Ref<Object> bar = NewObject("Bar", rival, kUp * 2.3f);
    bar->SetLocalScale(Vec3(0.01f));
    const Ref<ui::Frame> panel = ui::NewFrame("Panel", bar);
    bar->Add<FloatingBar>()->Panel = panel;
    // Between the two distances it shrinks as anything does; nearer and farther it keeps its size on the screen.
    for (const auto& [distance, scale] : {std::pair{12.0f, 0.01f}, {4.0f, 0.005f}, {1.0f, 0.00125f}, {36.0f, 0.02f}}) {
        // The limits follow from the numbers: 0.005 at 4 m is 4/8 of the authored 0.01, and 0.02
        // at 36 m is 36/18 of it, so the size is left alone between 8 and 18 m. Distance is taken
        // along the view: at 1 m the bar sits 0.3 above the camera, and the slanted distance would
        // miss the tolerance.
        rival->SetPosition({0, 0, distance});
        Step();
        EXPECT_NEAR(bar->localScale().x, scale, 1e-6f) << distance;
    }

    // A wall as tall as the rival's head, which the bar floats above.
    rival->SetPosition({0, 0, 20});
    // The line from the camera at height 2 to the bar at 2.3 passes the wall at 2.15, above its
    // top at 2.05. The bar must therefore fade because its character is hidden, not because it is
    // hidden itself.
    const Ref<Object> wall = NewBlock({0, 1, 10}, {4, 2.1f, 0.3f});
    RunFor(0.5f);
    EXPECT_EQ(panel->opacity, 0);
    DestroyNow(wall);
    RunFor(0.1f);
    EXPECT_GT(panel->opacity, 0.3f);
    EXPECT_LT(panel->opacity, 1) << "It fades in rather than blinks";
    RunFor(0.5f);
    EXPECT_EQ(panel->opacity, 1);

    NewBlock({0, 1, 10}, {4, 2.1f, 0.3f});
    bar->SetActive(false);
    bar->SetActive(true);
    // No frame has run since it was switched on, so the opacity must be set at that very moment.
    EXPECT_EQ(panel->opacity, 0) << "Switched on behind a wall, it does not flash up first";
}

}  // namespace
}  // namespace zv::Kelvro
