/*
 * Carries out orders on the player object by looking up one component at a time at the moment of
 * the call, so a player that lacks a component simply skips that order. OnEnable switches the
 * player off, and enablePlayer has to follow once it is in place. First placement and respawn both
 * set the pose and then turn the camera, which keeps the two headings equal.
 */
#include "combat/player/player_manager.h"

#include "combat/player/weapon_changer.h"
#include "engine/effects/paint.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/modes/mode_manager.h"
#include "kit/camera/third_person_camera.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;

// Has to stay above whatever health a level gives the player. The properties holder starts at 100,
// so there is ample room.
constexpr float kFatalDamage = 3000;
constexpr float kRespawnWalkSeconds = 0.2f;
/// From above the shoulder, this puts the crosshair at chest height at fighting range.
constexpr float kStartPitch = 3;

/// The player turns to where the camera looks, so a spawn point's heading holds only if the camera takes it too.
void TurnCamera(Quat rotation) {
    // Other modes keep their camera as it is. Passing this check also means that a mode is
    // running, which the unchecked use of RunningMode() below relies on.
    if (!IsRunning(ModeKind::Story, ModeKind::Maze, ModeKind::TeamMatch)) return;
    const Ref<Object> rig = RunningMode()->gameplayCamera;
    if (const Ref<ThirdPersonCamera> camera = rig ? rig->Get<ThirdPersonCamera>() : nullptr) {
        // The rotated forward vector is reduced to its heading, so a tilted spawn point cannot
        // tilt the camera; the pitch is a fixed value.
        camera->Horizontal = Yaw(rotation * kForward);
        camera->Vertical = kStartPitch;
    }
}

}  // namespace

void PlayerManager::OnEnable() {
    if (player) player->SetActive(false);
}

Ref<CharacterMotor> PlayerManager::getPlayerMotor() const {
    return OnPlayer<CharacterMotor>();
}

bool PlayerManager::isPlayerAlive() const {
    const Ref<CharacterHealth> health = OnPlayer<CharacterHealth>();
    // A player without a health component counts as not alive, the same as one at 0.
    return health && health->Health > 0;
}

void PlayerManager::setupPlayer(Vec3 position, Quat rotation) {
    if (!player) return;
    // Story and maze levels drop the height of the given position. Elsewhere it is kept, because
    // the player may have to stand above the floor.
    player->SetPose(IsRunning(ModeKind::Story, ModeKind::Maze) ? Flat(position) : position, rotation);
    TurnCamera(rotation);
    if (const auto controller = OnPlayer<ThirdPersonController>()) controller->AlwaysAim = true;
}

void PlayerManager::setupPlayerRespawnLocaion(const LevelSystem::LevelAI& target) {
    if (!player) return;
    // The marker's position is taken as it is, without the flattening that setupPlayer does, so
    // the marker itself has to be at the right height.
    player->SetPose(target.object().position(), target.object().rotation());
    TurnCamera(target.object().rotation());
    const Ref<ThirdPersonInput> input = OnPlayer<ThirdPersonInput>();
    // Story and maze give 0.2 seconds and cover gives 0. In other modes the value stays whatever
    // it was before the respawn.
    if (input && IsRunning(ModeKind::Story, ModeKind::Maze)) input->initalWalkTime = kRespawnWalkSeconds;
    if (input && IsRunning(ModeKind::Cover)) input->initalWalkTime = 0;
}

void PlayerManager::enablePlayer() {
    if (player) player->SetActive(true);
}

void PlayerManager::killPlayer() {
    if (const auto health = OnPlayer<CharacterHealth>()) health->Deal(kFatalDamage);
}

void PlayerManager::doBossWeapon() {
    // This picks by model and not by place in the inventory, so the machine gun must already be
    // carried.
    if (const auto changer = OnPlayer<WeaponChanger>()) changer->selectedChangeWeapon(WEAPONMESH::MACHINEGUN);
}

void PlayerManager::clearAllPaintOnPlayer() {
    if (const auto clearer = OnPlayer<PaintClearer>()) clearer->ClearAll();
}

void PlayerManager::updatePlayerInventory() {
    // Only reads the choice again and stores it. The weapon in hand stays until something calls
    // changeWeapon.
    if (const auto cleanUp = OnPlayer<PlayerWeaponCleanUp>()) cleanUp->clearUp();
}

}  // namespace zv::Vantor
