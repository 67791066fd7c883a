#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace zv::ui {
class Text;
}

namespace zv {

/// A strip of text near the bottom of a menu, over no control, that stays a moment, then sinks and fades.
class Toast : public Behaviour<Toast> {
public:
    Ref<ui::Text> label;
    /// Moves again whenever the controls do, for one that stays while the screens change under it.
    bool followsControls = false;

    static constexpr float kStaySeconds = 2;

    /// Copies `original` onto the canvas that holds `menu`, so that a button inside a popup may name itself as the
    /// menu. Returns the copy, which goes once it has faded.
    static Ref<Object> Show(Ref<Object> original, Object& menu, std::string statement, bool isBesideRectangle,
                            float staySeconds = kStaySeconds);

private:
    void OnUpdate() override;
    void Place(bool isBesideRectangle);
    /// Goes up, aside or narrower until it hides no control.
    void MoveClearOfControls();
    std::vector<Rect> ControlsNow() const;

    bool isBesideRectangle_ = false;
    /// Where the controls were when it last moved clear of them, in pixels.
    std::vector<Rect> controlsSeen_;
    static Sequence FadeAway(Ref<Object> strip, float staySeconds);
};

}  // namespace zv
