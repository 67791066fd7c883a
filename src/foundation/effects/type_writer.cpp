/*
 * Reveals a label's text by raising its count of shown letters. Enabling hides the continue
 * buttons and starts the typing sequence, which shows them again at its end; disabling stops it
 * early.
 */
#include "foundation/effects/type_writer.h"

#include "engine/ui/text.h"

namespace zv {
namespace {

constexpr int kMillisecondsPerLetter = 50;

}  // namespace

Sequence TypeLetters(Ref<ui::Text> label, int millisecondsPerLetter) {
    for (label->shownLetters = 0; label->shownLetters < label->letterCount();) {
        co_await Milliseconds(millisecondsPerLetter);
        // The label may have been destroyed during the wait, so it is tested before it is touched
        // again.
        if (!label) co_return;
        ++label->shownLetters;
    }
    label->shownLetters = ui::Text::kAllLetters;
}

void UI2DTextTypeWriter::OnEnable() {
    txt_ = object().Get<ui::Text>();
    // Without a text there is nothing to type, so the buttons show at once.
    ShowButtons(!txt_);
    if (txt_) StartSequence(PlayText());
}

// A line cut short shows whole, and is typed from its start the next time.
void UI2DTextTypeWriter::OnDisable() {
    StopSequences();
    if (txt_) txt_->shownLetters = ui::Text::kAllLetters;
}

Sequence UI2DTextTypeWriter::PlayText() {
    co_await TypeLetters(txt_, kMillisecondsPerLetter);
    ShowButtons(true);
}

void UI2DTextTypeWriter::ShowButtons(bool isShown) {
    for (const Ref<Object>& button : {ConitnueButton, ConitnueButton2}) {
        if (button) button->SetActive(isShown);
    }
}

}  // namespace zv
