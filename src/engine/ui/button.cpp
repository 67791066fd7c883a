#include "engine/ui/button.h"

#include "engine/input/input.h"
#include "engine/ui/queries.h"

namespace zv::ui {

void Button::Click() {
    if (!running() || !interactable) return;
    const Ref<Button> alive = this;
    feedback();
    OnClicked();
    if (alive) onClick();
}

std::vector<HandlerName> Button::handlerNames() const {
    std::vector<HandlerName> names;
    for (const Event<>* event : {&onClick, &onPress, &onRelease}) {
        std::ranges::move(NamesOf(*event), std::back_inserter(names));
    }
    return names;
}

void Button::OnRelease(bool clicked) {
    const Ref<Button> alive = this;
    onRelease();
    if (alive && clicked) Click();
}

void Button::Poll() {
    if (std::ranges::none_of(keys, Input::KeyPressed) || !interactable || IsCovered(*this)) return;
    // Of two controls in reach that share a key, one press works only the first; the back key is shared with screens.
    if (std::ranges::any_of(keys, Input::TakeKey)) Click();
}

}  // namespace zv::ui
