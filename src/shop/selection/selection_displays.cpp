/*
 * Draws the parts that the selection menus share: sliding stat bars, a counting label, the row of
 * item buttons and the button with three faces. The bar and label are sequences that take small
 * timed steps from what is on screen. ItemRow works in two stages, SetToDefault first and Refresh
 * after it, because Refresh removes locks but does not put them back.
 */
#include "shop/selection/selection_displays.h"

#include <charconv>

#include "engine/core/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/data_holder.h"
#include "foundation/settings/game_constants.h"
#include "foundation/util/helper_methods.h"
#include "shop/catalogues.h"

namespace zv::VantorUI {
namespace {

constexpr float kBarStep = 0.01f;
constexpr float kPulseGrowth = 0.1f;
constexpr TweenSettings kPulse{.seconds = 1.5f, .ease = Ease::Linear, .loop = TweenLoop::PingPong, .realTime = true};

enum ItemChild { kSelectionMark, kShownMark, kHiddenMark, kNameHolder, kLockMark };

/// A long way is taken in quicker steps.
int StepMilliseconds(int from, int to) {
    // From 20 to 80 is 60 steps of 2 ms, or 120 ms; from 50 to 70 is 20 steps of 7 ms, or 140 ms.
    return std::abs(to - from) > 40 ? 2 : 7;
}

int WholePercent(float fraction) {
    return static_cast<int>(fraction * 100);
}

}  // namespace

Sequence SlideStatBar(Ref<ui::Image> bar, float stat) {
    const int from = WholePercent(bar->fill());
    const int to = WholePercent(stat);
    // Fills of 0.504 and 0.507 are both 50 percent, so the bar stays put.
    if (from == to) co_return;
    const float direction = to > from ? 1 : -1;
    // The sign lets one test serve both directions. The bar stops on reaching the stat or passing
    // it by less than a step.
    while ((stat - bar->fill()) * direction > 0) {
        co_await Milliseconds(StepMilliseconds(from, to));
        bar->SetFill(bar->fill() + kBarStep * direction);
    }
}

Sequence CountLabelTo(Ref<ui::Text> label, int target) {
    // from_chars leaves this untouched when it finds no number, so the label then starts at the
    // target and the loop does not run.
    int from = target;
    std::from_chars(label->text.data(), label->text.data() + label->text.size(), from);
    label->text = std::to_string(from);
    for (int shown = from; shown != target;) {
        co_await Milliseconds(StepMilliseconds(from, target));
        shown += target > from ? 1 : -1;
        label->text = std::to_string(shown);
    }
}

void ItemRow::SetToDefault(const Shelf& shelf) const {
    for (int index = 0; index < shelf.count(); ++index) {
        Object& button = *buttons.at(index);
        button.Get<ui::Image>()->sprite = lockedBG;
        for (const int child : {kShownMark, kNameHolder, kLockMark}) button.child(child)->SetActive(true);
        for (const int child : {kSelectionMark, kHiddenMark}) button.child(child)->SetActive(false);
        button.child(kNameHolder)->child(0)->Get<ui::Text>()->text = shelf.at(index).name;
        button.SetSiblingIndex(index);
    }
}

void ItemRow::Refresh(const Shelf& shelf, int selected) const {
    for (int index = 0; index < shelf.count(); ++index) {
        Object& button = *buttons.at(index);
        button.child(kSelectionMark)->SetActive(index == selected);
        // A locked item keeps its background and lock, even when it carries the selection mark.
        if (shelf.at(index).locked) continue;
        button.Get<ui::Image>()->sprite = index == selected ? selectedBG : unlockedBG;
        button.child(kLockMark)->SetActive(false);
    }
}

void ItemRow::SnapTo(int index) const {
    // The buttons may have just been reordered or shown, so their positions are brought up to date
    // before scrolling to one.
    ui::LayOutNow(scrollRect->object());
    scrollRect->Reveal(*buttons.at(index)->Get<ui::Frame>());
}

void ActionButton::ShowLabel() {
    Show(kLabel);
}

void ActionButton::ShowPrice(int price) {
    object().child(kPrice)->child(1)->Get<ui::Text>()->text = HelperMethods::GroupDigits(price);
    // Having exactly the price is enough to pay. Without adverts the price stays up even when the
    // player is short.
    Show(GameConstants::GetTotalCoins() < price && DataHolder::instance->enableAds ? kAdvert : kPrice);
}

void ActionButton::Show(Face face) {
    // Remembered so that OnEnable can show the same face again, which also restarts a pulse that
    // could not start while the button was not running.
    face_ = face;
    for (const Face each : {kLabel, kPrice, kAdvert}) object().child(each)->SetActive(each == face);
    Stop(pulse_);
    // A pulse stopped midway leaves the button swollen, so its size is put back before another
    // face shows or a new pulse begins.
    object().SetLocalScale(Vec3(1));
    if (face != kLabel || !running()) return;
    pulse_ = StartSequence(Tween(kPulse, [button = Ref<Object>(object())](float swell) {
        button->SetLocalScale({Vec2(1 + kPulseGrowth * swell), 1});
    }));
}

}  // namespace zv::VantorUI
