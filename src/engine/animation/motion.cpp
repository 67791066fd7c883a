/*
 * Builds trees of motions and flattens them into a list of weighted clips. Collect starts at the
 * root with the full weight, each blend divides it among its children, and the clips at the ends
 * append themselves. Blends read their parameters by index, so the names must have been resolved
 * before the first Collect. The leaves point into the tree, which must stay alive and in place
 * while they are used.
 */
#include "engine/animation/motion.h"

#include <stdexcept>

namespace zv {
namespace {

/// Damped parameters never quite arrive; without a cut-off every clip they have ever touched would go on playing.
constexpr float kLeastShare = 0.01f;

// Collecting takes a first or last child without looking, so an empty blend is refused when it is
// built.
void RequireChildren(bool any) {
    if (!any) throw std::invalid_argument("A blend needs at least one motion");
}

}  // namespace

Motion Motion::Ambient(ClipPtr clip) {
    Motion motion(std::move(clip));
    motion.ambient_ = true;
    return motion;
}

Motion Motion::Line(std::string parameter, std::vector<std::pair<float, Motion>> stops) {
    RequireChildren(!stops.empty());
    Motion line;
    line.kind_ = Kind::Line;
    line.parameterNames_ = {std::move(parameter)};
    for (auto& [stop, motion] : stops) {
        line.stops_.push_back(stop);
        line.children_.push_back(std::move(motion));
    }
    return line;
}

Motion Motion::Wheel(std::string rightParameter, std::string forwardParameter, Motion hub, std::vector<Motion> spokes) {
    RequireChildren(!spokes.empty());
    Motion wheel;
    wheel.kind_ = Kind::Wheel;
    wheel.parameterNames_ = {std::move(rightParameter), std::move(forwardParameter)};
    wheel.children_ = std::move(spokes);
    // The hub goes last, so that the spokes keep their own indices from 0.
    wheel.children_.push_back(std::move(hub));
    return wheel;
}

Motion Motion::Mix(std::vector<std::pair<std::string, Motion>> parts) {
    RequireChildren(!parts.empty());
    Motion mix;
    mix.kind_ = Kind::Mix;
    for (auto& [parameter, motion] : parts) {
        mix.parameterNames_.push_back(std::move(parameter));
        mix.children_.push_back(std::move(motion));
    }
    return mix;
}

void Motion::Collect(std::span<const float> parameters, float weight, std::vector<Leaf>& leaves) const {
    switch (kind_) {
        case Kind::Line: return CollectLine(parameters, weight, leaves);
        case Kind::Wheel: return CollectWheel(parameters, weight, leaves);
        case Kind::Mix: return CollectMix(parameters, weight, leaves);
        case Kind::Clip:
            if (clip_) leaves.push_back({this, weight});
    }
}

void Motion::CollectPair(std::size_t first, std::size_t second, float share, std::span<const float> parameters,
                         float weight, std::vector<Leaf>& leaves) const {
    // With a weight of 0.5, a share of 0.015 is worth 0.0075. That is under the cut-off, so it
    // rounds to 0 and the first child takes all the weight.
    if (std::min(share, 1 - share) * weight < kLeastShare) share = std::round(share);
    if (share < 1) children_[first].Collect(parameters, weight * (1 - share), leaves);
    if (share > 0) children_[second].Collect(parameters, weight * share, leaves);
}

void Motion::CollectLine(std::span<const float> parameters, float weight, std::vector<Leaf>& leaves) const {
    const float value = parameters[parameters_[0]];
    if (value <= stops_.front()) return children_.front().Collect(parameters, weight, leaves);
    if (value >= stops_.back()) return children_.back().Collect(parameters, weight, leaves);
    // The ends are handled above, so there is a stop on either side. For stops 0, 2, 6 and a value
    // of 3, `next` is 2 and the share is (3 - 2) / (6 - 2) = 0.25.
    const std::size_t next = std::ranges::upper_bound(stops_, value) - stops_.begin();
    CollectPair(next - 1, next, InverseLerp(stops_[next - 1], stops_[next], value), parameters, weight, leaves);
}

void Motion::CollectWheel(std::span<const float> parameters, float weight, std::vector<Leaf>& leaves) const {
    const Vec3 direction{parameters[parameters_[0]], 0, parameters[parameters_[1]]};
    // Clamped, because two parameters at 1 make a length of 1.41 and would give the hub a negative
    // share.
    float reach = Clamp01(Length(direction));
    if (std::min(reach, 1 - reach) * weight < kLeastShare) reach = std::round(reach);
    if (reach < 1) children_.back().Collect(parameters, weight * (1 - reach), leaves);
    if (reach <= 0) return;

    const std::size_t spokes = children_.size() - 1;
    // With 4 spokes, a yaw of 135 degrees gives 1.5, half each of spokes 1 and 2. At 315 degrees
    // it gives 3.5, and the remainder below wraps the second spoke round to 0.
    const float place = Repeat(Yaw(direction), 360) / 360 * static_cast<float>(spokes);
    const auto first = static_cast<std::size_t>(place);
    CollectPair(first % spokes, (first + 1) % spokes, place - std::floor(place), parameters, weight * reach, leaves);
}

void Motion::CollectMix(std::span<const float> parameters, float weight, std::vector<Leaf>& leaves) const {
    // Small and negative parameters count as 0 before the total is taken, so the remaining shares
    // still add up to 1.
    const auto shareOf = [&](int parameter) { return parameters[parameter] < kLeastShare ? 0 : parameters[parameter]; };
    float total = 0;
    for (const int parameter : parameters_) total += shareOf(parameter);
    if (total <= 0) return children_.front().Collect(parameters, weight, leaves);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Only the proportions matter: parameters of 1 and 0.5 give shares of 2/3 and 1/3.
        const float share = shareOf(parameters_[i]) / total;
        if (share > 0) children_[i].Collect(parameters, weight * share, leaves);
    }
}

}  // namespace zv
