/*
 * Builds a pole with a pennant that waves without its mesh being remade. The cloth is skinned to a
 * chain of bones, each the child of the one before, and a behaviour swings those bones every
 * frame. Vertex weights, joints and bones all count folds from the hoist and must agree.
 */
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/props/props.h"
#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

constexpr int kFolds = 6;
constexpr float kFoldLength = 0.25f;
constexpr Vec3 kHoist{0.03f, 2.4f, 0};

/// Runs a wave down a chain of bones.
class Flutter : public Behaviour<Flutter> {
public:
    std::vector<Ref<Object>> bones;

private:
    void OnUpdate() override {
        constexpr float kRadiansPerSecond = 5, kLagPerFold = 1.15f;
        for (std::size_t i = 0; i < bones.size(); ++i) {
            // Each bone also carries the swings before it, so the bend adds up. The swing grows
            // from 9 degrees at the pole to 29 at the last fold, and the lag makes the wave run
            // outwards.
            const float swing = (9 + 4.0f * i) * std::sin(Time::now() * kRadiansPerSecond - kLagPerFold * i);
            bones[i]->SetLocalRotation(Euler(0, swing, 0));
        }
    }
};

Shape Pole() {
    const Shape foot = Lathe({{0.36f, 0}, {0.34f, 0.09f}, {0.1f, 0.17f}, {0.04f, 0.3f}}).Painted(0x3d4260);
    return foot + Rod({}, {0, 2.9f, 0}, 0.038f, 8).Painted(0xfafaff) +
           Ball(0.09f, 8).At({0, 2.94f, 0}).Painted(0xffc52b);
}

/// A swallow-tailed pennant with a star.
Shape Pennant(Color color) {
    const Shape sheet = Surface(2 * kFolds, 4, [](float u, float v) {
        // The notch is 1 halfway down and 0 at the edges, so the middle ends at 1.2 and the tips
        // at 1.5.
        const float notch = 1 - std::abs(2 * v - 1);
        return Vec3(u * (kFolds * kFoldLength - 0.3f * notch), (0.5f - v) * (0.9f - 0.15f * u), 0);
    });
    Shape cloth = sheet.Painted(color).Banded(kRight, -1, 0.1f, kWhite).TwoSided();
    Shape star = Extrude(StarOutline(5, 0.27f, 0.125f), 0.03f).At({0.58f, 0, 0});
    // Cut at every half fold, so that it bends with the cloth.
    for (float x = 0.375f; x < 0.8f; x += kFoldLength) star = star.Banded(kRight, x, x + kFoldLength / 2, kWhite);
    cloth += star;
    for (ShapeVertex& vertex : cloth.vertices) {
        // Blends between fold centres: x = 0.25 gives 0.5, half bone 0 and half bone 1. The upper
        // limit of 4.999 keeps nextBone at 5, the last bone.
        const float fold = std::clamp(vertex.position.x / kFoldLength - 0.5f, 0.0f, kFolds - 1.001f);
        vertex.bone = static_cast<int>(fold);
        vertex.nextBone = vertex.bone + 1;
        vertex.blend = fold - vertex.bone;
    }
    return cloth.At(kHoist);
}

}  // namespace

Ref<Object> BuildFlagModel(Ref<Object> parent, Color color) {
    const Ref<Object> flag = AddShape(parent, "Flag", Pole());
    std::vector<Ref<Object>> bones;
    std::vector<Vec3> joints;
    for (int i = 0; i < kFolds; ++i) {
        bones.push_back(NewObject("Fold", i == 0 ? flag : bones.back(), i == 0 ? kHoist : kRight * kFoldLength));
        joints.push_back(kHoist + kRight * (kFoldLength * i));
    }
    const Ref<Object> cloth = NewObject("Cloth", flag);
    cloth->Add<SkinnedModel>(ToSkinnedMesh(Pennant(color), joints), Matte(), bones);
    cloth->Add<Flutter>()->bones = bones;
    return flag;
}

}  // namespace zv::content
