#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/color32.h"
#include "engine/render/resources.h"

// How canvases hand their triangles to the renderer. They are unlit, two-sided and drawn in the order given.
namespace zv {

class Camera;

struct FlatVertex {
    Vec3 position;
    /// (0, 0) is the picture's top left corner.
    Vec2 uv;
    Color32 color;
    /// In a distance-field batch, cover = (value - edge) * sharpness + 0.5. Both must be equal across a triangle.
    float edge = 0.5f;
    float sharpness = 1;
    /// Rounds a box without a picture of it: |length(corner) - ring| is taken off the field's value.
    Vec2 corner;
    float ring = 0;
};

struct FlatBatch {
    /// None: the vertex colours alone, which is much the cheapest way to cover the screen.
    TexturePtr texture;
    bool distanceField = false;
    /// In pixels from the bottom left. Drawing fades in over `softness` pixels inside it.
    std::optional<Rect> clip;
    Vec2 softness;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct FlatLayer {
    enum class Space {
        /// Over everything, with or without a camera. Positions are pixels from the bottom left.
        Overlay,
        /// World positions, seen by `camera` only: hidden by the models in front, hiding those behind.
        Camera,
        /// World positions, seen by every camera that sees `layer`.
        World
    };

    Space space = Space::Overlay;
    Ref<Camera> camera;
    int layer = 0;
    /// Higher is drawn later. World layers of equal order go from far to near, others in the order given.
    int sortOrder = 0;
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<FlatBatch> batches;
};

/// Registered in `RenderScene::flatSources`, and asked once for each frame that is drawn.
class FlatSource {
public:
    /// Appends to `layers`.
    virtual void Collect(std::vector<FlatLayer>& layers) = 0;

protected:
    ~FlatSource() = default;
};

}  // namespace zv
