/*
 * Holds small parts that fit a cutscene to the current game: they rebind timeline tracks, dress
 * actors, run a dolly camera and copy components between objects. They do not call one another,
 * and most do their work once, when their object is switched on.
 */
#include "story/cutscenes/cutscene_parts.h"

#include "combat/combat_mode.h"
#include "combat/looks/npc_customization.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/animation/virtual_camera.h"
#include "engine/physics/collider.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/util/helper_methods.h"

namespace zv::VantorCutScenes {

using HelperMethods::ToLower;
using Vantor::CombatMode;

void KidnapingCutsceneCharacterSetup::OnEnable() {
    const Characters::ShootingCharacter* hero = DataHolder::instance ? DataHolder::instance->currentCharacter : nullptr;
    // For any other hero the timeline keeps the actors it was set up with.
    if (!hero || hero->characterState != CharacterName::MIA) return;
    Timeline& timeline = *object().Get<Timeline>();
    for (const std::string& track : timeline.TrackNames()) {
        const auto is = [&](const std::string& name) { return ToLower(track) == ToLower(name); };
        // Both tracks must move to the replacement together: one animates the character, the other
        // switches it on and off.
        if (is(kidnappedCharacterAnimationTrackName) || is(kidnappedCharacterActivationTrackName)) {
            timeline.Bind(track, kidnappedCharacterReplacement);
        } else if (is(kidnappedCharacterNPCChildActivationTrackName)) {
            timeline.Bind(track, kidnappedCharacterNPCChildReplacement);
        }
    }
}

void MultiplayerTeamSuitSetup::OnEnable() {
    // Outside a team match the suits already set in the two fields are worn.
    if (IsRunning(ModeKind::TeamMatch)) {
        const Vantor::ZavozOderNPCCustomization& suits = *CombatMode::Running()->zavozOderNPCCustomization;
        currentRedTeam = suits.currentRedTeam;
        currentGreenTeam = suits.currentGreenTeam;
    }
    Vantor::WearSuit(object(), team == TEAM::RED ? currentRedTeam : currentGreenTeam);
}

void CharacterCopyCustomization::OnEnable() {
    const Ref<CombatMode> mode = CombatMode::Running();
    // In a cover level, or with no combat mode running, custom keeps the value it was given.
    if (mode && mode->kind() != ModeKind::Cover) custom = mode->zavozOderNPCCustomization;
    if (custom && type == CharacterType::NPC) custom->setupNpcTexture(object());
}

void CollisionDetector::OnTriggerEnter(Collider& other) {
    // Scaling to nothing hides the object but leaves it active.
    if (other.object().tag() == "CutScenePlayer") object().SetLocalScale(Vec3(0));
}

void DollyTrackCameraManager::OnEnable() {
    trackDolly = dollyTrackCamera->Get<VirtualCamera>();
    pathPosition = 0;
    pathLength = trackDolly->dollyLength();
    Destroy(object(), destroySelfAfterTime);
}

void DollyTrackCameraManager::OnUpdate() {
    // The end is shown for a frame before the path starts over, until the timer set in OnEnable
    // destroys the object. With a length of 10, a step from 9.9 to 10.2 is shown as 10, and the
    // next frame only resets. Real time keeps the camera moving while game time is stopped.
    if (pathPosition >= pathLength) {
        pathPosition = 0;
        return;
    }
    pathPosition += speed * Time::realDelta();
    trackDolly->dollyPosition = std::min(pathPosition, pathLength);
}

void CharacterSetupForCutScenes::SetupCharacter() const {
    // The list is copied first, so that adding parts cannot disturb the loop if both objects are
    // the same.
    const std::vector<Ref<Component>> parts(sourceObject->components().begin(), sourceObject->components().end());
    for (const Ref<Component>& part : parts) {
        if (!part.As<Animator>()) targetObject->AddCopy(*part);
    }
    const Ref<Animator> animator = targetObject->Get<Animator>();
    if (animator && sourceObject->Get<Animator>()) animator->SetController(nullptr);
}

void CharacterSetupForCutScenes::RemoveTargetObjectComponents() const {
    // A copy is needed because DestroyNow shrinks the live list. Going backwards removes later
    // parts before the earlier ones they may depend on.
    const std::vector<Ref<Component>> parts(targetObject->components().rbegin(), targetObject->components().rend());
    for (const Ref<Component>& part : parts) {
        if (!part.As<Animator>()) DestroyNow(part);
    }
}

}  // namespace zv::VantorCutScenes
