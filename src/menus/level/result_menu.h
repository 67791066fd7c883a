#pragma once

#include "menus/common/menu_parts.h"
#include "menus/common/screen_controller.h"

namespace zv::VantorUI {

/// What the win and defeat menus share: the ways out to the front menus, and keeping adverts from their popups.
class ResultMenu : public MenuController {
public:
    using MenuController::MenuController;

    void GoToModeSelection() { LeaveFor(MenuState::UI_ModeSelection); }
    void GoToLevelSelection() { LeaveFor(MenuState::UI_MissionSelection); }

protected:
    /// How long after opening a result menu counts its coins.
    static constexpr float kPayDelay = 1;

    /// Counts the coins that the level's result has left owing onto the balance a second later, whatever becomes of the
    /// menu. `alsoThen` runs at that moment too.
    void PayShortly(void (*alsoThen)() = nullptr);
    void LeaveFor(MenuState frontMenu);
    /// Switches the menu's `AdsCaller` off until the popup that has just opened is gone.
    void HoldAdvertsBack();

private:
    void OnFrame() override;
    void SetAdsCallerActiveState(bool isActive);

    bool isAdCallSent_ = true;
};

}  // namespace zv::VantorUI
