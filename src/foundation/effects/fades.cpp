/*
 * Runs three kinds of fade as coroutines that begin when their component is enabled. Each stops
 * its earlier run before starting another, so two runs never write the same colour or softness.
 * `Fader` waits in fixed steps of milliseconds, while the other two advance by the frame's time.
 */
#include "foundation/effects/fades.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/data_holder.h"

namespace zv {
namespace {

constexpr int kFadeSteps = 20;
/// So much wider than any panel that nothing of it shows.
constexpr float kFullSoftness = 75000;

int WholeMilliseconds(float seconds) {
    return static_cast<int>(seconds * 1000);
}

}  // namespace

// A task, so that a fader that is hidden half way still goes.
void Fader::OnEnable() {
    Stop(run_);
    run_ = StartTask(Run());
}

Sequence Fader::Run() {
    const Ref<ui::Image> image = object().child(0)->Get<ui::Image>();
    co_await Fade(image, 0, 1, fadeInDuration);
    if (fadeOutDelay > 0) {
        co_await Milliseconds(WholeMilliseconds(fadeOutDelay));
        co_await Fade(image, 1, 0, fadeOutDuration);
    }
    if (destroyDelay > 0) {
        Destroy(object(), destroyDelay);
    } else {
        Destroy(object());
    }
}

// Half a second gives 20 steps of 25 ms, and step 10 of a fade from 0 to 1 has an alpha of 0.5.
// The loop ends at 19/20, so the last line sets the exact end; for zero seconds it is all that
// runs.
Sequence Fader::Fade(Ref<ui::Image> image, float from, float to, float seconds) {
    for (int step = 0; seconds > 0 && step < kFadeSteps; ++step) {
        image->color = Color(0, 0, 0, Lerp(from, to, static_cast<float>(step) / kFadeSteps));
        co_await Milliseconds(WholeMilliseconds(seconds) / kFadeSteps);
    }
    image->color = Color(0, 0, 0, to);
}

void UIElementFader::OnEnable() {
    StopSequences();
    StartSequence(FadeUIElements());
}

Sequence UIElementFader::FadeUIElements() {
    for (float progress = 0; progress < 1;) {
        // A `waitTime` of 0 finishes in one pass instead of dividing by zero.
        progress = waitTime > 0 ? progress + Time::delta() / waitTime : 1;
        for (const Ref<ui::Graphic>& graphic : object().GetAll<ui::Graphic>()) {
            // Blends from the present colour, not the first, so the fade speeds up: at progress
            // 0.25, 0.5 and 0.75 about 75, 38 and 9 percent of the difference is left.
            graphic->color = Lerp(graphic->color, fadedColor, progress);
            if (graphic->outline.width > 0) graphic->outline.color = Lerp(graphic->outline.color, fadedColor, progress);
            if (graphic->shadow.offset != Vec2())
                graphic->shadow.color = Lerp(graphic->shadow.color, fadedColor, progress);
        }
        co_await NextFrame();
    }
}

void UIFaderApplyerInChildren::OnEnable() {
    if (!DataHolder::instance || !DataHolder::instance->enableFadedUIElementsOnHud) return;
    StopSequences();
    StartSequence(FadeRectTransform());
}

Sequence UIFaderApplyerInChildren::FadeRectTransform() {
    const Ref<ui::Mask> mask = object().GetOrAdd<ui::Mask>();
    const Vec2 first = mask->softness;
    co_await EndOfFrame();
    for (float progress = 0; progress < 1;) {
        progress = waitTime > 0 ? progress + Time::delta() / waitTime : 1;
        // Blends from the fixed `first`, so the softness grows evenly: from 0 it is 37500 across
        // at half time.
        mask->softness = glm::roundEven(Lerp(first, Vec2(kFullSoftness, 0), progress));
        co_await NextFrame();
    }
}

}  // namespace zv
