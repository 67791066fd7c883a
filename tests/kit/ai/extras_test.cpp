/*
 * Plays out short simulated fights in a prepared arena and checks what the optional AI parts make
 * the fighters do. A test places actors, attaches parts or sends them messages, lets simulated
 * time pass with RunFor, Step or RunUntil, and then reads the result from positions, health, actor
 * counts or message tallies. Tallies are made before the event they are to count. The auto-fire
 * setting is static and so outlives any single fighter, which the lane runner tests rely on.
 */
#include "foundation/settings/shooting_constants.h"
#include "kit/actors/zones.h"
#include "kit/ai/ai_test.h"
#include "kit/ai/extras/action_kinds.h"
#include "kit/ai/extras/ai_calls.h"
#include "kit/ai/extras/ai_formation.h"
#include "kit/ai/extras/ai_tools.h"
#include "kit/ai/extras/ai_traits.h"
#include "kit/ai/extras/civilian_brain.h"
#include "kit/ai/extras/spawners.h"
#include "kit/ai/extras/transition_move_path.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_flee.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/motor/tool.h"
#include "kit/weapons/character_inventory.h"

namespace zv::Kelvro {
namespace {

class AIExtras : public AITest {
protected:
    // One bake on the bare arena is enough here, since no test in this suite adds walls or blocks
    // afterwards.
    AIExtras() { arena.BakeNavigation(); }

    // Puts the tool beside the fighter's right-hand weapon and enters it in the inventory as
    // another weapon's RightItem. The fighter must therefore already have both a right-hand item
    // and a CharacterInventory.
    template <class Kind>
    static Ref<Kind> Give(Fighter fighter) {
        const Ref<Object> item = NewObject("Tool", fighter->Weapon.RightItem->parent());
        fighter->object().Get<CharacterInventory>()->Weapons.push_back({.RightItem = item});
        return item->Add<Kind>();
    }

    static Ref<SpawnPoint> NewSpawnPoint(Vec3 position, Ref<Object> parent = {}) {
        const Ref<SpawnPoint> point = NewObject("Point", parent, position)->Add<SpawnPoint>();
        point->Templates = {content::BuildRivalFighter({WEAPONMESH::RIFLE})};
        return point;
    }
};

TEST_F(AIExtras, ALoneFighterRadiosForBackupThatArrivesKnowingTheThreat) {
    const Fighter player = AddDummy({0, 0, 15});
    const Fighter rival = arena.AddRival({});
    Give<Radio>(rival);
    rival->object().Add<AIRadio>();
    const Ref<AIBackupCall> call = rival->object().Add<AIBackupCall>();
    // No cover is placed in this test, so the call must not be made to wait for it.
    call->OnlyCallInCover = false;
    call->MaxLevelCount = 2;
    call->Responders = NewSpawnPoint({0, 0, -25});
    ASSERT_TRUE(RunUntil([] { return Actors::Count() == 3; }, 10));
    // Index 2 is the newcomer, after the player and the rival. It appears 40 units from the
    // player, yet must already hold the player as its threat.
    EXPECT_EQ(Actors::Get(2)->Threat(), ActorOf(player));
    // The radio is a tool carried like a weapon, so a gun in hand again shows that the rival has
    // put it away.
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(rival->EquippedWeapon().Gun()); }, 5));
    // Long enough for another call, which would raise the count above three.
    RunFor(16);
    EXPECT_EQ(Actors::Count(), 3);
}

TEST_F(AIExtras, ABystanderWhoSeesAGunRingsThePoliceAndRuns) {
    AddZone<FleeZone>({0, 0, -15}, {4, 3, 4});
    AddDummy({0, 0, 12});
    const Fighter civilian = AddWith<CivilianBrain, AISight, AIMovement, AIAim, AIFlee, AIPhone, AICopCall>({});
    Give<Phone>(civilian);
    // Takes chance out of the test.
    civilian->object().Get<AICopCall>()->CallChance = 1;
    const Ref<Tally> calls = Count(civilian, Msg::OnCopCall);
    EXPECT_TRUE(RunUntil([&] { return calls->count > 0; }, 15));
    // The handle tests false once the civilian is gone, which is how the end of its flight towards
    // the zone is seen.
    EXPECT_TRUE(RunUntil([&] { return !civilian; }, 12));
}

TEST_F(AIExtras, ATorchComesOnInTheDarkAndGoesOffOutsideIt) {
    AddZone<DarkZone>({}, {6, 4, 6});
    const Fighter guard = arena.AddRival({10, 0, 0});
    const Ref<Flashlight> torch = guard->Weapon.RightItem->Add<Flashlight>();
    torch->Beam = NewObject("Beam", torch->object());
    // Starts dark so that the first pass proves the AI lit the torch.
    torch->TurnOff();
    guard->object().Add<AIFlashlight>();
    BrainOf(guard)->SetIdleAlertedState();
    // The dark pass has to come first: it leaves the torch lit, so the second pass shows it being
    // put out.
    for (const bool dark : {true, false}) {
        guard->object().SetPosition({dark ? 0 : 10, 0, 0});
        RunFor(1.5f);
        EXPECT_EQ(torch->IsTurnedOn(), dark);
    }
}

TEST_F(AIExtras, TraitsEndAFight) {
    struct Case {
        std::function<void(Object& rival, Object& player)> arrange;
        const Message<>& outcome;
    };
    // Each row is arranged to be met soon: health under 500, a player 15 units off against a limit
    // of 10, or a player who vanishes.
    const Case cases[] = {
        {[](Object& rival, Object&) { rival.Add<AIFear>()->MinFightHealth = 500; }, Msg::ToBecomeScared},
        {[](Object& rival, Object&) { rival.Add<AILeave>()->Distance = 10; }, Msg::ToForget},
        {[](Object& rival, Object& player) {
             // One second until the player is destroyed and one more to forget it make about two,
             // inside the 2.5 second limit below.
             rival.Add<AIForget>()->Duration = 1;
             Destroy(player, 1);
         },
         Msg::ToForget}};
    for (const Case& c : cases) {
        const Fighter player = AddDummy({0, 0, 15});
        const Fighter rival = arena.AddRival({});
        const Ref<Tally> outcomes = Count(rival, c.outcome);
        c.arrange(rival->object(), player->object());
        EXPECT_TRUE(RunUntil([&] { return outcomes->count > 0; }, 2.5f)) << &c - cases;
        DestroyNow(rival->object());
        // The forgetting row has already destroyed its player. The others must be cleared away
        // here, or they would be found by the next row's rival.
        if (player) DestroyNow(player->object());
    }
}

TEST_F(AIExtras, AMedicWalksUpToAHurtFriendHealsItAndCoolsDown) {
    const Ref<CharacterHealth> patient = arena.AddPuppet({8, 0, 0})->object().Get<CharacterHealth>();
    patient->Health = 10;
    const Fighter medic = AddWith<FighterBrain, AIMovement, AIActions, HealAction, MassArmorBuffAction>({});
    const Ref<HealAction> heal = medic->object().Get<HealAction>();
    Step(3);
    heal->Auto = true;
    // The patient stands at x = 8, so the medic has to walk to about x = 6 before it can heal,
    // hence the 5.5 checked below.
    heal->Range = 2;
    RunFor(8);
    EXPECT_EQ(patient->Health, 60);
    EXPECT_GT(At(medic).x, 5.5f);
    EXPECT_FALSE(medic->IsInProcess());

    const Ref<AIActions> actions = medic->object().Get<AIActions>();
    // Refused because the healing is still cooling down, while the other action runs at once.
    EXPECT_FALSE(actions->Execute(*heal));
    EXPECT_TRUE(actions->Execute(*medic->object().Get<MassArmorBuffAction>(), ActionTarget::Of(ActorOf(medic))));
    RunFor(1);
    // The buff is aimed at the medic itself but measured on the patient nearby, and it must have
    // worn off eight seconds after the order.
    EXPECT_EQ(patient->DamageMultiplier, 0.5f);
    RunFor(7);
    EXPECT_EQ(patient->DamageMultiplier, 1);
}

TEST_F(AIExtras, FollowersFormUpOnTheirLeaderAndTrailAQuarry) {
    const Fighter leader = AddWith<AIMovement, AIAim, AIFormation>({});
    const std::vector<Fighter> squad{arena.AddRival({-3, 0, -3}), arena.AddRival({3, 0, -3})};
    for (const Fighter& member : squad) member->object().Add<AIFormation>()->Leader = ActorOf(leader);
    const Fighter shadow = AddWith<AIMovement, AIAim, AIFollow>({-15, 0, 0});
    // The quarry is a bare position with a distance of 5, so the shadow should stop some way short
    // of z = 20.
    shadow->object().Send(Msg::ToKeepCloseTo, {{-15, 0, 20}, 5});
    shadow->object().Send(Msg::ToStartFollowing);
    leader->object().Send(Msg::ToWalkTo, {0, 0, 10});
    RunFor(14);
    // The first member starts at x = -3 but ends at x = 2, so places are not given out by which
    // side is nearer.
    EXPECT_TRUE(IsNear(At(squad[0]), {2, 0, 10}, 1.6f));
    EXPECT_TRUE(IsNear(At(squad[1]), {-2, 0, 10}, 1.6f));
    EXPECT_NEAR(At(shadow).z, 16.5f, 1.6f);
}

TEST_F(AIExtras, AWaveComesWhenItsSideHasBeenWipedOut) {
    const Ref<Object> picker = NewObject("Waves");
    picker->Add<SpawnPicker>();
    picker->Add<TriggerCountWave>();
    // Only the parent links tie the points to the group and the group to the picker.
    const Ref<Object> group = NewObject("Group", picker);
    group->Add<SpawnGroup>();
    for (const float x : {-5, 5}) NewSpawnPoint({x, 0, 0}, group);
    RunFor(1.9f);
    EXPECT_EQ(Actors::Count(), 0);
    RunFor(5);
    EXPECT_EQ(Actors::Count(), 2);
}

TEST_F(AIExtras, ALaneRunnerChangesLaneNoFartherThanTheLastAndEndsItsRun) {
    const Ref<Object> model = FightArena::BuildPuppet();
    model->Add<AIMovement>();
    const Ref<TransitionMovePath> run = model->Add<TransitionMovePath>();
    for (const float z : {4, 10, 16}) {
        run->leftTrack.push_back(NewObject("Left", {}, {-5, 2, z}));
        run->middleTrack.push_back(NewObject("Middle", {}, {0, 2, z}));
        run->rightTrack.push_back(NewObject("Right", {}, {5, 2, z}));
    }
    ShootingConstants::setAutoFire(true);
    // The tracks are filled before the model is woken, and waking it switches auto-fire off.
    const Fighter runner = FightArena::Wake(model, {});
    EXPECT_FALSE(ShootingConstants::isAutoFire());
    ASSERT_TRUE(RunUntil([&] { return At(runner).z > 6; }));
    run->ChangeTrack(1);
    // Already in the right-hand lane, so this second change must leave x at 5. The position is
    // read with no time passed, so a change takes effect at once.
    run->ChangeTrack(1);
    EXPECT_NEAR(At(runner).x, 5, 0.1f);
    EXPECT_TRUE(RunUntil([&] { return !run->startMovement(); }, 8));
    EXPECT_TRUE(IsNear(At(runner), {5, 0, 16}, 0.1f));
}

TEST_F(AIExtras, ALaneRunnerHoldsAutoFireOffOnlyWhileItIsAbout) {
    struct Case {
        bool before;
        bool switchedOnMeanwhile;
        bool after;
    };
    // The runner gives back the setting it found, but the last row shows that a switch to on
    // during the run is kept and not overwritten with the old value.
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}}) {
        const Ref<Object> model = FightArena::BuildPuppet();
        model->Add<AIMovement>();
        const Ref<TransitionMovePath> run = model->Add<TransitionMovePath>();
        // Matches the spacing of the lanes laid out below.
        run->laneWidth = 2.4f;
        for (const float x : {-2.4f, 0.0f, 2.4f}) {
            LaneRunner::Track& lane = x < 0 ? run->leftTrack : x > 0 ? run->rightTrack : run->middleTrack;
            for (const float z : {2, 30}) lane.push_back(NewObject("Point", {}, {x, 0, z}));
        }
        ShootingConstants::setAutoFire(c.before);
        const Fighter runner = FightArena::Wake(model, {});
        RunFor(0.5f);
        EXPECT_FALSE(ShootingConstants::isAutoFire());
        run->ChangeTrack(-1);
        EXPECT_NEAR(At(runner).x, -2.4f, 0.05f);
        if (c.switchedOnMeanwhile) ShootingConstants::setAutoFire(true);
        Destroy(model);
        // Lets the destruction run its course before the setting is read.
        RunFor(0.1f);
        EXPECT_EQ(ShootingConstants::isAutoFire(), c.after) << c.before << c.switchedOnMeanwhile;
    }
}

}  // namespace
}  // namespace zv::Kelvro
