#pragma once

#include "engine/core/behaviour.h"

namespace zv::ui {
class Image;
}

namespace zv {

/// Fades the image on its first child to black and, if it has a `fadeOutDelay`, back again; then destroys its object.
/// It runs in real time.
class Fader : public Behaviour<Fader> {
public:
    float fadeInDuration = 0;
    float fadeOutDelay = 0;
    float fadeOutDuration = 0;
    float destroyDelay = 0;

private:
    void OnEnable() override;
    Sequence Run();
    static Sequence Fade(Ref<ui::Image> image, float from, float to, float seconds);

    SequenceId run_{};
};

/// Each time it is enabled, draws its widget's colour, outline and shadow toward one colour.
class UIElementFader : public Behaviour<UIElementFader> {
public:
    Color fadedColor = kClear;
    float waitTime = 3;

private:
    void OnEnable() override;
    Sequence FadeUIElements();
};

/// Each time it is enabled, fades a whole panel by softening its mask, if the hub's switch for faded HUDs is on.
class UIFaderApplyerInChildren : public Behaviour<UIFaderApplyerInChildren> {
public:
    float waitTime = 5;

private:
    void OnEnable() override;
    Sequence FadeRectTransform();
};

}  // namespace zv
