#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zv::ui {
class Control;
}

namespace zv::drive {

/// A player's fingers on the touch controls. Say each frame what they are to do and then `Commit`; whatever is not
/// asked for again is let go. A control that is hidden or covered is left alone.
class Thumbs {
public:
    /// x to the right and y ahead, up to a length of 1.
    void Tilt(Vec2 tilt) { tilt_ = tilt; }
    /// Tilts the stick so as to go that way in the world.
    void Walk(Vec3 direction);
    /// Swipes to turn the view by part of that many degrees to the right and up.
    void Turn(Vec2 degrees) { turn_ = degrees; }
    /// Swipes towards the point, and returns how many degrees the crosshair is still off it.
    float AimAt(Vec3 point);
    /// Keeps a finger on the control with that handler or name, such as "Fire".
    void Hold(std::string control) { wanted_.insert(std::move(control)); }
    /// Presses and lets go on alternate frames for as long as it is asked.
    void Tap(std::string control);

    /// Feeds the touches for the next frame. With nothing asked for, it lifts every finger.
    void Commit();

private:
    struct Finger {
        int id = 0;
        Ref<ui::Control> control;
        std::optional<Vec2> place;
        int framesWaited = 0;

        /// Lands on the control, or stays on it. False when it cannot.
        bool Touch(Ref<ui::Control> target, Vec2 point);
        void Move(Vec2 point);
        void Lift();
    };

    void WorkStick();
    void WorkPad();
    void WorkButtons();

    /// Apart from the ids of taps and scripts.
    static constexpr int kFirstId = 2000;

    std::optional<Vec2> tilt_;
    std::optional<Vec2> turn_;
    std::set<std::string> wanted_;
    float aimedYaw_ = 0;
    Finger stick_{.id = kFirstId};
    Finger pad_{.id = kFirstId + 1};
    std::map<std::string, Finger> buttons_;
};

}  // namespace zv::drive
