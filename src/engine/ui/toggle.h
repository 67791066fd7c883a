#pragma once

#include "engine/ui/button.h"

namespace zv::ui {

class ToggleGroup;

/// A switch that flips when clicked.
class Toggle : public Behaviour<Toggle, Button> {
public:
    Event<bool> onChanged;
    /// Shown while on, and while off. Either may be unset.
    Ref<Object> onMark;
    Ref<Object> offMark;

    bool isOn() const { return on_; }
    /// Raises `onChanged` if it changes, after the toggle of its group that goes off has raised its own.
    void SetOn(bool on);
    void SetOnSilently(bool on);
    std::vector<HandlerName> handlerNames() const override { return NamesOf(onChanged); }

private:
    friend class ToggleGroup;

    void OnClicked() override;

    bool on_ = false;
    Ref<ToggleGroup> group_;
};

/// Toggles of which at most one is on. A click never switches that one off.
class ToggleGroup : public Behaviour<ToggleGroup> {
public:
    /// Registering twice is harmless.
    void Register(Ref<Toggle> toggle);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace zv::ui
