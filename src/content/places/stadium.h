#pragma once

#include <array>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/resources.h"

namespace zv {
class Object;
}

namespace zv::content {

/// The field is centred on the origin at height 0 and runs along z.
inline constexpr Vec2 kFieldSize{36, 52};

/// The materials that every stadium and bunker share. A dressing changes their textures.
struct StadiumMaterials {
    MaterialPtr stands;
    MaterialPtr ground;
    std::array<MaterialPtr, 2> bunkers;
};

struct StadiumDressing {
    SkyPtr sky;
    TexturePtr stands;
    TexturePtr ground;
    std::array<TexturePtr, 2> bunkers;
};

/// They start in the green dressing.
const StadiumMaterials& StadiumLook();
const StadiumDressing& GreenDressing();
const StadiumDressing& SnowDressing();
const StadiumDressing& NightDressing();

/// The empty field with its solid floor and fence, the stands and the land beyond.
Ref<Object> AddStadium(Ref<Object> parent);

/// `Brick` and `Snake` give low cover, `Tower` and `Wall` tall cover; the rest are only in the way.
NAMED_ENUM(Bunker, Brick, Snake, Tower, Wall, Can, Pyramid, Cross, Dome)

/// Before it is turned: long bunkers lie along x.
Vec3 BunkerSize(Bunker kind);
/// A solid inflatable with its covers. `colour` is 0 or 1.
Ref<Object> AddBunker(Ref<Object> parent, Bunker kind, Vec3 position, float yaw = 0, int colour = 0);

}  // namespace zv::content
