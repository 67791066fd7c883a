/*
 * Checks how the motor handles what it holds: aiming and firing, changing and reloading weapons,
 * grenades, melee, tools, and how hits disturb it. Tests give input through the motor, advance
 * frames until a state or a limit is reached, and then read events, bullets or the positions of
 * bones. Input such as aiming, blocking or using a tool lasts only while it is repeated, so it is
 * held every frame; a reload, a throw or a swing is asked for once. Two tests give an enemy a
 * component that writes down the cover orders it receives.
 */
#include "engine/render/camera.h"
#include "foundation/settings/game_constants.h"
#include "kit/grenades/grenade.h"
#include "kit/motor/character_effects.h"
#include "kit/motor/melee.h"
#include "kit/motor/tool.h"
#include "motor_fixture.h"

namespace zv::Kelvro {
namespace {

using ::testing::ElementsAre;

class WeaponUse : public MotorTest {
protected:
    static constexpr Vec3 kAhead{0, 1.4f, 20};

    bool IsEquipped() const { return motor->WeaponEquipState() == WeaponEquipState::equipped; }
    // Gives the position of whichever bone is named; the flinch test uses it for the head.
    Vec3 Fist(Bone bone) const { return motor->animator().bone(bone)->position(); }
};

TEST_F(WeaponUse, TheBarrelMeetsTheTargetWithBothHandsOnTheGun) {
    for (const WEAPONMESH kind : {WEAPONMESH::RIFLE, WEAPONMESH::PISTOL}) {
        // Level and ahead, high up to the right, and at floor height to the left, so the arms must
        // follow in yaw as well as pitch.
        for (const Vec3 target : {kAhead, Vec3(3, 9, 8), Vec3(-3, 0, 3)}) {
            SCOPED_TRACE(fmt::format("{} at height {}", ToText(kind), target.y));
            StartOver();
            Spawn({kind});
            Hold(1.5f, [&] { AimAt(target); });
            EXPECT_LT(Angle(motor->GunDirection(), target - motor->GunOrigin()), 1.5f);
            // The left index finger has to be within 4 cm of the place the gun marks for that
            // hand.
            EXPECT_TRUE(IsNear(Fist(Bone::LeftHandIndex1), gun().LeftHandDefault->position(), 0.04f));
        }
    }
}

TEST_F(WeaponUse, AShotAtTheFaceIsAHeadShotAndOneAtTheChestIsNot) {
    for (const auto& [height, isHead] : {std::pair{1.7f, true}, {1.3f, false}}) {
        StartOver();
        Spawn({WEAPONMESH::BARRETT});
        Object& victim = arena.AddPuppet({0, 0, 8}, 180)->object();
        victim.Get<Actor>()->Side = 2;
        const CharacterHealth& hurt = *victim.Get<CharacterHealth>();
        // Stops at the first loss of health, so the head flag read below belongs to that one hit.
        ASSERT_TRUE(HoldUntil([&, height = height] { FireAt({0, height, 8}); }, [&] { return hurt.Health < 100; }));
        EXPECT_EQ(hurt.killedByHeadShoot, isHead);
    }
}

TEST_F(WeaponUse, TheArmsGoNoFurtherRoundThanTheirLimit) {
    Spawn();
    Hold(1.5f, [&] {
        AimAt(kAhead);
        // Comes after AimAt in the same frame, so it moves the aim target 90 degrees to the right
        // while the body is still told to face ahead. The gun must stop at the largest angle the
        // settings allow.
        motor->SetAimTarget({20, 1.4f, 0});
    });
    EXPECT_NEAR(Yaw(motor->GunDirection()), motor->AimSettings.MaxAimAngle, 3);
}

TEST_F(WeaponUse, FiresAtOnceButOnlyWithItsArmsAimed) {
    // One case where firing is expected and three where it is not: arm control switched off, the
    // overview camera turned to the sky, and a block right in front. Each preparation runs after
    // the spawn, as it changes the fighter or arena of its own round.
    const std::vector<std::pair<bool, Orders>> cases{
        {true, [] {}},
        {false, [&] { motor->IK.Enabled = false; }},
        {false, [&] { arena.overview->object().SetRotation(Euler(-90, 0, 0)); }},
        {false,
         [&] {
             arena.AddBlock({0, 0, 1}, {3, 3, 0.2f});
         }},
    };
    for (const auto& [fires, prepare] : cases) {
        StartOver();
        Spawn();
        prepare();
        const auto shots = Count(gun().Fired);
        // 0.07 s is about four frames, which is what firing at once means here. Where no shot is
        // expected a full second is given, so a late one would still be caught.
        Hold(fires ? 0.07f : 1, [&] { FireAt(kAhead); });
        EXPECT_EQ(*shots > 0, fires) << &prepare - &cases[0].second;
    }
}

// The controller blends its holds by the one-hot weights and picks clips by the two types.
TEST_F(WeaponUse, TheAnimatorIsToldHowEachWeaponIsHeld) {
    // Expected values for one weapon; body is the index of the single weight that must be 1.
    struct Case {
        WEAPONMESH kind;
        int gunType, meleeType, body;
    };
    for (const Case& c :
         {Case{WEAPONMESH::PISTOL, 1, 0, 1}, Case{WEAPONMESH::RIFLE, 2, 0, 2}, Case{WEAPONMESH::BENELLI, 2, 0, 2},
          Case{WEAPONMESH::BARRETT, 2, 0, 2}, Case{WEAPONMESH::PAN, 0, 4, 5}}) {
        SCOPED_TRACE(ToText(c.kind));
        StartOver();
        Spawn({c.kind});
        RunFor(1);
        const Animator& animator = motor->animator();
        EXPECT_EQ(animator.GetInt("GunType"), c.gunType);
        EXPECT_EQ(animator.GetInt("MeleeType"), c.meleeType);
        // All six weights are checked, so one left over from another hold fails too.
        for (int value = 0; value < 6; ++value) {
            EXPECT_NEAR(animator.GetFloat(fmt::format("BodyValue{}", value)), value == c.body ? 1 : 0, 0.01f) << value;
        }
    }
}

TEST_F(WeaponUse, AWeaponPutAwayStaysAwayAndComesBackWhenAskedFor) {
    Spawn({WEAPONMESH::RIFLE, WEAPONMESH::PISTOL});
    const Ref<Object> rifle = motor->Weapon.RightItem;
    const auto changes = Count(motor->WeaponChanged);
    motor->IsEquipped = false;
    // Long enough for the rifle to be gone and to show that nothing brings it back. Putting it
    // away does not count as a change of weapon.
    RunFor(5);
    EXPECT_EQ(*changes, 0);
    EXPECT_FALSE(rifle->active() || motor->IsChangingWeapon());

    motor->IsEquipped = true;
    ASSERT_TRUE(RunUntil([&] { return IsEquipped(); }, 2));

    // Asked for again while it is on its way out.
    motor->Weapon = motor->Weapons[1];
    ASSERT_TRUE(RunUntil([&] { return motor->WeaponEquipState() == WeaponEquipState::unequipping; }, 1));
    // The order is reversed halfway out. The rifle must end up in hand and ready, and the pistol
    // must stay hidden.
    motor->Weapon = motor->Weapons[0];
    RunFor(3);
    EXPECT_TRUE(motor->IsGunReady() && rifle->active());
    EXPECT_FALSE(motor->Weapons[1].RightItem->active());
}

TEST_F(WeaponUse, ShellsAreLoadedOneToAnAnimationAndFiringInterrupts) {
    Spawn({WEAPONMESH::BENELLI});
    gun().LoadedBullets = 0;
    std::vector<float> times;
    // Writes down the time of each shell, so the gaps can be measured and not just the number.
    motor->BulletLoaded.Add(motor, [&] { times.push_back(Time::now()); });
    motor->InputReload();
    ASSERT_TRUE(RunUntil([&] { return times.size() == 3; }, 5));
    // A gap above 0.25 s shows that the shells come one by one and not several in the same frame.
    EXPECT_GT(times[1] - times[0], 0.25f);
    EXPECT_GT(times[2] - times[1], 0.25f);

    const auto shots = Count(gun().Fired);
    // Three shells are in by now, so the gun can fire, and it must do so within half a second
    // although the reload is unfinished.
    EXPECT_TRUE(HoldUntil([&] { FireAt(kAhead); }, [&] { return *shots > 0; }, 0.5f));
    EXPECT_FALSE(motor->IsLoadingBullet());
}

TEST_F(WeaponUse, AReloadAskedForAroundAPumpFollowsIt) {
    for (const bool duringPump : {false, true}) {
        StartOver();
        Spawn({WEAPONMESH::BENELLI});
        gun().LoadedBullets = 3;
        // With a delay of 0.1 s the reload is asked for before the pump begins, with 0 while it is
        // going on. In both cases the reload has to wait and then run until the gun is full.
        motor->InputPump(duringPump ? 0 : 0.1f);
        motor->InputReload();
        EXPECT_FALSE(motor->IsLoadingBullet());
        EXPECT_TRUE(RunUntil([&] { return gun().IsFullyLoaded(); }, 8)) << duringPump;
    }
}

TEST_F(WeaponUse, ThePlayerCannotBeHitWhileChangingMagazines) {
    motor = arena.AddPlayer({});
    Step();
    gun().LoadedBullets = 1;
    // Set by hand so that the reload has something to take away and give back.
    motor->canPlayerGetHit = motor->isPlayerFiring = true;
    motor->InputReload();
    // The magazine change must still protect the player at 1.2 s and have ended by 1.4 s.
    RunFor(1.2f);
    EXPECT_FALSE(motor->canPlayerGetHit);
    RunFor(0.2f);
    EXPECT_TRUE(motor->canPlayerGetHit);
}

// Keeps the orders in the sequence they arrive: "out" for being sent to a point, "duck" for being
// told to take cover. The other two are ignored.
class OrderLog : public Behaviour<OrderLog>, public AICoverOrders {
public:
    std::vector<std::string> orders;

    void ToTakeLastToldCoverForWayPoint() override {}
    void ToTakeCoverSpecificallyTold() override { orders.emplace_back("duck"); }
    void ToLeaveCoverSpecifically() override {}
    void ToMoveToSpecificpoint(Vec3) override { orders.emplace_back("out"); }
};

TEST_F(WeaponUse, ACoverEnemyStepsOutFiresForItsWindowAndDucks) {
    const Ref<Object> enemy = FightArena::BuildPuppet();
    const Ref<OrderLog> log = enemy->Add<OrderLog>();
    motor = FightArena::Wake(enemy, {});
    // Without this flag no orders are given, which the next test relies on.
    motor->hasEnemyTakenCover = true;
    motor->SetEnemyFireTime();
    for (int cycle = 0; cycle < 2; ++cycle) {
        // Each cycle is timed from the end of the one before: 2 s in cover, then the firing
        // window, whose length is read from the motor.
        const float start = Time::now();
        ASSERT_TRUE(RunUntil([&] { return motor->canEnemyFire; }, 3));
        EXPECT_NEAR(Time::now() - start, 2, 0.06f);
        ASSERT_TRUE(RunUntil([&] { return !motor->canEnemyFire; }, 3));
        EXPECT_NEAR(Time::now() - start, 2 + motor->timeForEnemyToFireContinuously, 0.08f);
    }
    EXPECT_THAT(log->orders, ElementsAre("out", "duck", "out", "duck"));
}

TEST_F(WeaponUse, ACoverEnemyStillOnItsWayIsSentNeitherOutNorBack) {
    const Ref<Object> enemy = FightArena::BuildPuppet();
    const Ref<OrderLog> log = enemy->Add<OrderLog>();
    motor = FightArena::Wake(enemy, {});
    motor->SetEnemyFireTime();
    motor->InputReload();
    // Well past the 2 s after which an enemy already in cover would have been sent out.
    RunFor(5);
    EXPECT_TRUE(log->orders.empty());
}

TEST_F(WeaponUse, AGrenadeIsThrownAtItsTargetOnceTheBodyHasTurned) {
    Spawn();
    // Lies to the left and behind, about 117 degrees from where the body faces, so it has to turn
    // before it can throw.
    const Vec3 target{-6, 0, -3};
    motor->InputThrowGrenade(target);
    ASSERT_TRUE(RunUntil([&] { return GrenadeList::Count() == 1; }, 2));
    EXPECT_NEAR(yaw(), Yaw(target), 10);
    const Ref<Grenade> grenade = GrenadeList::Get(0);
    // Waits until the grenade has come down to 0.2 m, so its landing place is compared and not a
    // point in flight.
    ASSERT_TRUE(RunUntil([&] { return grenade->object().position().y < 0.2f; }, 2));
    EXPECT_TRUE(IsNear(grenade->object().position(), target, 0.8f));
    EXPECT_TRUE(RunUntil([&] { return motor->IsGunReady() && motor->Weapon.RightItem->active(); }, 1));
}

TEST_F(WeaponUse, AHitKnocksTheGrenadeOutOfTheHand) {
    Spawn();
    motor->InputThrowGrenade({0, 0, 8});
    // Early enough that the grenade is still in the hand when the hit comes.
    RunFor(0.1f);
    Strike();
    RunFor(1);
    ASSERT_EQ(GrenadeList::Count(), 1);
    // Dropped within a metre of the fighter's feet, not thrown the 8 m it was meant to go.
    EXPECT_LT(Length(GrenadeList::Get(0)->object().position()), 1);
}

TEST_F(WeaponUse, EachSwingOfAComboStrikesOnceUnlessItIsBlocked) {
    Spawn({WEAPONMESH::PAN});
    const Ref<CharacterMotor> victim = arena.AddPuppet({0, 0, 1.1f}, 180, {WEAPONMESH::KNIFE});
    victim->object().Get<Actor>()->Side = 2;
    // The victim has to outlast all the blows.
    victim->object().Get<CharacterHealth>()->IsTakingDamage = false;
    const auto blows = Count(motor->SuccessfullyHit);

    // Swinging is asked for until the second swing of the combo begins. By then the first has
    // struck once; the second strikes while no more input is given.
    ASSERT_TRUE(HoldUntil([&] { motor->InputMelee(victim->object().position()); },
                          [&] { return motor->animator().stateName() == "FollowUp"; }));
    EXPECT_EQ(*blows, 1);
    RunFor(2);
    EXPECT_EQ(*blows, 2);

    // The block is up before the swing starts and is held through all of it, so the count must
    // stay at 2.
    Hold(0.2f, [&] { victim->InputBlock(); });
    motor->InputMelee(victim->object().position());
    Hold(1.5f, [&] { victim->InputBlock(); });
    EXPECT_EQ(*blows, 2);
}

TEST_F(WeaponUse, AContinuousToolIsUsedForAsLongAsItIsAskedFor) {
    Spawn({});
    // Hung under the right hand's holder and then set as the weapon, since the fighter was spawned
    // with none.
    const Ref<Object> torch = NewObject("Torch", motor->object().FindDescendant("RightHandHolder"));
    torch->Add<Flashlight>();
    motor->Weapon.RightItem = torch;
    ASSERT_TRUE(RunUntil([&] { return IsEquipped(); }, 2));

    const auto uses = Count(motor->UsedTool);
    Hold(3, [&] { motor->InputUseTool(); });
    EXPECT_TRUE(motor->IsAimingTool());
    // Three seconds of continuous use count as one.
    EXPECT_EQ(*uses, 1);
    Step(2);
    EXPECT_FALSE(motor->IsAimingTool());
}

TEST_F(WeaponUse, AHitSoonAfterAnotherOnlyMakesItFlinch) {
    Spawn();
    Strike(2);
    ASSERT_TRUE(RunUntil([&] { return motor->IsGettingHit(); }, 0.1f));
    ASSERT_TRUE(RunUntil([&] { return !motor->IsGettingHit(); }, 1));
    // Puts the second hit soon after the first has ended; that one must move the head without
    // starting the hit state again.
    RunFor(0.5f);

    const Vec3 rest = Fist(Bone::Head);
    Strike(2);
    Step();
    EXPECT_FALSE(motor->IsGettingHit());
    // The shot comes from ahead, so the head goes towards negative z by more than 0.15 m and is
    // back within 4 cm a quarter of a second later.
    EXPECT_LT(Fist(Bone::Head).z, rest.z - 0.15f) << "knocked back from the shot";
    RunFor(0.25f);
    EXPECT_TRUE(IsNear(Fist(Bone::Head), rest, 0.04f));
}

TEST_F(WeaponUse, EveryEffectOfAHitIsLeftOutWhileTheSoundIsOff) {
    Spawn();
    CharacterEffects& effects = *motor->object().Get<CharacterEffects>();
    const Ref<Object> mark = NewTemplate("Mark");
    mark->SetTag("Test/Mark");
    // All three effects share one tagged template, so a single count covers them.
    effects.Hurt = effects.Hit = effects.BigHit = mark;
    motor->object().Get<CharacterHealth>()->IsTakingDamage = false;
    const auto marks = [] { return FindAllTagged("Test/Mark").size(); };
    // Taken before any hit, so whatever already carries the tag is subtracted.
    const size_t none = marks();
    for (const bool isSoundOn : {false, true}) {
        SCOPED_TRACE(isSoundOn);
        GameConstants::setSound(isSoundOn);
        for (const float damage : {1.0f, 100.0f}) {
            motor->object().Send(Msg::OnTakenHit, Hit{.Position = motor->object().position(), .Damage = damage});
            Step(2);
        }
        // Hurt and a hit, then a big hit within the hurt's interval.
        EXPECT_EQ(marks() - none, isSoundOn ? 3u : 0u);
        // Keeps the two rounds a second apart, whereas the two hits within a round are two frames
        // apart.
        RunFor(1);
    }
}

}  // namespace
}  // namespace zv::Kelvro
