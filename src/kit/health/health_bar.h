#pragma once

#include "engine/core/behaviour.h"

namespace zv::ui {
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
