#include "menus/common/save_notice.h"

#include "engine/platform/preferences.h"
#include "foundation/screens/loading_screen_controller.h"
#include "services/adverts/toast.h"

namespace zv {

void SaveNotice::OnUpdate() {
    if (shown_ || Find<VantorUI::LoadingScreenController>()) return;
    std::optional<std::string> notice = Preferences::TakeNotice();
    if (!notice) return;
    shown_ = Toast::Show(toast.Get(), object(), std::move(*notice), false, staySeconds);
    if (shown_) shown_->Get<Toast>()->followsControls = true;
}

}  // namespace zv
