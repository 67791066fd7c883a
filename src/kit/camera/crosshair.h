#pragma once

#include "engine/core/behaviour.h"
#include "kit/camera/crosshair_settings.h"

namespace zv::ui {
class Image;
}

namespace zv::Kelvro {

class CharacterMotor;
class ThirdPersonCamera;

/// The aim mark of the play camera beside it; it opens up with the spread. Disabling it hides the mark.
class Crosshair : public Behaviour<Crosshair> {
public:
    /// After the camera.
    static constexpr int kUpdateOrder = 120;

    /// `Default` serves every gun that is neither a pistol nor a rifle, and bare hands.
    CrosshairSettings Default, Pistol, Rifle;
    /// Centred on a canvas that measures in pixels.
    Ref<ui::Image> image;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    const CrosshairSettings& SettingsFor(const CharacterMotor& motor) const;
    void FollowSpread(const ThirdPersonCamera& camera, const CrosshairSettings& settings);
    void Draw(const CrosshairSettings& settings, float alpha);

    float recoil_ = 0;
    /// The spread as shown, in degrees.
    float fov_ = 0;
    float previousAlpha_ = 0;
};

}  // namespace zv::Kelvro
