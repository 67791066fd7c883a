#pragma once

#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/screens/screen_kinds.h"
#include "foundation/util/lazy_template.h"

namespace zv::VantorUI {

using PopupTable = std::map<PopupStates, LazyTemplate>;

/// Opens popups over menus and play, and knows which one is in front. It lives for the whole run. A popup's controller
/// calls `DestroyPopup` when it is switched off. The functions may be called while there is no manager.
class PopupsManager : public Behaviour<PopupsManager> {
public:
    static inline Ref<PopupsManager> instance;

    PopupTable Popups;
    /// The newest copy of each kind.
    std::map<PopupStates, Ref<Object>> PopupsClones;
    /// The last is in front.
    std::vector<PopupStates> activePopupsStack;
    PopupStates activePopup = PopupStates::None;
    /// The last menu that asked for a popup.
    Menus parentCanvasName = Menus::NONE;

    /// Draws the popup with the camera of `menuObj`, if that has one. The daily reward opens only when it is due.
    /// `onPopupClose` is called on the closing of any popup, until the next request replaces it.
    static void DisplayPopup(PopupStates popup, Ref<Object> menuObj = {}, Menus menu = Menus::NONE,
                             Handler<> onPopupOpen = {}, Handler<> onPopupClose = {});
    /// Harmless for a popup that has already gone, but for the close callback.
    static void DestroyPopup(PopupStates popup);
    static bool IsPopupEnabled(PopupStates state);
    static PopupStates ActivePopup() { return instance ? instance->activePopup : PopupStates::None; }

private:
    void OnCreate() override;
    void Open(PopupStates popup, Ref<Object> menuObj, Menus menu);
    void Close(PopupStates popup);
};

}  // namespace zv::VantorUI
