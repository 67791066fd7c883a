#include "foundation/effects/type_writer.h"

#include "engine/ui/text.h"

namespace zv {
namespace {

constexpr int kMillisecondsPerLetter = 50;

bool ContinuesLetter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void UI2DTextTypeWriter::OnEnable() {
    txt_ = object().Get<ui::Text>();
    ShowButtons(!txt_);
    if (!txt_) return;
    statement_ = std::exchange(txt_->text, "");
    StartSequence(PlayText());
}

// A line cut short would be all there is to type the next time.
void UI2DTextTypeWriter::OnDisable() {
    StopSequences();
    if (txt_ && statement_.starts_with(txt_->text)) txt_->text = statement_;
}

Sequence UI2DTextTypeWriter::PlayText() {
    for (std::size_t next = 0; next < statement_.size();) {
        do {
            txt_->text += statement_[next++];
        } while (ContinuesLetter(statement_[next]));
        co_await Milliseconds(kMillisecondsPerLetter);
    }
    if (txt_->text == statement_) ShowButtons(true);
}

void UI2DTextTypeWriter::ShowButtons(bool isShown) {
    for (const Ref<Object>& button : {ConitnueButton, ConitnueButton2}) {
        if (button) button->SetActive(isShown);
    }
}

}  // namespace zv
