/*
 * Fits a cover level's pieces together: it turns the spawned character into the cover player, adds
 * the level's own objects to the scene, and fades the intro out into the set-up. Convert strips
 * the character and refills it from a source, with IsBody as the one test for what stays.
 * CoverLevelHolder furnishes the level at the end of a frame, and InitialPosition works by timers
 * counted back from the end of its timeline.
 */
#include "cover/level/set_up_pieces.h"

#include "combat/player/weapon_changer.h"
#include "cover/level/cover_guests.h"
#include "cover/level/cover_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/animation/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/effects/fades.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/character_inventory.h"

namespace zv::DrumelCoverSystem {
namespace {

constexpr float kFadeSeconds = 0.7f;
// Before the end of the timeline.
constexpr float kFadeLead = 2.5f;
constexpr float kFaderLingers = 0.5f;

// A copy of the list, because the callers destroy or add components while they walk it.
std::vector<Ref<Component>> PartsOf(const Object& character) {
    return {character.components().begin(), character.components().end()};
}

}  // namespace

// Removal and copying both ask this, so a body part is neither lost nor doubled: a type named here
// is kept from the character and not taken from the source.
bool CharacterSetupForCover::IsBody(Ref<Component> part) {
    return part.As<Kelvro::CharacterMotor>() || part.As<Animator>() || part.As<RigidBody>() ||
           part.As<CapsuleCollider>() || part.As<Kelvro::CharacterInventory>() ||
           part.As<Vantor::PlayerWeaponCleanUp>() || part.As<KeptByCoverPlayer>();
}

void CharacterSetupForCover::Convert(Object& character) {
    targetObject = character;
    // The source is made while the character still has all its parts, for fitSource to read.
    if (fitSource) sourceObject = fitSource(character);
    RemoveTargetObjectComponents();
    SetupCharacter();
}

void CharacterSetupForCover::RemoveTargetObjectComponents() {
    const std::vector<Ref<Component>> parts = PartsOf(*targetObject);
    // Last to first, so that a part goes before the earlier ones that it may lean on.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (!IsBody(*part)) DestroyNow(*part);
    }
}

void CharacterSetupForCover::SetupCharacter() {
    for (const Ref<Component>& part : PartsOf(*sourceObject)) {
        if (!IsBody(part)) CopyComponent(*part, *targetObject);
    }
}

void CoverLevelHolder::hideObjects() const {
    for (const std::string& name : hideObjectNames) {
        if (const Ref<Object> unwanted = FindNamed(name)) unwanted->SetActive(false);
    }
}

Sequence CoverLevelHolder::Furnish() {
    co_await EndOfFrame();
    const bool isDragonLevel = IsDragonLevelRunning();
    for (const InstantiateObjects& entry : objectsToInstantiateForThisLevel) {
        const Ref<Object> original = entry.objectToInstantiate;
        if (isDragonLevel) original->SetActive(true);
        clones.push_back(entry.customizePosition ? Instantiate(original, entry.position, Euler(entry.rotation))
                                                 : Instantiate(original, original->position(), original->rotation()));
    }
    const Ref<DragonBoss> dragon = isDragonLevel ? CoverManager::instance->dragonBoss() : nullptr;
    if (!dragon) co_return;
    for (const Ref<Object>& clone : clones) {
        for (Object* plane : clone->children()) dragon->AddParticlesCollicionPlane(plane);
    }
}

void InitialPosition::OnCreate() {
    NoteCamera();
    Fader->Get<zv::Fader>()->fadeInDuration = kFadeSeconds;
    const float duration = object().Get<Timeline>()->duration();
    // For a timeline of 10 seconds the fader comes on at 7.5 and, with its fade of 0.7, is done by
    // 8.2; the set-up is asked for at 8.5, and the fader goes at 9.
    CallAfter(duration - kFadeLead, &InitialPosition::EnableFader);
    CallAfter(duration - kSetUpLead, &InitialPosition::EndCutScene);
}

void InitialPosition::NoteCamera() {
    if (BrainCamera && BrainCamera->liveCamera()) CurrentCamera = BrainCamera->liveCamera();
}

void InitialPosition::EnableFader() {
    Fader->SetActive(true);
    faderClone = Instantiate(Fader);
}

void InitialPosition::EndCutScene() {
    NoteCamera();
    if (CoverManager::instance) CoverManager::instance->doChangeState(COVERSTATES::SETUP);
    CallAfter(kFaderLingers, &InitialPosition::DisableFader);
}

void InitialPosition::DisableFader() {
    Destroy(faderClone);
    object().SetActive(false);
}

}  // namespace zv::DrumelCoverSystem
