#pragma once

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

    /// Brings the map up to date, binds it and fills in the shadow uniforms. Changes the framebuffer and viewport.
    void Update(const View& camera, float distance, ViewUniforms& uniforms);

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
    /// Where `map_` differs from `stillMap_`, in texels.
    std::vector<Rect> stale_;
    DrawList list_;
};

}  // namespace zv::gl
