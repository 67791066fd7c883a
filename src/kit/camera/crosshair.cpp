/*
 * Sizes and shows the aim mark from the state of the camera and its target's gun. Each late update
 * picks the settings for the weapon, eases the shown spread towards the current one, then draws
 * it. `FollowSpread` must run before `Draw`, which reads the angle it leaves in `fov_`.
 */
#include "kit/camera/crosshair.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/util.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

/// Sustained recoil stops counting at this rate; only a fresh kick opens the crosshair.
constexpr float kRecoilHabituation = 0.5f;

}  // namespace

void Crosshair::OnLateUpdate() {
    const Ref<ThirdPersonCamera> camera = object().Get<ThirdPersonCamera>();
    if (!image || !camera) return;
    const Ref<CharacterMotor> motor = camera->Target;
    const float alpha = camera->CrosshairAlpha();
    const bool isFadingIn = alpha > std::exchange(previousAlpha_, alpha);

    // A weapon change hides the mark unless it is fading in. `Draw` relies on the check for
    // sprites, as it indexes the list.
    bool isShown = motor && (isFadingIn || !motor->IsChangingWeapon()) && !SettingsFor(*motor).Sprites.empty();
    if (isShown) {
        FollowSpread(*camera, SettingsFor(*motor));
        Draw(SettingsFor(*motor), alpha);
        // Scoping hides the mark only after the update, so the spread stays current meanwhile.
        isShown = !motor->IsScoping();
    }
    image->object().SetActive(isShown);
}

void Crosshair::OnDisable() {
    if (image) image->object().SetActive(false);
}

const CrosshairSettings& Crosshair::SettingsFor(const CharacterMotor& motor) const {
    const Ref<BaseGun> gun = motor.ActiveWeapon().Gun();
    if (!gun) return Default;
    if (gun->UseCustomCrosshair) return gun->CustomCrosshair;
    if (gun->Type == WeaponType::Pistol) return Pistol;
    return gun->Type == WeaponType::Rifle ? Rifle : Default;
}

void Crosshair::FollowSpread(const ThirdPersonCamera& camera, const CrosshairSettings& settings) {
    const CharacterMotor& motor = *camera.Target;
    const float recoil = std::max(std::abs(camera.VerticalRecoil), std::abs(camera.HorizontalRecoil));
    float angle = settings.ShakeMultiplier * camera.ShakeOffset() +
                  settings.RecoilMultiplier * std::max(0.0f, recoil - recoil_) + motor.MovementError();
    if (const Ref<BaseGun> gun = motor.ActiveWeapon().Gun()) {
        angle += gun->Error * (motor.IsZooming() ? motor.ZoomErrorMultiplier : 1);
    }
    // Updated after use, so a new kick counts in full against the old level; as `recoil_` catches
    // up, the difference shrinks to nothing.
    recoil_ = Util::Lerp(recoil_, recoil, kRecoilHabituation);
    fov_ = Util::Lerp(fov_, angle, settings.Adaptation);
}

void Crosshair::Draw(const CrosshairSettings& settings, float alpha) {
    // Equal limits would divide by zero, so they count as a tight spread.
    const float spread =
        settings.HighAngle > settings.LowAngle ? InverseLerp(settings.LowAngle, settings.HighAngle, fov_) : 0;
    // With limits of 1.5 and 10, an angle of 5.75 is a spread of 0.5, which picks index 1 of four
    // sprites. At 1080 pixels, a 60 degree view and a scale of 1, the mark is 5.75 * 18 = 103.5
    // pixels wide.
    const float pixelsPerDegree = static_cast<float>(ScreenSize().y) / object().Get<Camera>()->fieldOfView;
    image->sprite =
        settings.Sprites[static_cast<std::size_t>(spread * static_cast<float>(settings.Sprites.size() - 1))];
    image->frame().size = Vec2(Lerp(settings.LowAngle, settings.HighAngle, spread) * settings.Scale * pixelsPerDegree);
    image->color.a = alpha;
}

}  // namespace zv::Kelvro
