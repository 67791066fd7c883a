#include "foundation/effects/type_writer.h"

#include "engine/ui/text.h"

namespace zv {
namespace {

constexpr int kMillisecondsPerLetter = 50;

}  // namespace

void UI2DTextTypeWriter::OnEnable() {
    txt_ = object().Get<ui::Text>();
    ShowButtons(!txt_);
    if (!txt_) return;
    txt_->shownLetters = 0;
    StartSequence(PlayText());
}

// A line cut short shows whole, and is typed from its start the next time.
void UI2DTextTypeWriter::OnDisable() {
    StopSequences();
    if (txt_) txt_->shownLetters = ui::Text::kAllLetters;
}

// The text may change while it types; what is shown so far stays.
Sequence UI2DTextTypeWriter::PlayText() {
    while (txt_->shownLetters < txt_->letterCount()) {
        ++txt_->shownLetters;
        co_await Milliseconds(kMillisecondsPerLetter);
    }
    txt_->shownLetters = ui::Text::kAllLetters;
    ShowButtons(true);
}

void UI2DTextTypeWriter::ShowButtons(bool isShown) {
    for (const Ref<Object>& button : {ConitnueButton, ConitnueButton2}) {
        if (button) button->SetActive(isShown);
    }
}

}  // namespace zv
