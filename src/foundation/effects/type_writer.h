#pragma once

#include "engine/core/behaviour.h"

namespace zv::ui {
class Text;
}

namespace zv {

/// Lays the label's text out whole, then shows its letters one at a time, each that many real milliseconds after the
/// last, so that none of them moves. A text that changes meanwhile types on from where it has got to.
Sequence TypeLetters(Ref<ui::Text> label, int millisecondsPerLetter);

/// Each time it is enabled, types out the text of its widget in real time and then shows the continue buttons. The
/// line is laid out whole from the start, so its letters appear where they will stay.
class UI2DTextTypeWriter : public Behaviour<UI2DTextTypeWriter> {
public:
    Ref<Object> ConitnueButton;
    Ref<Object> ConitnueButton2;

private:
    void OnEnable() override;
    void OnDisable() override;
    Sequence PlayText();
    void ShowButtons(bool isShown);

    Ref<ui::Text> txt_;
};

}  // namespace zv
