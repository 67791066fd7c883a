/*
 * Makes shared materials and keeps a list of weak pointers to them, so that those in use can be
 * found without being kept alive by it.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace zv {
namespace {

std::vector<std::weak_ptr<Material>>& Held() {
    static std::vector<std::weak_ptr<Material>> materials;
    // Clearing out on each access keeps the list from growing with dead entries.
    std::erase_if(materials, [](const std::weak_ptr<Material>& material) { return material.expired(); });
    return materials;
}

}  // namespace

MaterialPtr NewMaterial(Material material) {
    MaterialPtr shared = std::make_shared<Material>(std::move(material));
    Held().push_back(shared);
    return shared;
}

std::vector<MaterialPtr> HeldMaterials() {
    const std::vector<std::weak_ptr<Material>>& held = Held();
    // Making a shared pointer from an expired weak one throws, so this relies on `Held` having
    // just removed those.
    return std::vector<MaterialPtr>(held.begin(), held.end());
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
        // The material keeps its default shading and is still returned, so callers get no null.
        Log::Error("There is no shader \"{}\"", shader);
    }
    return NewMaterial(std::move(material));
}

}  // namespace zv
