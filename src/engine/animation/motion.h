#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/pose.h"

namespace zv {

class AnimatorController;
using ClipPtr = std::shared_ptr<const AnimationClip>;

/// What a state plays: nothing, a clip, or a blend of further motions steered by parameters. The clips of a blend are
/// stretched to one length, so that their footfalls stay together.
class Motion {
public:
    /// A clip of a blend and its share.
    struct Leaf {
        const Motion* motion;
        float weight;
    };

    /// Lets the layers below show through.
    Motion() = default;
    Motion(ClipPtr clip) : clip_(std::move(clip)) {}
    /// A clip that keeps its own pace inside a blend, as breathing does beside a walk. It has no root motion or events.
    static Motion Ambient(ClipPtr clip);
    /// Blends the two stops on either side of the parameter. Give the stops in rising order.
    static Motion Line(std::string parameter, std::vector<std::pair<float, Motion>> stops);
    /// Blends by a direction: the spokes are spaced evenly, clockwise from forward, and `hub` takes over as the
    /// direction's length falls from 1 to 0.
    static Motion Wheel(std::string rightParameter, std::string forwardParameter, Motion hub,
                        std::vector<Motion> spokes);
    /// Weighs each motion by a parameter of its own; the first plays when they are all 0.
    static Motion Mix(std::vector<std::pair<std::string, Motion>> parts);

    /// Appends the clips that play. Shares too small to see go to their neighbours, so the weights add up to `weight`.
    void Collect(std::span<const float> parameters, float weight, std::vector<Leaf>& leaves) const;

    const AnimationClip& clip() const { return *clip_; }
    const ClipSlots& slots() const { return *slots_; }
    bool ambient() const { return ambient_; }

private:
    friend class AnimatorController;
    enum class Kind { Clip, Line, Wheel, Mix };

    void CollectPair(std::size_t first, std::size_t second, float share, std::span<const float> parameters,
                     float weight, std::vector<Leaf>& leaves) const;
    void CollectLine(std::span<const float> parameters, float weight, std::vector<Leaf>& leaves) const;
    void CollectWheel(std::span<const float> parameters, float weight, std::vector<Leaf>& leaves) const;
    void CollectMix(std::span<const float> parameters, float weight, std::vector<Leaf>& leaves) const;

    Kind kind_ = Kind::Clip;
    ClipPtr clip_;
    bool ambient_ = false;
    std::vector<std::string> parameterNames_;
    std::vector<float> stops_;
    std::vector<Motion> children_;

    // Filled in by the controller.
    std::vector<int> parameters_;
    const ClipSlots* slots_ = nullptr;
};

}  // namespace zv
