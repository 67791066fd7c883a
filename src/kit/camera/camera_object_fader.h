#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

struct FadeTarget {
    /// Never faded for standing in the way; only as the camera comes near it.
    Ref<zv::Object> Object;
    Vec3 Position{0};
    /// How solid the object may be drawn, less the nearer the camera comes: at 0 it would fill the view and is hidden.
    float opacity = 1;
};

/// On something that flies or is carried about the level, such as a ragdoll: the camera's fader hides it while it comes
/// so near the lens that it would fill the view.
class KeepsOutOfTheLens : public Behaviour<KeepsOutOfTheLens> {};

/// Makes what stands between its camera and a point see-through, and tells it "OnFade" and "OnUnfade". The target
/// fades as far as the camera asks, at once, and comes back gently. What crowds the lens goes right out instead: the
/// target when the camera asks for 0, and anything that `KeepsOutOfTheLens`.
class CameraObjectFader : public Behaviour<CameraObjectFader> {
public:
    /// Opacity a second.
    float Speed = 3;
    /// The opacity of a fully faded object.
    float Transparency = 0.1f;

    /// Once the camera is placed. What crowds it is hidden at once, in the frame that the camera comes so near, before
    /// it is drawn.
    void SetFadeTarget(FadeTarget target);

private:
    struct FadedObject {
        Ref<Object> object;
        float opacity = 1;
        bool isInTheWay = true;
        bool isCrowding = false;
        /// The most that the camera lets it be drawn.
        float nearOpacity = 1;
    };

    void OnUpdate() override;
    void OnDisable() override;
    void FindObstructions();
    void FindCrowding();
    void FadeTargetToNearness();
    FadedObject& MarkInTheWay(Ref<Object> obstruction);
    float WantedOpacity(const FadedObject& faded) const;
    /// False once the object is back to normal.
    static bool Fade(FadedObject& faded, float opacity);

    FadeTarget target_;
    std::vector<FadedObject> faded_;
};

namespace Msg {
inline constexpr Message<> OnFade{"OnFade"};
inline constexpr Message<> OnUnfade{"OnUnfade"};
}  // namespace Msg

}  // namespace zv::Kelvro
