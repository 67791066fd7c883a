#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace zv {

/// Asks the store to let the player review the game.
class InappReviewManager : public Behaviour<InappReviewManager> {
public:
    void showRateMenu() { StartSequence(RequestReview()); }

private:
    Sequence RequestReview();
};

/// Some minutes into a run, schedules the notification that invites the player back.
class GreatNotifactions : public Behaviour<GreatNotifactions> {
public:
    /// The notification's title.
    std::string gameName;

private:
    void OnStart() override;
    void ScheduleInvitation();
};

/// The dialog "NativeAndroidRateDialogMenu", which `AdController::PromptRateMenu` opens. Play stops while it is open.
class RateDialog : public Behaviour<RateDialog> {
public:
    static void Open();
    void btnRateOnClick();
    void btnLaterOnClick() { Destroy(object()); }

private:
    void OnEnable() override { Time::Stop(*this); }
    void OnDisable() override { Time::Resume(*this); }
};

}  // namespace zv
