#include "menus/common/save_notice.h"

#include "engine/platform/preferences.h"
#include "foundation/screens/loading_screen_controller.h"
#include "services/adverts/house_advert_presenter.h"
#include "services/adverts/toast.h"

namespace zv {
namespace {

bool IsScreenCovered() {
    return Find<VantorUI::LoadingScreenController>() || Find<HouseAdvertScreen>() || Find<ConsentFormScreen>();
}

}  // namespace

void SaveNotice::OnUpdate() {
    if (IsScreenCovered()) {
        Destroy(shown_);
        isShowing_ = false;
        return;
    }
    if (shown_) return;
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
