/*
 * Moves the props, sounds, zoom and portrait around the preview models. Most methods are single
 * steps that switch objects on or off, and the components that disturb a pose record it first and
 * put it back afterwards. The gun and the character on show are read from `DataHolder` at the
 * moment they are needed, so nothing here has to be told when the choice changes.
 */
#include "shop/previews/preview_actors.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/screens/canvas_cameras.h"

namespace zv::VantorUI {
namespace {

constexpr float kRestingFieldOfView = 60;
constexpr float kPressedFieldOfView = 70;

// Gives an index into `characterSprites`, where 0 is the shared picture. The first sitter gets 1
// and the ninth gets 9, so the sprites must follow the order of `kSitters` and number ten; `at`
// throws on a shorter list.
int PortraitOf(CharacterPrefName name) {
    const auto& sitters = CharacterImageController::kSitters;
    const auto* sitter = std::ranges::find(sitters, name);
    return sitter == std::end(sitters) ? 0 : static_cast<int>(sitter - sitters) + 1;
}

}  // namespace

void NinjaAnimationController::HoldInRightHand(bool right) {
    rightHandKnife->SetActive(right);
    leftHandKnife->SetActive(!right);
}

void RobotAnimationController::ActiveSmokeGrenades() {
    leftSmoke->SetActive(true);
    rightSmoke->SetActive(true);
}

void RobotAnimationController::ActiveSmokeGrenadesEffect() {
    leftSmokeEffect->SetActive(true);
    rightSmokeEffect->SetActive(true);
}

void RobotAnimationController::DeactiveSmokeGrenades() {
    for (const Ref<Object>& prop : {leftSmoke, rightSmoke, leftSmokeEffect, rightSmokeEffect}) prop->SetActive(false);
}

// The position and scale noted here are what `Burst` restores, so that a bubble moved and grown by
// its clip starts the next round from the same pose.
void WilliamAnimationController::OnEnable() {
    const auto putAway = [](Object& bubble, Vec3& position, Vec3& scale) {
        bubble.SetActive(false);
        position = bubble.localPosition();
        scale = bubble.localScale();
    };
    putAway(*bubble1, bubble1Position, bubble1scale);
    putAway(*bubble2, bubble2Position, bubble2scale);
    putAway(*bubble3, bubble3Position, bubble3scale);
}

void WilliamAnimationController::Burst(Object& bubble, Vec3 position, Vec3 scale) {
    bubble.SetLocalScale(scale);
    bubble.SetLocalPosition(position);
    bubble.SetActive(false);
}

void WeaponSelectionSoundsController::PistolFireSoundEffect() {
    SoundManager::playsound(PistolFireSound);
}
void WeaponSelectionSoundsController::RifleFireSoundEffect() {
    SoundManager::playsound(RifleFireSound);
}
void WeaponSelectionSoundsController::ShotGunFireSoundEffect() {
    SoundManager::playsound(ShotGunFireSound);
}
void WeaponSelectionSoundsController::SniperFireSoundEffect() {
    SoundManager::playsound(SniperFireSound);
}
void WeaponSelectionSoundsController::GunReloadSoundEffect() {
    SoundManager::playsound(GunReloadSound);
}

// Needs a current weapon. Categories without a case of their own sound like a rifle.
void WeaponSelectionSoundsController::FireSoundEffect() {
    switch (DataHolder::instance->currentWeapon->weaponCategory) {
        case WEAPONCATEGORY::PISTOL: return PistolFireSoundEffect();
        case WEAPONCATEGORY::SHOTGUN: return ShotGunFireSoundEffect();
        case WEAPONCATEGORY::SNIPER: return SniperFireSoundEffect();
        default: return RifleFireSoundEffect();
    }
}

void WeaponZoomController::OnEnable() {
    UICamera = Find<CanvasCameraManager>();
    // Gives `OnPointerUp` a place to return to even if no press came first.
    origin = weapons->localPosition();
}

void WeaponZoomController::OnPointerDown() {
    // Taken again on each press, before the animator is switched on, because the models may have
    // been moved since they were enabled.
    origin = weapons->localPosition();
    Zoom(true);
}

// The animator is switched off first, so that it is no longer playing when the pose and the
// position are put back.
void WeaponZoomController::OnPointerUp() {
    Zoom(false);
    weapon->Get<Animator>()->ResetToDefault();
    weapons->SetLocalPosition(origin);
}

void WeaponZoomController::Zoom(bool pressed) {
    pointerDown = pressed;
    weapon->Get<Animator>()->SetEnabled(pressed);
    bgImage->SetActive(pressed);
    // Pressing widens the view from 60 to 70 degrees and letting go restores 60. Without a camera
    // manager in the scene the rest of the effect still works.
    if (UICamera) UICamera->UICamera->Get<Camera>()->fieldOfView = pressed ? kPressedFieldOfView : kRestingFieldOfView;
}

void CharacterImageController::OnEnable() {
    const Characters::ShootingCharacter* character = DataHolder::instance->currentCharacter;
    characterImage->sprite = characterSprites.at(character ? PortraitOf(character->prefName) : 0);
}

void CharacterSelectionMenusEnabler::SwitchParts(bool on) {
    for (const int part : {0, 1}) object().child(part)->SetActive(on);
}

}  // namespace zv::VantorUI
