#pragma once

#include "engine/ui/control.h"

namespace zv::ui {

/// Clicks when it is released with the pointer still on it.
class Button : public Behaviour<Button, Control> {
public:
    Event<> onClick;
    Event<> onPress;
    /// Wherever the pointer is by then.
    Event<> onRelease;
    /// False for an area that should not be seen to press.
    bool sinks = true;

    /// Does nothing unless it is running and interactable.
    void Click();
    std::vector<HandlerName> handlerNames() const override;

private:
    /// What a kind of button does before `onClick`.
    virtual void OnClicked() {}
    void OnPress(const Pointer&) override { onPress(); }
    void OnRelease(bool clicked) override;
    void Poll() override;
    Look look() const override { return sinks ? PressLook(held()) : Look{}; }
};

}  // namespace zv::ui
