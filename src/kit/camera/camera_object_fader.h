#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

struct FadeTarget {
    /// Hidden at once, and only while `isCrowding`.
    Ref<zv::Object> Object;
    Vec3 Position{0};
    /// The camera is so near that the object would fill the view.
    bool isCrowding = false;
};

/// On something that flies or is carried about the level, such as a ragdoll: the camera's fader hides it while it comes
/// so near the lens that it would fill the view.
class KeepsOutOfTheLens : public Behaviour<KeepsOutOfTheLens> {};

/// Makes what stands between its camera and a point see-through, and tells it "OnFade" and "OnUnfade". What crowds the
/// lens goes right out instead: the target when the camera says so, and anything that `KeepsOutOfTheLens`.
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
    };

    void OnUpdate() override;
    void OnDisable() override;
    void FindObstructions();
    void FindCrowding();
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
