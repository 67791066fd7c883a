/*
 * Trades an advert for aid from the air: a strike on the level's enemies, or a crate with a
 * machine gun. A click stores the aid as the reward callback and requests the advert; the aid
 * clears the callbacks again when it runs. A strike takes control from the player and sets two
 * timers, one for the kill and one for DestroyCutScene, which removes the scene and hands control
 * back. The crate works by itself: a sequence lowers it, physics takes over near the ground, and
 * the player's touch turns it into the weapon.
 */
#include "story/helpers/air_support.h"

#include "combat/player/weapon_changer.h"
#include "engine/core/scenes.h"
#include "engine/effects/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/data_holder.h"
#include "kit/camera/crosshair.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "story/level/level_controller.h"
#include "story/level/level_mode.h"

namespace zv::Vantor {
namespace {

// Has to stay below kStrikeSeconds: enemies fall at 3.5 seconds, half a second before the player
// is back in control at 4.
constexpr float kSecondsToImpact = 3.5f;
constexpr float kStrikeSeconds = 4;
constexpr std::pair<std::string_view, Vec3> kStrikePlaces[] = {
    {"GREEN", {0, 0, 0}},
    {"Zavozoder night environment_C_Indoor", {0, 0, 0}},
    {"PB_Pool_Env01", {4.44f, -0.879f, -5.469f}},
    {"MazeEnv", {13.69f, 0, 6.18f}},
};

constexpr float kDropHeight = 50;
/// The crate falls the rest of the way.
constexpr float kReleaseDistance = 2;
constexpr float kImmovableMass = 9999;

}  // namespace

void AirSupportButton::AskForAdvert(AdsRewards reward, Handler<> aid) {
    const Handler<> forget = HANDLER(Ref<AirSupportButton>(this), UnSubFunctions);
    // The callbacks are in place before the advert is requested, so its outcome finds them. The
    // two besides the aid do nothing but clear the set.
    PluginCallBackManager::SetRewardCallbacks(std::move(aid), forget, forget);
    DataHolder::RequestReward(reward, RunningMode() ? RunningMode()->hudPanel() : nullptr);
}

void AirSupportButton::UnSubFunctions() {
    PluginCallBackManager::ClearRewardCallbacks();
}

void AirSupportButton::StopTimeScale() const {
    Time::Stop(*this);
}

void AirSupportButton::RevertTimeScale() const {
    Time::Resume(*this);
}

void AirStrikeManager::OnEnable() {
    if (videoAirStrike) videoAirStrike->SetActive(true);
    const Ref<Object> player = DataHolder::PlayerInGame();
    playerHealth = player ? player->Get<Kelvro::CharacterHealth>() : nullptr;
}

void AirStrikeManager::Listener_OnAirStrike() {
    AskForAdvert(AdsRewards::AirStrike, HANDLER(self(), DoAirStrike));
}

void AirStrikeManager::DoAirStrike() {
    canTakeInput = false;
    btnAirStrike->SetActive(false);
    UnSubFunctions();
    if (!cutScene) return;

    SetPlayerInControl(false);
    for (const auto& [scene, position] : kStrikePlaces) {
        // The whole scene name must match. In a scene without an entry `selectedPos` keeps the
        // value set on the component.
        if (scene == Scenes::activeName()) selectedPos = position;
    }
    instantiatedCutScene = Instantiate(cutScene.Get(), selectedPos, Quat());
    instantiatedCutScene->SetActive(true);
    // A team match does not wait for the impact: its enemies are killed with a delay of 0, while
    // the scene still plays for its 4 seconds.
    CallAfter(IsRunning(ModeKind::TeamMatch) ? 0 : kSecondsToImpact, &AirStrikeManager::KillAllAliveEnemies);
    CallAfter(kStrikeSeconds, &AirStrikeManager::DestroyCutScene);
}

void AirStrikeManager::KillAllAliveEnemies() {
    DataHolder::KillAllEnemies();
}

void AirStrikeManager::DestroyCutScene() {
    btnAirStrike->SetActive(true);
    canTakeInput = true;
    Destroy(instantiatedCutScene);
    SetPlayerInControl(true);
}

void AirStrikeManager::SetPlayerInControl(bool inControl) {
    const Ref<ModeManager> mode = RunningMode();
    if (!mode) return;
    mode->gameplayCamera->SetActive(inControl);
    // A match may reach its summary while the strike plays. The camera then returns, but the
    // crosshair, the HUD and the player's exposure to damage stay off behind the summary.
    if (inControl && mode->kind() == ModeKind::TeamMatch && mode->isInSummary()) return;
    if (mode->crosshair) mode->crosshair->SetEnabled(inControl);
    if (const Ref<Object> panel = mode->hudPanel()) panel->SetActive(inControl);
    // Looked up each time: the HUD is there before the player, who may also be replaced.
    const Ref<Object> player = mode->player();
    if (!player) return;
    player->Get<Kelvro::CharacterMotor>()->canPlayerGetHit = inControl;
    // The motor's flag shelters a player in cover levels only.
    playerHealth = player->Get<Kelvro::CharacterHealth>();
    playerHealth->IsTakingDamage = inControl;
}

void AirStrikeManager::UseFreeTrail() {
    Preferences::SetInt("AIRSTRIKETRAIL", 0);
}

void AirDropHUDIntegration::Listener_OnAirDropClick() {
    AskForAdvert(AdsRewards::CallAirDrop, HANDLER(self(), CallAirDrop));
}

void AirDropHUDIntegration::CallAirDrop() {
    airDropButtonObject->SetActive(false);
    const Ref<AirDrop> crate = Instantiate(airDropObject.Get())->Get<AirDrop>();
    const Ref<LevelMode> mode = LevelMode::Running();
    if (mode && mode->levelController && !mode->levelController->enemyTeamAI.empty()) {
        // Dive reads `landingPosition` as it begins, so the target has to be set before the
        // crate's OnStart. With no enemy to pick, the crate keeps whatever target its template
        // has.
        crate->landingPosition = Random().Pick(mode->levelController->enemyTeamAI)->object();
    }
    UnSubFunctions();
}

// Moves the crate from height 50 towards its target by the share of `timeToDive` that has passed.
// Above a still target at height 0, with the default 5 seconds, it sinks 10 a second and is let go
// just after 4.8 seconds, below height 2.
Sequence AirDrop::Dive() {
    const Vec3 ground = landingPosition ? landingPosition->position() : object().position();
    const Vec3 start{ground.x, kDropHeight, ground.z};
    object().SetPosition(start);
    for (float elapsed = 0; elapsed < timeToDive;) {
        co_await NextFrame();
        elapsed += Time::delta();
        // Read again each frame so that the crate follows an enemy on the move; if the reference
        // has become empty, the place noted at the start serves instead.
        const Vec3 target = landingPosition ? landingPosition->position() : ground;
        object().SetPosition(Lerp(start, target, std::min(elapsed / timeToDive, 1.0f)));
        if (glm::length(Vec2(object().position() - target)) < kReleaseDistance) break;
    }
    // Added only now, so that physics does not pull at the crate while the loop sets its position.
    object().Add<RigidBody>();
    ShowParticle();
    released();
}

void AirDrop::ShowParticle() const {
    particle->object().SetActive(true);
    particle->Play();
}

void AirDrop::OnCollisionEnter(const Collision& collision) {
    // The mass doubles as the mark of a crate that has landed: the first collision sets it, and
    // later ones skip this block. During the dive there is no body yet, so a touch goes straight
    // to the player test.
    if (const Ref<RigidBody> body = object().Get<RigidBody>(); body && body->mass != kImmovableMass) {
        ShowParticle();
        body->velocity = body->angularVelocity = {};
        body->mass = kImmovableMass;
        // Leaves only vertical movement, so the crate can settle but cannot be shoved aside or
        // tipped over.
        body->locks = kLockRotation | kLockPositionX | kLockPositionZ;
        object().SetLocalRotation({});
    }
    if (collision.collider.object().tag().find("Player") == std::string::npos) return;
    // The player may touch the crate in mid-dive. The stopped sequence then neither adds a body
    // nor raises `released`.
    Stop(dive_);
    const Ref<Object> player = DataHolder::PlayerInGame();
    if (const auto changer = player ? player->Get<WeaponChanger>() : nullptr) {
        changer->selectedChangeWeapon(WEAPONMESH::MACHINEGUN);
    }
    Destroy(object());
}

}  // namespace zv::Vantor
