/*
 * Gives UI tests a canvas, a way to make widgets on it, and fingers and keys that act frame by
 * frame. Each input helper feeds its event to Input and then steps, so the effects can be checked
 * as soon as it returns.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "support/engine/engine_test.h"

namespace zv::ui {

MATCHER_P4(IsRect, left, top, right, bottom, "") {
    *result_listener << "is " << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    // Each corner may be off by less than 0.1, which absorbs rounding in layout.
    return Length(arg.min - Vec2(left, top)) < 0.1f && Length(arg.max - Vec2(right, bottom)) < 0.1f;
}

/// A 1280 x 720 overlay canvas, and one finger.
class UiTest : public EngineTest {
protected:
    template <class T>
    static Ref<T> Make(Ref<Object> parent, Vec2 size, Vec2 position = {}) {
        const Ref<Frame> frame = NewFrame("Widget", parent);
        frame->size = size;
        frame->position = position;
        // The object already has a Frame, so Make<Frame> gets that one back and does not add a
        // second.
        return frame->object().GetOrAdd<T>();
    }

    void Touch(Input::TouchPhase phase, Vec2 point, int finger = 0) {
        // One event to a frame. For events that must share a frame, call Input::FeedTouch directly
        // and step once after the last.
        Input::FeedTouch(finger, phase, point);
        Step();
    }
    void Down(Vec2 point, int finger = 0) { Touch(Input::TouchPhase::Began, point, finger); }
    void Move(Vec2 point, int finger = 0) { Touch(Input::TouchPhase::Held, point, finger); }
    void Up(Vec2 point, int finger = 0) { Touch(Input::TouchPhase::Ended, point, finger); }
    void Tap(Vec2 point, int finger = 0) {
        // Lets widgets made or moved just before the tap settle into place before the finger
        // lands.
        Step();
        Down(point, finger);
        Up(point, finger);
    }
    void Key(std::string_view key, bool down) {
        Input::FeedKey(key, down);
        Step();
    }

    static constexpr Vec2 kMiddle{640, 360};

    Ref<Object> root = NewObject("Canvas");
    // Declared after root because its initialiser uses it.
    Ref<Canvas> canvas = root->Add<Canvas>();
};

}  // namespace zv::ui
