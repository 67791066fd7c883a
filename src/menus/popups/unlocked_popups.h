#pragma once

#include "menus/common/menu_parts.h"
#include "menus/common/screen_controller.h"

namespace zv::Characters {
struct ShootingCharacter;
}
namespace zv::Weapons {
struct ShootingWeapon;
}

namespace zv::VantorUI {

NAMED_ENUM(UnlockedObjectImageState, MultiplayerMode, Characters, Weapons, WeaponUnlock, BubbleMode, CoverMode,
           MazeMode)
NAMED_ENUM(ActionButtonStates, CloseMenu, TryMultiplayerMode, UnlockCharacter, UnlockWeapon,
           WeaponUnlockAndRetryActivity, TryBubbleMode, TryCoverMode, TryMazeMode)

struct UnlockedObject {
    UnlockedObjectImageState state{};
    /// A picture, or for a hero or weapon a holder of previews.
    Ref<Object> imgGameobject;
};

/// Announces a new mode, with a button to try it, or gives away a hero or weapon: the first free, later ones for an
/// advert.
class FeatureUnlockedPopupMenuController : public Behaviour<FeatureUnlockedPopupMenuController, PopupController> {
public:
    struct Requirements {
        std::string actionButtonText;
        std::string title;
        std::string message;
        ActionButtonStates actionState{};
        float actionButtonActivateDelay = 0;
        UnlockedObjectImageState imageState{};
    };

    static inline Ref<FeatureUnlockedPopupMenuController> instance;

    FeatureUnlockedPopupMenuController() : Behaviour(PopupStates::Unlocked) {}

    /// Child 0 is the advert badge and child 1 the text.
    Ref<Object> btnAction;
    Ref<Object> btnClose;
    std::vector<UnlockedObject> unlockedObjectsImages;
    Ref<ui::Text> lblTitle;
    /// Types itself out when it is shown.
    Ref<ui::Text> lblMessage;
    Ref<Object> testingButtons;

    /// Opens the popup and fills it.
    static void Announce(Requirements requirements);
    /// The popup stays switched off until it has been told what to show.
    void SetMenuRequirements(Requirements requirements);

    void btnActionOnClick();
    /// A free item is still given, but not equipped.
    void btnCloseOnClick();

    void UnlockCharacter();
    void UnlockWeapon();
    void UnlockWeaponAndRetryActivity();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnBackKey() override { btnCloseOnClick(); }
    void OnClosed() override;
    bool IsInFront() const override;

    Ref<Object> picture() const;
    void PresentCharacter();
    void PresentWeapon();
    void ShowAdvertPrice();
    void ReportMode(std::string_view status) const;
    void TryMultiplayerMode();
    void TryStoryMode(int mode, GameScene scene);
    void EquipWeapon();
    /// Closes the popup, and lets a win menu behind it go on.
    void DisableMenu();

    Requirements shown_;
    const Characters::ShootingCharacter* characterToUnlock_ = nullptr;
    const Weapons::ShootingWeapon* weaponToUnlock_ = nullptr;
    bool isFree_ = false;
};

/// Confirms that every level has been unlocked, for good or on trial.
class LevelsUnlockedPopupMenuController : public Behaviour<LevelsUnlockedPopupMenuController, PopupController> {
public:
    LevelsUnlockedPopupMenuController() : Behaviour(PopupStates::UnlockAllLevels) {}

    Ref<ui::Text> UnlockMsg;

    void btnCloseOnClick() { Close(); }

private:
    void OnEnable() override;
};

}  // namespace zv::VantorUI
