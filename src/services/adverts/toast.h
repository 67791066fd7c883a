#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace zv::ui {
class Text;
}

namespace zv {

/// A strip of text near the bottom of a menu, over no control, that stays a moment, then sinks and fades.
class Toast : public Behaviour<Toast> {
public:
    Ref<ui::Text> label;

    /// Copies `original` onto the canvas that holds `menu`, so that a button inside a popup may name itself as the
    /// menu.
    static void Show(Ref<Object> original, Object& menu, std::string statement, bool isBesideRectangle);

private:
    void Place(bool isBesideRectangle);
    /// Goes up, aside or narrower until it hides no control.
    void MoveClearOfControls();
    static Sequence FadeAway(Ref<Object> strip);
};

}  // namespace zv
