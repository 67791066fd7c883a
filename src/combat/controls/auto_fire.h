#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/sprite.h"

namespace zv::ui {
class Image;
}

namespace zv::Kelvro {
class CharacterMotor;
class ThirdPersonInput;
}  // namespace zv::Kelvro

namespace zv::Vantor {

/// On the player: pulls the trigger while the aim rests on a rival, if the player has switched that on.
class AutoFire : public Behaviour<AutoFire> {
public:
    bool enableAutoFire = true;
    bool isCoverMode = false;
    // The switch of a cover level's last kill, which stays off.
    bool enableLastKillOptionsChecking = false;
    bool isLastKillOptionsSetOnce = false;

private:
    enum class Sighting { Nothing, Target, TeamMate };

    void OnEnable() override;
    void OnPhysicsStep() override;
    Sighting Look() const;

    Ref<Kelvro::CharacterMotor> motor_;
    Ref<Kelvro::ThirdPersonInput> input_;
};

/// On the HUD: the auto-fire switch.
class AutoFireController : public Behaviour<AutoFireController> {
public:
    Ref<ui::Image> autoFireImage;
    ui::Sprite onImage;
    ui::Sprite offImage;

    void onAutoFire();
    /// For the last kill: holds auto fire off until the HUD goes, and leaves the player's saved choice alone.
    void turnOffAutoFire();

private:
    void OnEnable() override { ShowSetting(); }
    void OnDestroy() override;
    /// The picture, the controls and the trigger, after auto fire has changed.
    void Refresh();
    void ShowSetting();
};

}  // namespace zv::Vantor
