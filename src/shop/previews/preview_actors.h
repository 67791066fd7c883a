#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"
#include "engine/render/resources.h"
#include "engine/ui/sprite.h"
#include "foundation/catalogue/character_kinds.h"

namespace zv::ui {
class Image;
}

// The small components round the preview models: what their clips call, and what reacts to the player.
namespace zv::VantorUI {

class CanvasCameraManager;

/// Tosses a knife from hand to hand.
class NinjaAnimationController : public Behaviour<NinjaAnimationController> {
public:
    Ref<Object> rightHandKnife;
    Ref<Object> leftHandKnife;

    void StartKnifePosition() { HoldInRightHand(true); }
    void SwitchKnifePosition() { HoldInRightHand(false); }

private:
    void HoldInRightHand(bool right);
};

/// Lets off a smoke grenade in each hand.
class RobotAnimationController : public Behaviour<RobotAnimationController> {
public:
    Ref<Object> leftSmoke;
    Ref<Object> rightSmoke;
    Ref<Object> rightSmokeEffect;
    Ref<Object> leftSmokeEffect;

    void ActiveSmokeGrenades();
    void ActiveSmokeGrenadesEffect();
    void DeactiveSmokeGrenades();

private:
    void OnEnable() override { DeactiveSmokeGrenades(); }
};

/// Blows three bubbles.
class WilliamAnimationController : public Behaviour<WilliamAnimationController> {
public:
    Ref<Object> bubble1, bubble2, bubble3;
    /// Local, because layout moves the whole stand after the model has been switched on.
    Vec3 bubble1Position, bubble2Position, bubble3Position;
    Vec3 bubble1scale, bubble2scale, bubble3scale;

    void ActiveBubble1() { bubble1->SetActive(true); }
    void ActiveBubble2() { bubble2->SetActive(true); }
    void ActiveBubble3() { bubble3->SetActive(true); }
    void bubble1Burst() { Burst(*bubble1, bubble1Position, bubble1scale); }
    void bubble2Burst() { Burst(*bubble2, bubble2Position, bubble2scale); }
    void bubble3Burst() { Burst(*bubble3, bubble3Position, bubble3scale); }

private:
    void OnEnable() override;
    static void Burst(Object& bubble, Vec3 position, Vec3 scale);
};

/// The sounds of a gun that is tried out in the showroom.
class WeaponSelectionSoundsController : public Behaviour<WeaponSelectionSoundsController> {
public:
    Sound PistolFireSound;
    Sound RifleFireSound;
    Sound ShotGunFireSound;
    Sound SniperFireSound;
    Sound GunReloadSound;

    void PistolFireSoundEffect();
    void RifleFireSoundEffect();
    void ShotGunFireSoundEffect();
    void SniperFireSoundEffect();
    void GunReloadSoundEffect();
    /// Whichever of the four suits the gun on show.
    void FireSoundEffect();
};

/// While the player holds the gun's preview, the view widens and the gun shows off.
class WeaponZoomController : public Behaviour<WeaponZoomController> {
public:
    Ref<CanvasCameraManager> UICamera;
    /// Is put back where it was.
    Ref<Object> weapons;
    Ref<Object> bgImage;
    /// Its animator plays while pressed.
    Ref<Object> weapon;
    bool pointerDown = false;
    Vec3 origin;

    void OnPointerDown();
    void OnPointerUp();

private:
    void OnEnable() override;
    void Zoom(bool pressed);
};

/// Shows the portrait of the hub's current character.
class CharacterImageController : public Behaviour<CharacterImageController> {
public:
    /// Those who have a portrait of their own.
    static constexpr CharacterPrefName kSitters[] = {
        CharacterPrefName::CHARACTER_CAPTAIN, CharacterPrefName::CHARACTER_JOHN,  CharacterPrefName::CHARACTER_LISA,
        CharacterPrefName::CHARACTER_WILLIAM, CharacterPrefName::CHARACTER_VACY,  CharacterPrefName::CHARACTER_SUICIDE,
        CharacterPrefName::CHARACTER_ROBOT,   CharacterPrefName::CHARACTER_NINJA, CharacterPrefName::CHARACTER_MIA};

    Ref<ui::Image> characterImage;
    /// One that stands for everybody else, then the sitters'.
    std::vector<ui::Sprite> characterSprites;

private:
    void OnEnable() override;
};

/// On the holder of the character menu: switches its first two children, the menu and the models, with it.
class CharacterSelectionMenusEnabler : public Behaviour<CharacterSelectionMenusEnabler> {
private:
    void OnEnable() override { SwitchParts(true); }
    void OnDisable() override { SwitchParts(false); }
    void SwitchParts(bool on);
};

/// A material for each family of guns.
struct CustomMaterials {
    MaterialPtr Pistol;
    MaterialPtr Rifle;
    MaterialPtr Shotgun;
    MaterialPtr Sniper;
};

/// The textures of a burning-away look.
struct BurningEffectMaterials {
    TexturePtr BurnRamp;
    TexturePtr DissolveGuide;
    TexturePtr Pixel;
    TexturePtr Ramp;
};

}  // namespace zv::VantorUI
