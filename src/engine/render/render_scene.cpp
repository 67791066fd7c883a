/*
 * Keeps the sky and quality level in the world's `RenderScene`.
 */
#include "engine/render/render_scene.h"

namespace zv {

SkyPtr NewSky(Sky sky) {
    return std::make_shared<Sky>(std::move(sky));
}

void SetSky(SkyPtr sky) {
    // A null sky becomes a default one, as the renderer dereferences `CurrentSky()` unchecked.
    Use<RenderScene>().sky = sky ? std::move(sky) : NewSky();
}

const SkyPtr& CurrentSky() {
    return Use<RenderScene>().sky;
}

void SetQualityLevel(int level) {
    Use<RenderScene>().qualityLevel = level;
}

int QualityLevel() {
    return Use<RenderScene>().qualityLevel;
}

}  // namespace zv
