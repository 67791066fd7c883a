/*
 * Gives combat tests a practice level and short ways to reach its player, HUD and fighters. A test
 * calls Open first: it builds the level and stores the reference that the level, hud, player,
 * AddDummy and AimAt helpers go through. Fighters then come from the level's own waves or from
 * AddDummy, and AimAt steps the game while it turns the camera.
 */
#pragma once

#include "combat/hud/hud_manager.h"
#include "combat/player/player_manager.h"
#include "combat/waves/npc_manager.h"
#include "foundation/data_holder.h"
#include "foundation/settings/shooting_constants.h"
#include "kit/actors/ai_base.h"
#include "kit/camera/third_person_camera.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"
#include "support/game/hub_test.h"
#include "support/game/practice_level.h"

namespace zv {

/// A practice level on an open field, with auto fire off.
class CombatTest : public HubTest {
protected:
    using Profile = LevelSystem::CHARACTERTYPE;

    PracticeLevel& Open(ModeKind kind = ModeKind::Story) {
        ShootingConstants::setAutoFire(false);
        level_ = PracticeLevel::Build(kind);
        return *level_;
    }

    PracticeLevel& level() { return *level_; }
    Vantor::HudManager& hud() { return *level().hudmanager; }
    Object& player() { return *level().player(); }
    static Kelvro::CharacterHealth& HealthOf(const Object& fighter) { return *fighter.Get<Kelvro::CharacterHealth>(); }
    static Kelvro::CharacterMotor& MotorOf(const Object& fighter) { return *fighter.Get<Kelvro::CharacterMotor>(); }
    static void Kill(const Object& fighter) { HealthOf(fighter).Deal(5000); }

    /// That far ahead of the player's start.
    static Vec3 Ahead(float metres, float aside = 0) { return PracticeLevel::kPlayerStart + Vec3(aside, 0, metres); }

    /// A standard enemy that neither thinks nor moves.
    Object& AddDummy(Vec3 position) {
        Object& dummy = *Instantiate(level().npcManager->npcPrefab, position, Euler(0, 180, 0));
        // The AI parts go off before the copy is switched on, so that none of them acts; a test
        // may switch a single one back on.
        for (const auto& part : dummy.GetAll<Kelvro::AIBase>()) part->SetEnabled(false);
        dummy.SetActive(true);
        return dummy;
    }

    /// Turns the play camera until the crosshair rests on the point.
    void AimAt(Vec3 point) {
        Kelvro::ThirdPersonCamera& camera = *level().gameplayCamera->Get<Kelvro::ThirdPersonCamera>();
        for (int frame = 0; frame < 20; ++frame) {
            // Taken afresh on each pass, because turning the camera may also move it; twenty
            // frames let the two settle.
            const Vec3 line = point - camera.object().position();
            camera.Horizontal = Yaw(line);
            // Zero is level and positive looks down: a line straight down makes 180 degrees with
            // up and gives 90.
            camera.Vertical = Angle(kUp, line) - 90;
            Step();
        }
    }

private:
    Ref<PracticeLevel> level_;
};

}  // namespace zv
