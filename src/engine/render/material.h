#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/resources.h"

namespace zv {

enum class Shading {
    /// Sun, shadows, ambient light and haze.
    Lit,
    /// Ignores the sun, shadows and haze: lit from the viewer's side, so it reads the same anywhere.
    SelfLit,
    /// Exactly its colour.
    Unlit,
    /// Takes its light from `sphereMap`, a picture of a ball in which mid grey changes nothing.
    SphereMap,
    /// Wet paint over another surface; the texture is a splat sheet.
    Paint
};

enum class Blend {
    Opaque,
    /// Opaque with holes where the texture's alpha is under a half: nets, fences.
    CutOut,
    Alpha,
    Additive
};

/// How a surface looks: `NewMaterial({.color = Rgb(0xff2d95), .gloss = 0.6f})`. Edit a shared one at any time.
/// Vertex colours cost next to nothing and a texture does cost, so leave it out where colours will do.
struct Material {
    bool solid() const { return blend == Blend::Opaque || blend == Blend::CutOut; }

    std::string name;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    /// "_Color".
    Color color = kWhite;
    /// "_MainTex", with its tiling and offset.
    TexturePtr texture;
    Vec2 tiling{1};
    Vec2 offset;
    /// "_MatCap".
    TexturePtr sphereMap;
    /// 0 is chalk, 0.5 vinyl, 1 lacquer.
    float gloss = 0.15f;
    /// The light along the silhouette; about 0.5 on fighters.
    float rim = 0;
    /// The least light it ever gets: 1 for lamps and screens.
    float glow = 0;
    bool twoSided = false;
};

inline constexpr std::string_view kUnlitTextureShader = "Unlit/Texture";
inline constexpr std::string_view kSphereMapShader = "Lumaret/MetallicLookFix";

MaterialPtr NewMaterial(Material material = {});
/// A new material of one of the shaders named above. An unknown name logs an error and gives a lit one.
MaterialPtr NewMaterialOfShader(std::string_view shader, std::string name = {});
/// The materials that `NewMaterial` has made and that are still held.
std::vector<MaterialPtr> HeldMaterials();

}  // namespace zv
