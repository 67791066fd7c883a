#include "menus/common/save_notice.h"

#include <algorithm>

#include "engine/animation/timeline.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "foundation/screens/loading_screen_controller.h"
#include "foundation/screens/popups_manager.h"
#include "services/adverts/house_advert_presenter.h"
#include "services/adverts/toast.h"

namespace zv {
namespace {

/// How long the screen must have been clear, so that it does not flash up between a scene and its cutscene.
constexpr float kSettleSeconds = 0.5f;

/// A cutscene holds the screen, and its captions lie where the notice would.
bool IsCutscenePlaying() {
    return std::ranges::any_of(FindAll<Timeline>(), [](const Ref<Timeline>& timeline) {
        return timeline->playing() && timeline->BoundTo("Camera");
    });
}

/// By a screen that the notice would hide or be hidden by. A popup is read whole, its title and the words on its cards
/// as much as its buttons, and the player closes it soon, so the notice comes after it.
bool IsScreenCovered() {
    return Find<VantorUI::LoadingScreenController>() || Find<HouseAdvertScreen>() || Find<ConsentFormScreen>() ||
           VantorUI::PopupsManager::ActivePopup() != VantorUI::PopupStates::None || IsCutscenePlaying();
}

}  // namespace

void SaveNotice::OnUpdate() {
    if (IsScreenCovered()) {
        Destroy(shown_);
        isShowing_ = false;
        clearSince_.reset();
        return;
    }
    if (!clearSince_) clearSince_ = Time::realNow();
    if (shown_ || Time::realNow() - *clearSince_ < kSettleSeconds) return;
    // It has faded.
    if (std::exchange(isShowing_, false)) notice_.reset();
    if (!notice_) notice_ = Preferences::TakeNotice();
    if (!notice_) return;
    shown_ = Toast::Show(toast.Get(), object(), *notice_, false, staySeconds);
    if (!shown_) return notice_.reset();
    shown_->Get<Toast>()->followsControls = true;
    isShowing_ = true;
}

}  // namespace zv
