/*
 * Opens copies of popup templates and tracks which kind is in front. Opening pushes the kind onto
 * a stack and keeps the copy; closing takes it off, makes the kind below active and destroys the
 * copy. One close callback serves all popups and is held outside the manager, so it runs even
 * without one.
 */
#include "foundation/screens/popups_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/data_holder.h"

namespace zv::VantorUI {
namespace {

Global<Handler<>> closeCallback;

// The starting canvas has the camera on its own object; other menus lend the one their canvas
// draws with. An empty result leaves the popup's canvas as its template has it.
Ref<Camera> CameraOf(Ref<Object> menuObj, Menus menu) {
    if (!menuObj) return {};
    if (menu == Menus::STARTING_CANVAS) return menuObj->Get<Camera>();
    const Ref<ui::Canvas> canvas = menuObj->Get<ui::Canvas>();
    return canvas ? canvas->camera : nullptr;
}

}  // namespace

void PopupsManager::OnCreate() {
    KeepAcrossScenes(object());
    instance = this;
}

void PopupsManager::DisplayPopup(PopupStates popup, Ref<Object> menuObj, Menus menu, Handler<> onPopupOpen,
                                 Handler<> onPopupClose) {
    closeCallback = onPopupClose;
    if (!instance) return;
    if (menuObj) instance->parentCanvasName = menu;
    // Called before the daily reward is checked and the template looked up, so it runs even if no
    // popup opens.
    onPopupOpen();
    if (popup != PopupStates::DailyReward || DataHolder::ShouldDisplayDailyRewardPopup())
        instance->Open(popup, menuObj, menu);
}

void PopupsManager::Open(PopupStates popup, Ref<Object> menuObj, Menus menu) {
    const Ref<Object> original = Popups[popup].Get();
    if (!original) return;
    activePopupsStack.push_back(popup);
    activePopup = popup;

    // Remembered before it wakes: a popup may close itself while it is being enabled.
    original->SetActive(false);
    // Copied while inactive, so that the camera is in place before the copy is enabled.
    const Ref<Object> copy = Instantiate(original);
    PopupsClones[popup] = copy;
    if (const Ref<Camera> camera = CameraOf(menuObj, menu)) {
        const Ref<ui::Canvas> canvas = copy->Get<ui::Canvas>();
        canvas->mode = ui::CanvasMode::Camera;
        canvas->camera = camera;
    }
    copy->SetActive(true);
}

void PopupsManager::DestroyPopup(PopupStates popup) {
    if (instance) instance->Close(popup);
    // Copied out first, as the callback may itself ask for a popup and so replace the stored one.
    const Handler<> onPopupClose = *closeCallback;
    onPopupClose();
}

void PopupsManager::Close(PopupStates popup) {
    const auto newest = std::ranges::find(activePopupsStack.rbegin(), activePopupsStack.rend(), popup);
    // Removes the newest match only: from 1, 2, 1, closing 1 leaves 1, 2 and makes 2 active. The
    // `base()` of a reverse iterator lies one past its element, hence the step.
    if (newest != activePopupsStack.rend()) activePopupsStack.erase(std::next(newest).base());
    activePopup = activePopupsStack.empty() ? PopupStates::None : activePopupsStack.back();
    // The entry is emptied before the destruction starts, so a call back into here meanwhile finds
    // no copy to destroy twice.
    Destroy(std::exchange(PopupsClones[popup], {}));
}

bool PopupsManager::IsPopupEnabled(PopupStates state) {
    return instance && instance->PopupsClones[state];
}

}  // namespace zv::VantorUI
