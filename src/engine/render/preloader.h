#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"

namespace zv {

/// While it runs, the renderer gets its textures ready ahead of the frame that first shows them. It belongs on a
/// loading screen, for the pictures and photographs that would stall the screen that first shows them.
class Preloader : public Behaviour<Preloader> {
public:
    std::vector<TexturePtr> textures;
};

/// Drawing a photograph is slow on a software rasteriser, so a frame draws no more than two 256 x 256 photographs'
/// worth, or one that is larger still. Pictures are painted on other threads.
inline constexpr int kPreloadPixelsPerFrame = 2 * 256 * 256;

/// What the renderer gets ready, first to last: the running preloaders' textures, then the pictures of every material
/// still held, so that a rival's suit or a set piece out of sight does not stall the frame that it comes into view.
/// Cameras' pictures are drawn, not painted, and are left out.
std::vector<TexturePtr> TexturesToPreload();

}  // namespace zv
