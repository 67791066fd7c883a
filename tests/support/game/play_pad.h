#pragma once

#include <string>

#include "engine/core/object.h"

namespace zv {

/// The game's on-screen controls by themselves, worked with real touches or with the keyboard and mouse. Every call
/// takes effect in the next frame.
class PlayPad {
public:
    enum class Hands { Touch, Desk };

    explicit PlayPad(Hands hands);

    /// Each axis is -1, 0 or 1; zero lets go.
    void Tilt(Vec2 tilt);
    /// "Fire", "Zoom", "Jump", "Crouch" or "Reload".
    void Hold(const std::string& button, bool down);
    /// By that many pixels to the right and down.
    void Look(Vec2 pixels);

private:
    Vec2 PlaceOf(const std::string& control) const;

    Hands hands_;
    Ref<Object> root_;
    Vec2 lookFinger_;
    bool isTilting_ = false;
    bool isLooking_ = false;
};

}  // namespace zv
