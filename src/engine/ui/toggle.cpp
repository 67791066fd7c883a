/*
 * Keeps a toggle, its marks and its group in step; turning one on turns the others off through the
 * same `SetOn`.
 */
#include "engine/ui/toggle.h"

namespace zv::ui {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    // Comes before the others go off, so their handlers already find this one on.
    SetOnSilently(on);
    if (on && group_) {
        // A copy, because handlers run inside the loop and may register toggles.
        for (const Ref<Toggle>& other : std::vector(group_->toggles())) {
            if (other && other.get() != this) other->SetOn(false);
        }
    }
    onChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void Toggle::OnClicked() {
    SetOn(group_ || !on_);
}

void ToggleGroup::Register(Ref<Toggle> toggle) {
    if (std::ranges::count(toggles_, toggle) == 0) toggles_.push_back(toggle);
    toggle->group_ = this;
}

}  // namespace zv::ui
