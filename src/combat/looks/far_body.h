#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/resources.h"

namespace zv {
class Model;
class SkinnedModel;
}  // namespace zv

namespace zv::Vantor {

/// On a fighter: while it stands small on the main camera's screen, a lighter body is drawn in place of its parts, in
/// their material, tint, outline and fade, and what it holds is drawn from lighter meshes. The paint on its parts
/// stays on them for when it is near again.
class FarBody : public Behaviour<FarBody> {
public:
    /// Heights on screen, in pixels at 720 lines: below the first the lighter body is drawn, above the second the
    /// parts again, so that a fighter at the edge does not flicker.
    static constexpr float kFarBelow = 90;
    static constexpr float kNearAbove = 100;
    /// As tall as a fighter stands.
    static constexpr float kHeight = 1.8f;

    std::vector<Ref<SkinnedModel>> parts;
    /// Switched off while the fighter is near. Copies the look of the first part.
    Ref<SkinnedModel> body;
    /// For a mesh of something that the fighter holds, a lighter one, or empty.
    MeshPtr (*lighterMesh)(const MeshPtr&) = nullptr;

    bool isFar() const { return isFar_; }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Show(bool far);
    void Lighten(bool far);

    bool isFar_ = false;
    /// The held models drawn from a lighter mesh, and their own.
    std::vector<std::pair<Ref<Model>, MeshPtr>> lightened_;
};

}  // namespace zv::Vantor
