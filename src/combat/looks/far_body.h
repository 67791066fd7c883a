#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/resources.h"
#include "kit/common/layers.h"

namespace zv {
class Model;
class SkinnedModel;
}  // namespace zv

namespace zv::Vantor {

/// On a fighter: while it stands small on the main camera's screen, or would if it stood before it, a lighter body is
/// drawn in place of its parts, in their material, tint, outline and fade, and what it holds is drawn from lighter
/// meshes and casts no shadow. The body that is not drawn sits on a layer that the cameras of play leave out, and takes
/// paint all the same, so that no splat comes or goes with the change. A fighter whose shadow would fall out of the
/// camera's sight casts none.
class FarBody : public Behaviour<FarBody> {
public:
    /// Heights on screen, in pixels at 720 lines: below the first the lighter body is drawn, above the second the
    /// parts again, so that a fighter at the edge does not flicker.
    static constexpr float kFarBelow = 90;
    static constexpr float kNearAbove = 100;
    /// Likewise for the lightest body, where there is one.
    static constexpr float kFarthestBelow = 45;
    static constexpr float kFarAbove = 50;
    /// Where the body that is not drawn is: no camera of play shows it, nor does it cast a shadow.
    static constexpr int kHiddenLayer = Kelvro::Layers::kScopeLayer;
    /// As tall as a fighter stands.
    static constexpr float kHeight = 1.8f;
    /// Round the figure, for what it holds and how it leans, in metres.
    static constexpr float kShadowMargin = 0.8f;
    /// With the sun lower than this, the upward share of the way to it, shadows are too long to judge.
    static constexpr float kLowestSun = 0.2f;

    std::vector<Ref<SkinnedModel>> parts;
    /// Copies the look of the first part.
    Ref<SkinnedModel> body;
    /// Lighter still, for a fighter smaller yet, in the same look; or empty. It takes paint like the others.
    Ref<SkinnedModel> farthest;
    /// For a mesh of something that the fighter holds, a lighter one, or empty.
    MeshPtr (*lighterMesh)(const MeshPtr&) = nullptr;

    bool isFar() const { return sight_ != Sight::Near; }
    bool isFarthest() const { return sight_ == Sight::Farthest; }

private:
    enum class Sight { Near, Far, Farthest };

    void OnEnable() override { Show(sight_, castsShadow_); }
    void OnStart() override;
    void OnLateUpdate() override;
    Sight SightAt(float height) const;
    void Show(Sight sight, bool shadow);
    void Lighten(bool far, bool shadow);

    Sight sight_ = Sight::Near;
    bool castsShadow_ = true;
    /// A held model drawn from a lighter mesh or with no shadow, and what it had.
    struct Held {
        Ref<Model> model;
        MeshPtr mesh;
        bool castsShadow = true;
    };
    std::vector<Held> held_;
};

}  // namespace zv::Vantor
