// Paint, barrels, pickups and the last kill.

#include "combat/bullets/bullet_add_ons.h"
#include "combat/bullets/slowmo_bullet.h"
#include "combat/combat_test.h"
#include "combat/controls/auto_fire.h"
#include "combat/controls/player_controls_manager.h"
#include "combat/hud/gameplay_sound_manager.h"
#include "combat/pickups/health_kit.h"
#include "combat/pickups/pickable_manager.h"
#include "combat/pickups/weapon_pickable.h"
#include "content/templates/pickups.h"
#include "engine/animation/humanoid.h"
#include "engine/core/pools.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "kit/health/body_part_health.h"
#include "kit/weapons/projectile.h"

namespace zv {
namespace {

using namespace Kelvro;
using namespace Pickables;

/// Stands for a screen that stops play, such as the pause menu.
class StoppingScreen : public Behaviour<StoppingScreen> {};

// Offers two ways to land a ball: ShootOnceAt goes through the player's aim and gun, while
// DropBall takes one from the pool and needs no shooter.
class ShotsTest : public CombatTest {
protected:
    void Begin(ModeKind kind = ModeKind::Story) {
        Open(kind).Begin();
        RunFor(1.5f);
    }

    void ShootOnceAt(Vec3 point) {
        AimAt(point);
        const Ref<BaseGun> gun = MotorOf(player()).EquippedWeapon().Gun();
        // Without spread the ball goes to the point aimed at, so tests can rely on what it
        // strikes.
        gun->Error = 0;
        Input::SetButton("Fire", true);
        // Read before a frame has run with the button down, so this is the count before the shot.
        // A drop below it shows that the gun has fired even if HasJustFired is no longer set.
        const int loaded = gun->LoadedBulletsLeft();
        EXPECT_TRUE(RunUntil([&] { return gun->HasJustFired() || gun->LoadedBulletsLeft() < loaded; }, 2));
        Input::SetButton("Fire", false);
        Step();
    }

    /// A ball that drops onto the field there.
    void DropBall(Vec3 spot) {
        const Ref<Object> ball = Pools::Take("Bullet");
        // The ball faces straight down, so its up direction has to be something other than kUp: a
        // rotation cannot be built from two parallel vectors.
        ball->SetPose(spot + kUp * 3.0f, LookRotation(-kUp, kForward));
        ball->Get<Projectile>()->Load({.Position = spot});
        ball->SetActive(true);
        RunFor(1.3f);
    }
};

TEST_F(ShotsTest, EverySecondBallPaintsAndEveryBallOfADragonLevel) {
    Begin();
    for (int i = 0; i < 6; ++i) DropBall(Ahead(5, 2.0f * i));
    EXPECT_EQ(Use<Paint>().splatCount(), 3);

    level().posesAs = ModeKind::Cover;
    level().isDragonMode = true;
    // The count goes on from the first half: 3 splats from six balls, then one from each of these
    // four, makes 7.
    for (int i = 0; i < 4; ++i) DropBall(Ahead(12, 3.0f * i));
    EXPECT_EQ(Use<Paint>().splatCount(), 7);
}

// A rival knocked out at close range beside the player falls away along the shot, out of the view, and not sideways,
// away from the player's feet, where it would sweep across the camera.
TEST_F(ShotsTest, ARivalShotCloseBesideThePlayerFallsAwayFromTheCamera) {
    Begin();
    MotorOf(player()).EquippedWeapon().Gun()->Damage = 5000;
    const Object& eye = *level().gameplayCamera;
    for (const float aside : {1.3f, -1.3f}) {
        const Vec3 ahead = Normalized(Flat(eye.forward()));
        Object& rival = AddDummy(player().position() + ahead * 0.6f + Cross(kUp, ahead) * aside);
        // Kept from before the shot, because the fall is measured from here. After death the head
        // is looked up on fallenBody, not on the rival itself.
        const Vec3 spot = FindBone(rival, Bone::Head)->position();
        ShootOnceAt(spot);
        const Vec3 sight = Normalized(Flat(spot - eye.position()));
        RunFor(1);
        ASSERT_FALSE(MotorOf(rival).IsAlive) << aside;
        const Vec3 fall = Flat(FindBone(HealthOf(rival).fallenBody(), Bone::Head)->position() - spot);
        // A cosine above 0.9 allows the fall to stray about 26 degrees from the line of sight.
        // Falling sideways would give a value near 0.
        EXPECT_GT(Dot(Normalized(fall), sight), 0.9f) << aside << " m aside: fell " << fall.x << ", " << fall.z;
        Destroy(rival);
        RunFor(0.2f);
    }
}

TEST_F(ShotsTest, AShotBarrelKnocksOutEveryRivalInReachAndSparesThePlayer) {
    Begin();
    const Ref<Object> barrel = Instantiate(content::BuildBarrel(), Ahead(5), Quat());
    // Measured from the barrel, these stand about 3.6, 4 and 2.8 m away and the one below 4.7 m,
    // so the reach has to end between 4 and 4.7 m.
    const Ref<Object> near[] = {AddDummy(Ahead(8, -2)), AddDummy(Ahead(5, 4)), AddDummy(Ahead(7, 2))};
    const Object& far = AddDummy(Ahead(5, -4.7f));
    ShootOnceAt(barrel->position() + kUp * 0.6f);
    RunFor(0.5f);

    EXPECT_FALSE(barrel);
    for (const Ref<Object>& rival : near) EXPECT_TRUE(HealthOf(*rival).isKilledByPlayer && !MotorOf(*rival).IsAlive);
    EXPECT_EQ(HealthOf(far).Fraction(), 1);
    EXPECT_EQ(HealthOf(player()).Fraction(), 1);
}

/// Degrees between where the barrel's sign faces and the ground under the player.
float SignOffPlayer(const Object& barrel, const Object& player) {
    const Object& sign = *barrel.FindDescendant("Sign");
    return Angle(sign.forward(), Flat(player.position() - sign.position()));
}

class BarrelSigns : public ShotsTest, public testing::WithParamInterface<ModeKind> {};

TEST_P(BarrelSigns, TurnToThePlayerExceptInCoverLevels) {
    Begin(GetParam());
    const bool turns = GetParam() != ModeKind::Cover;
    const Ref<Object> barrel = Instantiate(content::BuildBarrel(), Ahead(6, 3), Quat());
    const Object& drum = *barrel->FindDescendant("Barrel");
    const Mat4 standing = drum.matrix();
    // It looks for the player at once, but turns only when it next looks up, five seconds on.
    RunFor(4.8f);
    // At 4.8 seconds the sign still faces away from the player. The next check comes at 5.2, just
    // past its second look.
    EXPECT_GT(SignOffPlayer(*barrel, player()), 90);
    RunFor(0.4f);
    EXPECT_EQ(SignOffPlayer(*barrel, player()) < 1, turns);
    EXPECT_NEAR(barrel->FindDescendant("Sign")->forward().y, 0, 1e-4f) << "it stays upright";

    // Once the first turn is over, a player who moves is followed within 2.1 seconds, without
    // another wait of five.
    player().SetPosition(Ahead(10, 10));
    RunFor(2.1f);
    EXPECT_EQ(SignOffPlayer(*barrel, player()) < 1, turns);
    EXPECT_EQ(drum.matrix(), standing) << "the drum keeps still, and its shadow with the scenery's";
}

INSTANTIATE_TEST_SUITE_P(Modes, BarrelSigns,
                         testing::Values(ModeKind::Story, ModeKind::Maze, ModeKind::RoofTop, ModeKind::Cover));

TEST_F(ShotsTest, AHealthKitHealsOnceAndOnlyThePlayer) {
    Begin();
    const Ref<Object> kit = Instantiate(content::BuildHealthKit(), Ahead(8), Quat());
    kit->Get<HealthKit>()->percentage = 10;
    // The rival stands right on the kit, which has to survive it. It is then switched off so that
    // it is out of the way when the player comes to the same spot.
    Object& rival = AddDummy(Ahead(8));
    RunFor(0.5f);
    ASSERT_TRUE(kit);
    rival.SetActive(false);

    // Half the health is taken and the kit gives back 10 percent of the maximum, not of what is
    // left: 0.5 + 0.1 = 0.6.
    HealthOf(player()).Deal(HealthOf(player()).MaxHealth / 2);
    player().SetPosition(Ahead(8));
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(HealthOf(player()).Fraction(), 0.6f);
    EXPECT_FALSE(kit);
}

TEST_F(ShotsTest, EverySecondOfferDropsAndOneWeaponLiesAboutAtATime) {
    Begin();
    PickableManager& pickups = *level().pickableManager;
    // The first, third and fifth offers drop, so five offers make three kits. They appear 3
    // seconds after the offer: none at 2.9, all at 3.1.
    for (int offer = 0; offer < 5; ++offer) pickups.generatePickable(Ahead(9), false, true, 5);
    RunFor(2.9f);
    EXPECT_EQ(FindAll<HealthKit>().size(), 0u);
    RunFor(0.2f);
    EXPECT_EQ(FindAll<HealthKit>().size(), 3u);

    // Every second offer would give two weapons out of four, but while one lies on the field no
    // other is added, so one is found.
    for (int offer = 0; offer < 4; ++offer) {
        pickups.generatePickable(Ahead(9), true, false, 0);
        RunFor(3.1f);
    }
    ASSERT_EQ(FindAll<WeaponPickable>().size(), 1u);
    EXPECT_NE(Find<WeaponPickable>()->currentWeaponIndex, 0);
}

// With a choice of variants the pickup does not settle on index 0, as the test above checks. One
// variant or none leaves no other index to find, so the search has to give up and keep 0.
TEST_F(ShotsTest, AWeaponPickupWithOneVariantOrNoneDoesNotHang) {
    for (const std::size_t variants : {1, 0}) {
        const Ref<Object> pickup = content::BuildWeaponPickup();
        // Cut down before Place puts the pickup into the level, so it picks its weapon from the
        // short list.
        pickup->Get<WeaponPickable>()->weapons.resize(variants);
        EXPECT_EQ(Place(pickup)->Get<WeaponPickable>()->currentWeaponIndex, 0);
    }
}

// What a ray strikes on a rival standing 6 m ahead, at a height and that far aside of its middle: the figure is as
// wide as its capsule, and only the top of the head, above the capsule, is a head shot.
TEST_F(ShotsTest, AShotStrikesARivalWithinItsCapsuleAndAHeadShotOnlyAboveIt) {
    Begin();
    Object& rival = AddDummy(Ahead(6.5f));
    BaseGun& gun = *MotorOf(player()).EquippedWeapon().Gun();
    const struct {
        float height, aside;
        const char* struck;
    } cases[] = {{1.1f, 0, "body"}, {1.1f, 0.33f, "nothing"}, {0.5f, 0.33f, "nothing"}, {1.9f, 0, "head"}};
    for (const auto& [height, aside, struck] : cases) {
        const Vec3 target = rival.position() + Vec3(aside, height, 0);
        // The ray starts 6 m back at the same height and offset as the target, so it runs level
        // and the case's two numbers hold all along it.
        gun.SetupRaycastThisFrame(target - Vec3(0, 0, 6), target);
        const Ref<Object> hit = gun.FindCurrentAimedTarget();
        const Ref<BodyPartHealth> part = hit ? hit->Get<BodyPartHealth>() : nullptr;
        const char* found = !hit || !hit->IsWithin(rival) ? "nothing" : part && part->isHead ? "head" : "body";
        EXPECT_STREQ(found, struck) << height << " m up, " << aside << " m aside";
        Step();
    }
}

TEST_F(ShotsTest, OnlyAShotAtADistantRivalBecomesTheSlowBullet) {
    Begin();
    SlowMotion& slowMotion = *SlowMotion::current;
    slowMotion.shouldDoSlowmoBullet = true;
    Object& rival = AddDummy(Ahead(5.5f));
    // Neither shot qualifies: the first meets no rival, and the second meets one that is only 5.5
    // m away and is hurt in the usual way.
    ShootOnceAt(Ahead(20, 8));
    ShootOnceAt(rival.position() + kUp);
    RunFor(0.5f);
    EXPECT_FALSE(slowMotion.isSlowmoBeingPlayed);
    EXPECT_LT(HealthOf(rival).Fraction(), 1);

    // Ten metres from the muzzle to the front of its chest.
    rival.SetPosition(player().position() + Vec3(0, 0, 11.1f));
    const Object& bystander = AddDummy(Ahead(25, 9));
    AimAt(rival.position() + kUp);
    // Fired by automatic fire and not by ShootOnceAt, so the setting is on when the slow motion
    // starts. It reads as off during the flight and is back on once the HUD has gone.
    hud().autoFireController->onAutoFire();
    EXPECT_TRUE(RunUntil([] { return !!Find<Vantor::Slowmo::SlowmoBulletFollower>(); }, 1));
    const Vantor::Slowmo::SlowmoBulletFollower& ball = *Find<Vantor::Slowmo::SlowmoBulletFollower>();
    // To the point on the rival's figure that the shot struck, a metre up its front, not to its feet.
    EXPECT_NEAR(ball.targetPos.y - rival.position().y, 1, 0.1f);
    EXPECT_NEAR(Distance(Flat(ball.targetPos), Flat(rival.position())), 0.3f, 0.05f);
    Step();
    EXPECT_NEAR(Time::scale(), 0.05f, 0.01f);
    EXPECT_FALSE(hud().hudPanel->activeSelf());
    EXPECT_FALSE(ShootingConstants::isAutoFire());
    // As a pause would on its way out.
    hud().hudPanel->SetActive(true);
    // The joystick and the pad are hidden themselves, not just through the panel, so showing the
    // panel again does not bring them back.
    EXPECT_FALSE(hud().playerControlsManager->joyStick->activeSelf() ||
                 hud().playerControlsManager->touchPad->activeSelf());
    hud().hudPanel->SetActive(false);

    // Ten metres at ten a second of game time, while time speeds up from 0.05 by 0.5 a second.
    ASSERT_NEAR(Distance(ball.object().position(), ball.targetPos), 10, 0.3f);
    // The gain of 0.5 is per second of game time, so in real time t the scale grows as 0.05 *
    // exp(0.5 * t) and the game time passed is 0.1 * (exp(0.5 * t) - 1). The ball needs one game
    // second for its ten metres, which comes at t = 2 * ln(11), about 4.8 seconds.
    int frames = 0;
    EXPECT_TRUE(RunUntil([&] { return ++frames, ball.bloodEffect->activeSelf(); }, 8));
    EXPECT_NEAR(frames * frameSeconds, 4.8f, 0.25f);
    Step();
    const Ref<Object> splash = FindNamed("Paint splash");
    ASSERT_TRUE(splash);
    EXPECT_LT(Distance(splash->position(), ball.targetPos), 0.01f);

    // The bystander was never shot: the end of the slow bullet brings down the other rival too.
    EXPECT_TRUE(RunUntil([&] { return !MotorOf(rival).IsAlive && !MotorOf(bystander).IsAlive; }, 1));
    RunFor(0.2f);
    EXPECT_EQ(Time::scale(), 1);
    RunFor(2.2f);
    Destroy(hud().object());
    Step();
    EXPECT_TRUE(ShootingConstants::isAutoFire()) << "the player's choice outlasts the level";
}

TEST_F(ShotsTest, InACoverLevelTheSlowMotionKeepsTheControlsAwayThroughAPause) {
    Begin(ModeKind::Cover);
    SlowMotion::current->shouldDoSlowmoBullet = true;
    ShootOnceAt(AddDummy(Ahead(15)).position() + kUp);
    ASSERT_TRUE(SlowMotion::IsPlaying());
    hud().hudPanel->SetActive(true);
    for (const Object* control : level().hud.controls->children())
        EXPECT_FALSE(control->activeSelf()) << control->name();
}

TEST_F(ShotsTest, TheFirstKillsSoundInOrderAndLaterOnesByKind) {
    Begin();
    Vantor::GameplaySoundManager& sounds = *level().gameplaySoundManager;
    const auto heard = [&](bool isHeadShot) {
        // Silencing every effect first frees the sources, so the sound played next is found on the
        // front one.
        SoundManager::stopalleffect();
        sounds.playEnemyKillSound(isHeadShot);
        return SoundManager::instance->effects.front()->clip;
    };
    // The opening kills go through enemyKills in order, even for head shots. The list has to be
    // used up here before the kind of kill decides between the two other sets.
    for (const Sound& expected : sounds.enemyKills) EXPECT_EQ(heard(true), expected);
    EXPECT_THAT(sounds.headshoots, testing::Contains(heard(true)));
    EXPECT_THAT(sounds.enemyKillsRepeatingSound, testing::Contains(heard(false)));
}

TEST_F(ShotsTest, LeavingTheLevelInMidFlightRestoresTime) {
    Begin();
    SlowMotion::current->shouldDoSlowmoBullet = true;
    ShootOnceAt(AddDummy(Ahead(15)).position() + kUp);
    ASSERT_LT(Time::scale(), 1);
    // The ball is still in flight, so its normal end never comes and the removal itself has to
    // restore the time scale.
    Destroy(Vantor::Slowmo::SlowmoBulletFollowerManager::instance->slowmoBulletHolder);
    Step();
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(ShotsTest, AScreenThatStopsPlayInTheSlowMotionNeitherEndsItNorIsEndedByIt) {
    Begin();
    SlowMotion::current->shouldDoSlowmoBullet = true;
    const Object& rival = AddDummy(Ahead(15));
    ShootOnceAt(rival.position() + kUp);
    RunFor(0.5f);
    const float slowed = Time::scale();
    ASSERT_GT(slowed, 0);
    ASSERT_LT(slowed, 1);

    const Ref<StoppingScreen> pause = NewObject("pause")->Add<StoppingScreen>();
    Time::Stop(*pause);
    RunFor(1);
    EXPECT_EQ(Time::scale(), 0);
    Time::Resume(*pause);
    // The match is exact: a stopped second adds nothing to the slow motion's own speeding up.
    EXPECT_EQ(Time::scale(), slowed) << "The slow motion goes on where it was";

    EXPECT_TRUE(RunUntil([&] { return !MotorOf(rival).IsAlive; }, 6));
    // This stop begins after the kill, so the slow motion runs out beneath it. The scale stays 0
    // until the screen resumes, and then goes to 1 and not back to the slowed value.
    Time::Stop(*pause);
    RunFor(2.5f);
    EXPECT_EQ(Time::scale(), 0) << "Its end does not unpause the screen";
    Time::Resume(*pause);
    EXPECT_EQ(Time::scale(), 1);
}

}  // namespace
}  // namespace zv
