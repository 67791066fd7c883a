#pragma once

#include "menus/common/menu_parts.h"
#include "menus/common/screen_controller.h"

namespace zv::VantorUI {

/// Asks for one to five stars. A good rating goes on to the store's review, a poor one is thanked.
class RateUsPopupMenuController : public Behaviour<RateUsPopupMenuController, PopupController> {
public:
    RateUsPopupMenuController() : Behaviour(PopupStates::RateUs) {}

    StarRating rating;
    /// The action button's text.
    Ref<ui::Text> lblRateUs;
    Ref<Object> closeButton;

    void btnStarOnClick(int starNo);
    void btnRateUsOrThanksOnClick();
    void btnCloseOnClick() { Close(); }

private:
    void OnStart() override;
    Sequence AskForReview();
};

/// Presents the activity that the home menu offers: free the first time, then for an advert.
class ActivityPopupMenuController : public Behaviour<ActivityPopupMenuController, PopupController> {
public:
    ActivityPopupMenuController() : Behaviour(PopupStates::Activity) {}

    /// Child 0 is the advert badge and child 1 the text.
    Ref<Object> btnAction;
    std::vector<ActivityImage> activityImages;
    Ref<ui::Text> lblTitle;
    /// Types itself out when it is shown.
    Ref<ui::Text> lblMessage;
    Ref<Object> testingButtons;

    void btnActionOnClick();
    void btnCloseOnClick();
    void StartActivity();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnBackKey() override { btnCloseOnClick(); }

    void SetMenu(std::string title, std::string message);
    void HandOverToUnlockedPopup();

    Activity::ActivityState activity_{};
    bool isFreeActivityGiven_ = false;
};

}  // namespace zv::VantorUI
