/*
 * Sets off grenades among bare fighters and compares thrown paths with their prediction. Blasts
 * are tested through the health and buffs they leave behind, and throws through the points
 * GrenadePath writes into a buffer held by the fixture. The last test joins the two sides, flying
 * a real grenade and expecting it where the calculated path ends.
 */
#include "kit/grenades/grenade.h"

#include "kit/actors/alert_sources.h"
#include "kit/grenades/buffs.h"
#include "kit/grenades/grenade_path.h"
#include "kit/health/body_part_health.h"
#include "kit/stand_ins.h"

namespace zv::Kelvro {
namespace {

class GrenadeTest : public EngineTest {
protected:
    GrenadeTest() { NewFloor(80); }

    template <class T = Grenade>
    void SetOff(Vec3 position = {}) {
        const Ref<T> grenade = NewObject("Grenade", {}, position)->Add<T>();
        // With no time on the fuse and no thrower, a single Step is enough for the grenade to go
        // off.
        grenade->Timer = 0;
        grenade->Activate({});
        Step();
    }

    // Shared by the calculations of a test. A call returns how many points it wrote, so the last
    // one is at that count minus one, and whatever lies beyond may be left from an earlier call.
    std::array<Vec3, 400> path{};
};

TEST_F(GrenadeTest, GoesOffAfterItsFuseAndHitsEachFighterOnceByDistance) {
    // Their cries start queries of their own in the middle of the blast's.
    const auto crier = [](Object& fighter) {
        fighter.Add<CharacterAlerts>();
        // The head is a second collider on the same fighter, so a blast that counted colliders
        // instead of fighters would hurt it twice.
        const Ref<Object> head = NewObject("Head", fighter, kUp);
        head->Add<SphereCollider>(0.1f);
        head->Add<BodyPartHealth>();
    };
    const Ref<Object> first = NewBareFighter({2.25f, 0, 0}, 0, crier), second = NewBareFighter({0, 0, -3}, 0, crier),
                      outside = NewBareFighter({-4.55f, 0, 0}, 0, crier);
    const Ref<Grenade> grenade = NewObject("Grenade")->Add<Grenade>();
    grenade->ExplosionPreview = NewTemplate("Ring");
    // The delay of 1 keeps the grenade out of the list at 0.9 seconds. The fuse of about 3
    // follows, so nothing has happened at 3.9 and the blast has come by 4.1.
    grenade->Activate(first->Get<Actor>(), 1);
    RunFor(0.9f);
    EXPECT_EQ(GrenadeList::Count(), 0);
    RunFor(3);
    EXPECT_TRUE(GrenadeList::Get(0) == grenade && FindNamed("Ring") && HealthOf(first) == 100);

    RunFor(0.2f);
    // Losses of 75 at 2.25 and 50 at 3 lie on a line that reaches zero at 4.5, so the fighter at
    // 4.55 is untouched. The thrower is not spared.
    EXPECT_NEAR(HealthOf(first), 25, 0.5f);
    EXPECT_NEAR(HealthOf(second), 50, 0.5f);
    EXPECT_EQ(HealthOf(outside), 100);
    EXPECT_FALSE(grenade || FindNamed("Ring") || GrenadeList::Count() > 0);
}

TEST_F(GrenadeTest, ReachesThePlayerBehindCoverButNobodyInSlowMotion) {
    const Ref<Object> player = NewBarePlayer({3, 0, 0});
    CharacterMotor& motor = *player->Get<CharacterMotor>();
    NewStandIn<NotingMode>(ModeKind::Cover).hero = player;
    SetOff();
    EXPECT_NEAR(HealthOf(player), 50, 0.5f);
    EXPECT_FALSE(motor.canPlayerGetHit);

    motor.canPlayerGetHit = true;
    // A grenade that is switched off without exploding must leave the flag alone, so the flag is
    // set again first.
    NewObject("Put away")->Add<Grenade>()->object().SetActive(false);
    EXPECT_TRUE(motor.canPlayerGetHit);

    NewStandIn<NotingSlowMotion>().isSlowmoBeingPlayed = true;
    SetOff();
    EXPECT_NEAR(HealthOf(player), 50, 0.5f);
}

TEST_F(GrenadeTest, SmokeAndToxinWearOffAndDoNotStack) {
    const Ref<Object> rival = NewBareFighter({1, 0, 0}, 0);
    const CharacterMotor& motor = *rival->Get<CharacterMotor>();
    SetOff<SmokeGrenade>();
    SetOff<ToxicGrenade>();
    SetOff<ToxicGrenade>();
    // Two toxic blasts leave 0.5, not 0.25.
    EXPECT_TRUE(HealthOf(rival) == 100 && motor.DamageMultiplier == 0.5f && VisionBuff::FactorOn(*rival) == 0.1f);
    RunFor(6.1f);
    EXPECT_TRUE(motor.DamageMultiplier == 1 && VisionBuff::FactorOn(*rival) == 1);
}

TEST_F(GrenadeTest, AThrowLandsOnAReachableTargetAndIsFiniteForAnyOther) {
    const Vec3 start{0, 2, 0};
    const int count = GrenadePath::Calculate(start, Vec3(3, 0, 4), 10, {12.5f, 3, 0}, path, 0.01f);
    EXPECT_TRUE(IsNear(path[count - 1], {3, 0, 4}, 0.1f));

    for (const Vec3 target : {Vec3(0, 0, 60), Vec3(0, 3, 1), Vec3(0, 4, 1)}) {
        // These targets get a throw at 45 degrees and full speed: 10 times 0.707 is 7.07 both up
        // and ahead.
        EXPECT_TRUE(IsNear(GrenadePath::GetVelocity(start, target, 10, 12.5f), {0, 7.07f, 7.07f}, 0.01f));
    }
    EXPECT_TRUE(IsFinite(GrenadePath::GetVelocity(start, start, 10, 12.5f)));
    // An empty buffer gives no points, and a zero time step stops after one instead of looping.
    EXPECT_EQ(GrenadePath::Calculate(start, 0, 30, 10, {12.5f, 3, 0.3f}, {}, 0.05f), 0);
    EXPECT_EQ(GrenadePath::Calculate(start, 0, 30, 10, {12.5f, 3, 0.3f}, path, 0), 1);
    EXPECT_TRUE(IsNear(path[GrenadePath::Calculate(start, Vec3(0, 0, 6), path, 0.01f) - 1], {0, 0, 6}, 0.1f));
}

TEST_F(GrenadeTest, BouncesOffAWallAndComesToRestWhereItsPreviewSaid) {
    NewBlock({0, 5, 5.5f}, {10, 10, 1});
    // The velocity is a speed of 10 at 30 degrees, matching the angle and speed given to the
    // prediction below. The wall's face is at z = 5, so a resting place short of 4 means it
    // bounced back.
    const Vec3 start{0, 2, 0}, velocity{0, 5, 8.66f};
    const Vec3 predicted = path[GrenadePath::Calculate(start, 0, 30, 10, {12.5f, 3, 0.3f}, path, 0.05f) - 1];
    EXPECT_TRUE(predicted.z > 1 && predicted.z < 4) << predicted.z;

    for (const int rate : {30, 144}) {
        frameSeconds = 1.0f / static_cast<float>(rate);
        // Created 3 units to the side on purpose: Fly must put it at the start, or it would miss
        // the predicted place.
        const Ref<Grenade> grenade = NewObject("Grenade", {}, start + kRight * 3.0f)->Add<Grenade>();
        grenade->Activate({});
        grenade->Fly(start, velocity, 12.5f);
        // Stops just before the fuse runs out, while there is still a grenade to measure.
        RunFor(2.9f);
        EXPECT_TRUE(IsNear(grenade->object().position(), predicted, 0.3f));
        EXPECT_GE(grenade->object().position().y, 0);
    }
}

}  // namespace
}  // namespace zv::Kelvro
