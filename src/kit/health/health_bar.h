#pragma once

#include "engine/core/behaviour.h"

namespace zv::ui {
class Frame;
class Image;
class Text;
}  // namespace zv::ui

namespace zv::Kelvro {

class CharacterMotor;

/// A widget that follows one character's health and name.
class HealthBar : public Behaviour<HealthBar> {
public:
    Ref<Object> Target;
    bool HideWhenDead = true;
    bool HideWhenNone = true;
    /// The child that holds everything to be seen.
    Ref<Object> Panel;
    Ref<ui::Image> Fill;
    Ref<ui::Text> Name;

private:
    void OnLateUpdate() override;
};

/// On a bar that floats over a character: keeps it from swelling as the camera comes near or dwindling far off, and
/// fades it out while a wall stands between the camera and the character it belongs to.
class FloatingBar : public Behaviour<FloatingBar> {
public:
    /// Faded as a whole.
    Ref<ui::Frame> Panel;
    /// Nearer than the one, or farther than the other, in metres along the view, the bar keeps the size on the screen
    /// that it has there.
    float NearDistance = 8;
    float FarDistance = 18;
    /// Opacity gained or lost in a second.
    float FadeSpeed = 6;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    bool IsInView(Vec3 eye) const;

    Vec3 scale_{1};
    bool hasScale_ = false;
};

/// Points the `HealthBar` beside it at whoever a fighter is aiming at.
class EnemyHealth : public Behaviour<EnemyHealth> {
public:
    Ref<CharacterMotor> Motor;
    /// How long the bar lingers once the aim has moved off.
    float HideDelay = 0.5f;

private:
    void OnUpdate() override;

    float sinceLost_ = 0;
};

}  // namespace zv::Kelvro
