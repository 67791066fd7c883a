#pragma once

#include "engine/core/world.h"

namespace zv {

/// Runs timelines, animators and virtual cameras at their stages of the frame.
class AnimationSystem : public System {
public:
    void Run(Stage stage) override;

    /// Rises with each call, which orders the cameras by when they were switched on.
    int NextTicket() { return ++lastTicket_; }

private:
    int lastTicket_ = 0;
};

}  // namespace zv
