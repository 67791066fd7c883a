/*
 * Gives the motor tests one fighter in an arena and ways to drive it through time. A test spawns
 * the fighter first, then repeats orders, one call before each step, and reads the outcome. Until
 * Spawn has run, the motor is empty and the helpers that use it must not be called.
 */
#pragma once

#include "engine/animation/animator.h"
#include "kit/actors/actor.h"
#include "kit/common/util.h"
#include "kit/cover/cover.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/gun.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"
#include "support/game/fight_arena.h"
#include "support/game/puppeteer.h"

namespace zv::Kelvro {

/// One brainless fighter in an arena, and ways to give it the same orders frame after frame.
class MotorTest : public EngineTest {
protected:
    using Orders = std::function<void()>;

    void Spawn(const FightArena::Weapons& weapons = {WEAPONMESH::RIFLE}, Vec3 position = {}, float yaw = 0) {
        motor = arena.AddPuppet(position, yaw, weapons);
        RunFor(0.1f);
    }

    // Restart clears the old scene before the new arena is built. Spawn must follow, as the old
    // motor is gone.
    void StartOver() {
        Restart();
        arena = FightArena();
    }

    void Hold(float seconds, const Orders& orders) {
        // Rounding keeps a quotient such as 35.999 from losing a frame.
        for (int frame = RoundToInt(seconds / frameSeconds); frame > 0; --frame) {
            orders();
            Step();
        }
    }

    [[nodiscard]] bool HoldUntil(const Orders& orders, const std::function<bool()>& done, float maxSeconds = 5) {
        // The condition is tested before each frame, so nothing runs if it already holds.
        for (float time = 0; time < maxSeconds && !done(); time += frameSeconds) Hold(frameSeconds, orders);
        return done();
    }

    /// Walks along +z into the wall that stands there, and settles.
    void TakeCoverAhead() {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(HoldUntil([&] { puppeteer::WalkIntoCover(*motor, 0); }, [&] { return motor->IsInCover(); }));
        RunFor(1);
    }

    void Move(float heading, float magnitude = 1) { puppeteer::Move(*motor, heading, magnitude); }
    void AimAt(Vec3 point) { puppeteer::AimAt(*motor, point); }
    void FireAt(Vec3 point) { puppeteer::FireAt(*motor, point); }

    /// A count of the times an event is raised from now on.
    template <class... Args>
    std::shared_ptr<int> Count(Event<Args...>& event) {
        const auto count = std::make_shared<int>(0);
        // The handler shares the counter, which therefore outlives the caller's copy.
        event.Add(motor, [count](Args...) { ++*count; });
        return count;
    }

    Vec3 position() const { return motor->object().position(); }
    float yaw() const { return Yaw(motor->object().forward()); }
    Gun& gun() const { return *motor->ActiveWeapon().Gun().As<Gun>(); }
    CharacterHealth& health() const { return *motor->object().Get<CharacterHealth>(); }
    void Strike(float reactionDelay = 0) {
        motor->object().Send(Msg::OnHit, {.Normal = kForward, .Damage = 0.01f, .ReactionDelay = reactionDelay});
    }

    FightArena arena;
    Ref<CharacterMotor> motor;
};

}  // namespace zv::Kelvro
