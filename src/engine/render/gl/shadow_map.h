#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/surface_pass.h"

namespace zv {
class Model;
}

namespace zv::gl {

/// The sun's depth picture of what is ahead of a camera. Models that stand still are drawn into a map of their own,
/// redone only when one of them changes or the camera has gone some way; a frame draws just the moving ones over a
/// copy.
class ShadowMap {
public:
    ShadowMap(Device& device, SurfacePass& surfaces);

    /// Readies the map for `DrawMoving` and fills in the shadow uniforms: redraws the still map when it must, and
    /// copies it over where moving shadows were. The copy waits for all that was drawn before it, so this had better
    /// come first in a frame. Changes the framebuffer and viewport.
    void Begin(const View& camera, float distance, ViewUniforms& uniforms);
    /// Draws the moving casters that `Begin` found. Changes the framebuffer, viewport and view.
    void DrawMoving(const View& camera);

private:
    struct Map {
        Map();

        TextureName depth;
        Framebuffer framebuffer;
    };

    struct Caster {
        Mat4 toWorld;
        std::uint64_t mesh = 0;
        int framesStill = 0;
        bool inStillMap = false;
        bool seen = false;
    };

    /// Sorts the casters into `still_` and `moving_`; true when the still map must be redone.
    bool SortCasters(const View& sun, bool sunMoved);
    void DrawCasters(const View& sun, const std::vector<const Model*>& models);
    void EraseMovingShadows();
    void NoteMovingShadows(const View& sun);

    Device& device_;
    SurfacePass& surfaces_;
    Map stillMap_;
    Map map_;
    Mat4 worldToClip_{0};
    std::unordered_map<EntityId, Caster> casters_;
    std::vector<const Model*> still_;
    std::vector<const Model*> moving_;
    std::optional<View> sun_;
    float distance_ = 0;
    /// Where `map_` differs from `stillMap_`, in texels.
    std::vector<Rect> stale_;
    DrawList list_;
};

}  // namespace zv::gl
