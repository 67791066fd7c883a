/*
 * Checks that a fighter always gets back to rest and can fight again, whatever interrupts it. The
 * first test walks a table of activities: it repeats an order until the motor reports the
 * activity, applies an upset at once or shortly after, and waits for the fighter to be at ease.
 * The second gives ten minutes of random orders among walls and makes the same demand after each
 * minute. Both finish by moving the fighter to open ground, where it must advance and shoot.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kit/grenades/grenade.h"
#include "kit/motor/tool.h"
#include "motor_fixture.h"

// The motor has no time-outs: whatever it starts, an animation state must end.
namespace zv::Kelvro {
namespace {

constexpr Vec3 kAhead{0, 1.4f, 20};

// One row of the table. Both functions are plain pointers, so the lambdas in the table cannot
// capture and must get everything from the motor they are given.
struct Activity {
    const char* name;
    WEAPONMESH weapon;
    /// Of a wall right ahead, if any, and whether the fighter starts in its cover.
    Vec3 wall;
    bool inCover;
    /// Given every frame until `isBusy`.
    void (*order)(CharacterMotor&);
    bool (*isBusy)(const CharacterMotor&);
};

// Takes two bullets out on each call, so the gun is short of bullets when the reload is asked for,
// however often the order is repeated.
void Reload(CharacterMotor& m) {
    m.Weapon.Gun().As<Gun>()->LoadedBullets -= 2;
    m.InputReload();
}

void Climb(CharacterMotor& m) {
    m.InputClimbOrVault(m.GetClimbambleInDirection(0));
}

// The first call swaps the weapon for a new radio; later calls find a tool in hand and make no
// second one. The use is asked for only once the radio counts as equipped, which may be some
// frames later.
void UseRadio(CharacterMotor& m) {
    if (!m.Weapon.Tool()) {
        m.Weapon = {};
        m.Weapon.RightItem = NewObject("Radio", m.object().FindDescendant("RightHandHolder"));
        m.Weapon.RightItem->Add<Radio>()->HasAiming = true;
    }
    if (m.EquippedWeapon().Tool()) m.InputUseTool();
}

// Binds the wanted state at compile time, so that each instance has the plain signature a table
// row needs.
template <WeaponEquipState kState>
bool IsIn(const CharacterMotor& m) {
    return m.WeaponEquipState() == kState;
}

// Does the same for a query that is a member function of the motor.
template <bool (CharacterMotor::*kQuery)() const>
bool Is(const CharacterMotor& m) {
    return (m.*kQuery)();
}

using M = CharacterMotor;
using enum WEAPONMESH;
constexpr Vec3 kNoWall{0};
constexpr Vec3 kTallWall{4, 2.4f, 0.5f};
constexpr Vec3 kPillar{0.9f, 2.4f, 0.5f};
constexpr Vec3 kLowWall{4, 1, 0.5f};

// Some orders change as they repeat. StepRight aims backwards until the IdleToAim blend is nearly
// 1, then ahead, so the step starts with the arms already up. TakeGrenade cancels while a grenade
// animation plays and takes one otherwise. Fall lifts the body 5 m whenever it stands on the
// ground. Unequip and Equip both switch to the second weapon and differ in the first weapon and in
// the state waited for.
const Activity kActivities[] = {
    {"Unequip", RIFLE, kNoWall, false, [](M& m) { m.Weapon = m.Weapons[1]; }, IsIn<WeaponEquipState::unequipping>},
    {"Equip", PISTOL, kNoWall, false, [](M& m) { m.Weapon = m.Weapons[1]; }, IsIn<WeaponEquipState::equipping>},
    {"LoadMagazine", RIFLE, kNoWall, false, Reload, Is<&M::IsLoadingMagazine>},
    {"LoadBullet", BENELLI, kNoWall, false, Reload, Is<&M::IsLoadingBullet>},
    {"Pump", BENELLI, kNoWall, false, [](M& m) { m.InputPump(); }, Is<&M::IsPumping>},
    {"WallAim", RIFLE, kTallWall, true, [](M& m) { puppeteer::AimAt(m, kAhead); }, Is<&M::IsMovingToCoverOffset>},
    {"CornerAim", RIFLE, kPillar, true, [](M& m) { puppeteer::AimAt(m, kAhead); }, Is<&M::IsMovingToCoverOffset>},
    {"StepRight", RIFLE, kTallWall, true,
     [](M& m) { puppeteer::AimAt(m, m.animator().GetFloat("IdleToAim") > 0.999f ? kAhead : -kAhead); },
     Is<&M::IsMovingToCoverOffset>},
    {"StepBack", RIFLE, kLowWall, true,
     [](M& m) {
         // A point ahead but far below the floor makes the fighter aim steeply down over the low
         // wall.
         puppeteer::AimAt(m, {0, -3, 5});
     },
     Is<&M::IsMovingToCoverOffset>},
    {"GetHit", RIFLE, kNoWall, false, [](M& m) { m.OnHit({.Normal = kRight}); }, Is<&M::IsGettingHit>},
    {"Roll", RIFLE, kNoWall, false, [](M& m) { m.InputRoll(40); }, Is<&M::IsRolling>},
    {"Vault", RIFLE, kLowWall, true, Climb, Is<&M::IsVaulting>},
    {"Climb", RIFLE, {4, 2, 3}, true, Climb, Is<&M::IsClimbingOrVaulting>},
    {"ThrowGrenade", RIFLE, kNoWall, false,
     [](M& m) {
         m.InputThrowGrenade({3, 0, 9});
     },
     Is<&M::IsThrowingGrenade>},
    {"TakeGrenade", RIFLE, kNoWall, false,
     [](M& m) { m.internalIsGrenadeAnimation ? m.InputCancelGrenade() : m.InputTakeGrenade(); },
     [](const M& m) { return m.HasGrenadeInHand() && !m.IsReadyToThrowGrenade(); }},
    {"Jump", RIFLE, kNoWall, false, [](M& m) { m.InputJump(0, 1); }, Is<&M::IsJumping>},
    // The roll takes the animator, so the jump's animation never plays; upset, the body does not leave the ground.
    {"JumpIntoRoll", RIFLE, kNoWall, false, [](M& m) { m.InputRoll(0), m.InputJump(0, 1); }, Is<&M::IsJumping>},
    {"Fall", RIFLE, kNoWall, false, [](M& m) { m.IsGrounded() ? m.object().SetPosition(kUp * 5.0f) : void(); },
     Is<&M::IsFalling>},
    {"Hit", PAN, kNoWall, false, [](M& m) { m.InputMelee(); }, Is<&M::IsPerformingMelee>},
    {"UseTool", RIFLE, kNoWall, false, UseRadio, Is<&M::IsAimingTool>},
};

enum class Upset { None, Hit, Deactivation, Death, Resurrection };

class NeverHangs : public MotorTest {
protected:
    // Death and Resurrection both kill the fighter and differ in the way back: a forced
    // resurrection for the first, the ordinary input for the second. None does nothing.
    void Apply(Upset upset) {
        if (upset == Upset::Hit) Strike();
        if (upset == Upset::Deactivation) {
            motor->object().SetActive(false);
            RunFor(0.3f);
            motor->object().SetActive(true);
        }
        if (upset == Upset::Death || upset == Upset::Resurrection) {
            motor->Die();
            RunFor(0.3f);
            upset == Upset::Death ? motor->ResurrectForceFully() : motor->InputResurrect();
        }
    }

    // Looks beyond the motor's own queries: the item in the right hand must be showing and the
    // capsule enabled, as either could be left off by an interrupted activity.
    bool IsAtEase() const {
        const CharacterMotor& m = *motor;
        return m.IsAlive && m.IsGrounded() && m.IsWeaponScopeReady() && !m.IsReloading() && !m.IsAiming() &&
               !m.IsMovingToCoverOffset() && !m.IsInCoverOffset() && m.Weapon.RightItem->active() &&
               m.object().Get<CapsuleCollider>()->enabled();
    }

    /// Takes the fighter to open ground, where it must run and shoot with its last weapon, a gun.
    void ExpectAbleToFight() {
        // Cover is left before the body is moved, so the fighter is not carried off still tied to
        // a wall.
        motor->InputLeaveCover();
        motor->object().SetPosition({-20, 0, -20});
        motor->IsEquipped = true;
        motor->Weapon = motor->Weapons.back();
        const auto shots = Count(motor->Weapon.Gun()->Fired);
        // Nine bullets are enough for the two shots wanted, so no reload can hold them up.
        motor->Weapon.Gun().As<Gun>()->LoadedBullets = 9;
        const auto advance = [&] {
            Move(0);
            FireAt({-20, 1.4f, 25});
        };
        // Both are needed at once: a second shot, and 2 m of ground gained from z = -20.
        EXPECT_TRUE(HoldUntil(advance, [&] { return *shots > 1 && position().z > -18; }));
    }

    void Run(const Activity& activity, Upset upset, float upsetAfter) {
        StartOver();
        // The near face is 1 m ahead whatever the wall's depth.
        if (activity.wall != kNoWall) arena.AddWall({0, 0, 1 + activity.wall.z / 2}, activity.wall);
        Spawn({activity.weapon, AK47});
        // A strike should upset the fighter, not wear down its health.
        health().IsTakingDamage = false;
        if (activity.inCover) TakeCoverAhead();

        // If the activity never begins, the assertion leaves only this function, and the caller
        // goes on to the next combination.
        ASSERT_TRUE(HoldUntil([&] { activity.order(*motor); }, [&] { return activity.isBusy(*motor); }));
        RunFor(upsetAfter);
        Apply(upset);
        // The activity is asked about again because being at ease does not cover all of them;
        // rolling and melee, for instance, are not among its conditions.
        EXPECT_TRUE(RunUntil([&] { return IsAtEase() && !activity.isBusy(*motor); }, 6));
        // The body must not have sunk through the floor on the way.
        EXPECT_GT(position().y, -0.05f);
        ExpectAbleToFight();
    }

    void GiveRandomOrder(Generator& dice, Orders& held);
};

// Twenty activities, five upsets and two delays make 200 runs, each in a fresh arena.
TEST_F(NeverHangs, EveryActivityEndsHoweverItIsUpset) {
    for (const Activity& activity : kActivities) {
        for (const Upset upset : {Upset::None, Upset::Hit, Upset::Deactivation, Upset::Death, Upset::Resurrection}) {
            // Before the animator has seen the trigger, and well into the state.
            for (const float after : {0.0f, 0.22f}) {
                SCOPED_TRACE(fmt::format("{}, upset {} after {} s", activity.name, static_cast<int>(upset), after));
                Run(activity, upset, after);
            }
        }
    }
}

// Draws one order, either a lasting one that replaces what is held or a single one carried out at
// once while the held one goes on. The numbers are drawn up front whether or not the chosen order
// uses them.
void NeverHangs::GiveRandomOrder(Generator& dice, Orders& held) {
    const float heading = dice.Range(0.0f, 360.0f);
    const float magnitude = dice.Range(0.3f, 2.0f);
    const Vec3 point = position() + dice.InSphere() * 12.0f;
    const int weapon = dice.Range(0, static_cast<int>(motor->Weapons.size()));
    // More than 5 m from the origin the heading points back to it, which keeps the fighter among
    // the walls.
    const float home = Length(Flat(position())) > 5 ? Yaw(-position()) : heading;
    CharacterMotor& m = *motor;
    // These outlive the call in the held orders, so they copy the drawn numbers and keep a
    // reference to the motor alone.
    const Orders lasting[] = {
        [] {},
        [=, &m] { puppeteer::Move(m, home, magnitude); },
        [=, &m] { puppeteer::WalkIntoCover(m, home); },
        [=, &m] { puppeteer::WalkIntoCover(m, home), puppeteer::FireAt(m, point); },
        [=, &m] { puppeteer::FireAt(m, point); },
        [=, &m] { puppeteer::AimAt(m, point), m.InputZoom(), m.InputMirror(), m.InputPossibleImmediateTurn(); },
        [=, &m] { puppeteer::Move(m, heading), m.InputCrouch(), m.InputBlock(); },
    };
    // These run before the function returns, so they may refer to its locals.
    const Orders single[] = {
        [&] { m.InputJump(home, 1); },
        [&] { m.InputRoll(home); },
        [&] { m.InputClimbOrVault(m.Cover() ? m.Cover() : m.GetClimbambleInDirection(home)); },
        [&] { m.InputReload(); },
        [&] { m.Weapon = m.Weapons[weapon], m.IsEquipped = dice.Value() < 0.9f; },
        [&] { m.InputTakeGrenade(); },
        [&] { m.InputCancelGrenade(); },
        [&] { m.InputThrowGrenade(point); },
        [&] { m.InputMelee(point); },
        [&] { Strike(); },
        [&] { m.CancelAndPreventGetHit(0.1f); },
        [&] { dice.Value() < 0.2f ? m.Die() : void(); },
        [&] { m.object().SetActive(false), m.object().SetActive(true); },
    };
    // A dead fighter is raised first, by either way with equal chance, so that the order below
    // finds it alive or coming back.
    if (!m.IsAlive) dice.Value() < 0.5f ? m.InputResurrect() : m.ResurrectForceFully();
    dice.Value() < 0.55f ? void(held = dice.Pick(lasting)) : dice.Pick(single)();
}

TEST_F(NeverHangs, TenMinutesOfRandomOrdersLeaveItAbleToFight) {
    arena.AddWall({0, 0, 3}, kLowWall);
    arena.AddWall({4, 0, 3}, kTallWall);
    arena.AddWall({-3, 0, 0}, kTallWall, 90);
    arena.AddWall({0, 0, -4}, {3, 1.6f, 3}, 20);
    arena.AddWall({3, 0, -1}, {1, 2.4f, 1}, 45);
    Spawn({PISTOL, BENELLI, SNIPER, KNIFE, AK47});
    health().IsTakingDamage = false;

    // The fixed seed gives the same sequence of draws on every run, so a failure can be repeated.
    Generator dice(7);
    Orders held = [] {};
    for (int minute = 0; minute < 10; ++minute) {
        SCOPED_TRACE(minute);
        for (const float end = Time::now() + 60; Time::now() < end;) {
            GiveRandomOrder(dice, held);
            // Three orders in ten last a single frame, so the next one arrives before the motor
            // has got far with it.
            Hold(dice.Value() < 0.3f ? frameSeconds : dice.Range(0.05f, 0.7f), held);
            ASSERT_TRUE(IsFinite(motor->object().Get<RigidBody>()->velocity));
            ASSERT_GT(position().y, -0.5f);
        }
        // The random orders may have left it dead, holding a grenade or with its weapon put away.
        // Time alone need not mend any of these, so they are settled before the wait.
        motor->Resurrect();
        motor->InputCancelGrenade();
        motor->IsEquipped = true;
        ASSERT_TRUE(RunUntil([&] { return IsAtEase(); }, 10));
        ExpectAbleToFight();
        // Back from the open ground to the walls for the next minute.
        motor->object().SetPosition({});
    }
}

}  // namespace
}  // namespace zv::Kelvro
