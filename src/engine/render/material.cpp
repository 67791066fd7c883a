#include "engine/render/material.h"

#include "engine/core/log.h"

namespace zv {

MaterialPtr NewMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

MaterialPtr NewMaterialOfShader(std::string_view shader, std::string name) {
    Material material{.name = std::move(name)};
    if (shader == kUnlitTextureShader) {
        // Suits wear this one: they keep their colours in any light, but must not look like paper cut-outs.
        material.shading = Shading::SelfLit;
        material.gloss = 0.45f;
        material.rim = 0.45f;
    } else if (shader == kSphereMapShader) {
        material.shading = Shading::SphereMap;
    } else {
        Log::Error("There is no shader \"{}\"", shader);
    }
    return NewMaterial(std::move(material));
}

}  // namespace zv
