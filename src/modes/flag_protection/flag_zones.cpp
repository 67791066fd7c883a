/*
 * Watches the ground round the flag and turns what happens there into the level's outcome. One
 * trigger decides a win for the runner or a defeat for the defender, then stays deaf so that the
 * outcome is passed on once; another lists the rivals near the flag and colours the marker by that
 * list. Both modes are reached through their static instances. The holder hands the flag, marker
 * and confetti to the protection mode at start, which must come before that mode uses them.
 */
#include "modes/flag_protection/flag_zones.h"

#include "engine/effects/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "kit/actors/actor.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/control/third_person_controller.h"
#include "kit/health/character_health.h"
#include "modes/flag_capture/flag_capture_manager.h"
#include "modes/flag_protection/flag_protection_manager.h"

namespace zv::Activity::FlagProtection {
namespace {

using namespace Kelvro;

constexpr int kRivalSide = 0;
constexpr float kMarkerLingers = 2;
constexpr float kConfettiSeconds = 3;

void CeaseFire(const ModeManager& mode) {
    mode.hudPanel()->SetActive(false);
    // Cleared by hand, so that fire held at this moment doesn't go on behind the hidden panel.
    mode.player()->Get<ThirdPersonController>()->FireInput = false;
}

}  // namespace

void FlagCaptureDetector::OnTriggerEnter(Collider& collider) {
    if (isSummaryCalled) return;
    other = collider;
    isFlagProtectionActivity ? CheckDefeatConditions() : CheckWinConditions();
}

// A collider without an actor or health doesn't count, nor does a body that tumbles in after its
// health has run out.
bool FlagCaptureDetector::IsOtherAliveOn(int side) const {
    if (!other) return false;
    const Ref<Actor> actor = other->object().Get<Actor>();
    const Ref<CharacterHealth> health = other->object().Get<CharacterHealth>();
    return actor && actor->Side == side && health && health->Health > 0;
}

void FlagCaptureDetector::CheckWinConditions() {
    if (!IsOtherAliveOn(kPlayerSide)) return;
    isSummaryCalled = true;
    const Ref<FlagCapture::FlagCaptureManager> mode = FlagCapture::FlagCaptureManager::instance;
    if (!mode) return;
    CeaseFire(*mode);
    // A ball still in the air must not turn the win into a defeat, whose revive could never reach the flag again.
    mode->player()->Get<CharacterHealth>()->IsTakingDamage = false;
    mode->killAllAliveEnemies();
    mode->RequestSummary();
}

void FlagCaptureDetector::CheckDefeatConditions() {
    if (!IsOtherAliveOn(kRivalSide) || !other->object().Get<Mover>()) return;
    isSummaryCalled = true;
    const Ref<FlagProtectionManager> mode = FlagProtectionManager::instance;
    if (!mode) return;
    CeaseFire(*mode);
    // They stand still through the revive offer, until revivePlayer sets them moving again.
    mode->DisableAllAliveEnemiesMovement();
    mode->onPlayerKill();
}

void FailIndicator::OnTriggerEnter(Collider& other) {
    const Ref<Actor> actor = other.object().Get<Actor>();
    if (!actor || actor->Side != kRivalSide) return;
    indicator->color = dangerColor;
    enteredObjects.push_back(other.object());
}

void FailIndicator::CheckNPCInDanagerZone(Ref<Object> npc) {
    // Removes every entry for this rival, even if it came in more than once. For one who was not
    // on the list nothing is erased.
    std::erase(enteredObjects, npc);
    if (enteredObjects.empty()) SetDanagerZoneCleared(false);
}

void FailIndicator::SetDanagerZoneCleared(bool shouldDisable) {
    enteredObjects.clear();
    indicator->color = safeColor;
    // The colour changes now and the marker goes 2 seconds later, so the player sees the safe
    // colour first.
    if (shouldDisable) CallAfter(kMarkerLingers, &FailIndicator::DisableIndicator);
}

void FailIndicator::EnableIndicator() {
    indicator->object().parent()->SetActive(true);
}

void FailIndicator::DisableIndicator() {
    indicator->object().parent()->SetActive(false);
}

void WaveDefeatedCelebration::StartCelebration(Vec3 position) {
    object().SetPosition(position);
    confetti->object().SetActive(true);
    confetti->Play();
    CallAfter(kConfettiSeconds, &WaveDefeatedCelebration::StopCelebration);
}

void WaveDefeatedCelebration::StopCelebration() {
    confetti->Stop();
}

void FlagHolder::OnStart() {
    const Ref<FlagProtectionManager> mode = FlagProtectionManager::instance;
    if (!mode) return;
    mode->flag = flag;
    mode->failIndicator = failIndicator;
    mode->waveEndCelebration = waveEndCelebration;
}

}  // namespace zv::Activity::FlagProtection
