#pragma once

#include "engine/core/behaviour.h"
#include "foundation/screens/screen_kinds.h"
#include "services/adverts/ad_kinds.h"

namespace zv::VantorUI {

/// What the controllers of all menus and popups do alike. It sits on the root of its screen, and takes over `OnUpdate`
/// and `OnDisable`: override `OnFrame` and `OnClosed` instead.
class ScreenController : public Component {
public:
    /// Switches the screen off, which also removes it.
    void Close() { object().SetActive(false); }

protected:
    /// The back key, while this screen is in front.
    virtual void OnBackKey() {}
    virtual void OnFrame() {}
    /// Also when the scene is unloaded.
    virtual void OnClosed() {}

    /// True the first time only. Guard whatever pays or leaves with it, so that a double tap acts once.
    bool Commit() { return !std::exchange(isCommitted_, true); }
    bool isCommitted() const { return isCommitted_; }

    /// Asks for a rewarded advert, with any toast over this screen. Does nothing without the advert services.
    void RequestAdvert(AdsRewards reward) const;
    /// The same, reported as clicked.
    void RequestReportedAdvert(AdsRewards reward) const;
    static void ReportAwarded(AdsRewards reward);
    /// Through this screen's `AdsCaller`, if it has one.
    void RequestInterstitial() const;
    /// Opens a popup that is drawn with this screen's camera.
    void ShowPopup(PopupStates popup) const;

private:
    void OnUpdate() final;
    void OnDisable() final;

    virtual bool IsInFront() const = 0;
    virtual void Unlist() const = 0;

    bool isCommitted_ = false;
};

/// `class ExitMenuController : public Behaviour<ExitMenuController, MenuController>`, with the constructor
/// `ExitMenuController() : Behaviour(MenuState::UI_Exit) {}`.
class MenuController : public ScreenController {
public:
    explicit MenuController(MenuState state) : state_(state) {}

    /// Closes this menu and opens that one. Only the first call counts.
    void SetMenuToDisplay(MenuState menu);

private:
    bool IsInFront() const override;
    void Unlist() const override;

    MenuState state_;
};

class PopupController : public ScreenController {
public:
    explicit PopupController(PopupStates state) : state_(state) {}

protected:
    void OnBackKey() override { Close(); }
    bool IsInFront() const override;

private:
    void Unlist() const override;

    PopupStates state_;
};

}  // namespace zv::VantorUI
