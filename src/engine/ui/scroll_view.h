#pragma once

#include "engine/ui/control.h"

namespace zv::ui {

/// Slides a child along one axis by drag or wheel, with inertia, in real time. Content that is moved past an end, by
/// hand or by code, springs back. Add a `Mask` to clip it.
class ScrollView : public Behaviour<ScrollView, Control> {
public:
    Ref<Frame> content;
    Axis axis = kHorizontal;
    /// Where content shorter than the view rests: 0 at the start, 0.5 in the middle.
    float restAlignment = 0;

    /// 0 at the left or top, 1 at the far end.
    float progress() const;
    /// Lays out first, so that it works on content that was only just added.
    void SetProgress(float progress);
    /// Scrolls a descendant as near to the middle as the ends allow, at once.
    void Reveal(const Frame& item);
    /// The part of the content that is in view, up to 1.
    float visibleFraction() const;
    /// Glides that far towards the end.
    void Nudge(float distance);

private:
    void OnPress(const Pointer&) override { velocity_ = 0; }
    void Drag(const Pointer& pointer) override;
    bool keepsDrag() const override { return true; }
    void Poll() override;
    void Arrange() override;

    float range() const;
    float offset() const;
    void SetOffset(float offset);
    void JumpTo(float offset);

    float velocity_ = 0;
};

/// Shows and sets how far a view is scrolled.
class Scrollbar : public Behaviour<Scrollbar, Control> {
public:
    Ref<ScrollView> view;
    Ref<Frame> handle;

    float value() const { return view ? view->progress() : 0; }
    void SetValue(float value);

private:
    void OnPress(const Pointer& pointer) override { Drag(pointer); }
    void Drag(const Pointer& pointer) override;
    bool keepsDrag() const override { return true; }
    void Arrange() override;
};

}  // namespace zv::ui
