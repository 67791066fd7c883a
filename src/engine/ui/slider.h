#pragma once

#include "engine/ui/control.h"

namespace zv::ui {

class Image;

/// A value along the width of its frame. Not interactable, it serves as a progress bar.
class Slider : public Behaviour<Slider, Control> {
public:
    float minValue = 0;
    float maxValue = 1;
    Event<float> onChanged;
    /// Either may be unset.
    Ref<Image> fill;
    Ref<Frame> handle;

    float value() const { return value_; }
    /// Clamps, and raises `onChanged` if it changes.
    void SetValue(float value);
    std::vector<HandlerName> handlerNames() const override { return NamesOf(onChanged); }

private:
    void OnPress(const Pointer& pointer) override { Drag(pointer); }
    void Drag(const Pointer& pointer) override;
    bool keepsDrag() const override { return true; }
    void Arrange() override;

    float value_ = 0;
};

}  // namespace zv::ui
