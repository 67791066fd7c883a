/*
 * Keeps a value within its range and turns it into a fill share and a handle position at layout;
 * presses, drags and callers all change it through `SetValue`.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace zv::ui {

void Slider::SetValue(float value) {
    value = std::min(std::max(value, minValue), maxValue);
    // Stored before the event goes out, so a handler that reads `value()` gets the new one.
    if (std::exchange(value_, value) != value) onChanged(value);
}

void Slider::Drag(const Pointer& pointer) {
    const Rect& track = frame().bounds();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, frame().FromScreen(pointer.position).x)));
}

void Slider::Arrange() {
    const float part = InverseLerp(minValue, maxValue, value_);
    if (fill) fill->SetFill(part);
    if (handle) handle->anchorMin.x = handle->anchorMax.x = part;
}

}  // namespace zv::ui
