#pragma once

#include "engine/core/behaviour.h"

namespace zv::ui {
class Slider;
class Text;
}  // namespace zv::ui

// What the buttons of the testing panels and the console do. Each screen shows or hides its own panel.
namespace zv::Testing {

/// On the panel of the mode, gun and hero menus.
class MenuTestingButtons : public Behaviour<MenuTestingButtons> {
public:
    void btnUnlockModesOnClick() const;
    void btnLockWeaponOnClick() const;
    void btnLockCharacterOnClick() const;

private:
    void OfferUnlockAll() const;
};

/// On the panel of the unlocked and activity popups, whose second child is a dropdown of the playable activities.
class ActivityTestingButtons : public Behaviour<ActivityTestingButtons> {
public:
    void btnStartActivtyTestingClick() const;

private:
    void OnEnable() override;
};

/// On the HUD's panel.
class HudTestingButtons : public Behaviour<HudTestingButtons> {
public:
    void killPlayer() const;
    void killEnemies() const;
    /// Does nothing in the flag run.
    void btnDisableEnablePLayerOnClick() const;
    // These two are for cover levels.
    void btnInputDisablerStateContorllerOnClick() const;
    void btnSetPlayerFollowerVCamFollowLookaTargetsOnClick() const;
    void SetPalletsAmount(int amount) const;
};

/// Shows `panel` while a cover level runs the player to the next cover, for which it hides the HUD and its panel.
class CoverRunPanel : public Behaviour<CoverRunPanel> {
public:
    Ref<Object> panel;

private:
    void OnLateUpdate() override;
};

/// The commands beside the log, and its two read-outs.
class ConsoleCommands : public Behaviour<ConsoleCommands> {
public:
    Ref<ui::Text> timeScaleText;
    Ref<ui::Text> eventSystemText;

    // Unlike the HUD's buttons, these two leave cover levels alone.
    void KillPlayer() const;
    void killAllEnemies() const;
    /// Story levels only.
    void GenerateWeaponPickUp() const;
    // Reserved: these have buttons but no effect.
    void MaxHealth() const {}
    void Add10Sec() const {}
    void Subtract10Sec() const {}

private:
    void OnUpdate() override;
};

/// Holds a bullet speed that is set by a slider, for whoever is tuning one to read.
class TestingManager : public Behaviour<TestingManager> {
public:
    static inline Ref<TestingManager> instance;

    float bulletSpeed = 80;
    Ref<ui::Text> bulletSpeedText;
    Ref<ui::Slider> bulletSpeedSlider;

    void updateBulletSpeed();

private:
    void OnCreate() override;
};

/// Keeps its object switched off outside the testing mode.
class TestingObjectsHandler : public Behaviour<TestingObjectsHandler> {
public:
    /// Keeps it off in the testing mode too.
    bool isEditorOnly = false;

private:
    void OnEnable() override;
};

/// Switches `holder` on in a scene that runs without the persistent managers, and else removes its own object.
class EnableIfDirect : public Behaviour<EnableIfDirect> {
public:
    Ref<Object> holder;

private:
    void OnEnable() override;
};

}  // namespace zv::Testing
