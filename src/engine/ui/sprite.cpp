/*
 * Builds sprites as handles to shared data, so copies of a sprite also share the texture that the
 * first call for it loads.
 */
#include "engine/ui/sprite.h"

#include "engine/render/texture.h"

namespace zv::ui {

Sprite Sprite::Picture(std::string name, Edges border) {
    return Sprite({.name = std::move(name), .border = border});
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    return texture ? Sprite({.texture = std::move(texture)}) : Sprite();
}

Sprite Sprite::Symbol(char32_t code, Color edge) {
    return Sprite({.symbol = code, .edge = edge});
}

Sprite Sprite::Shape(std::vector<Plate> plates) {
    return Sprite({.plates = std::move(plates)});
}

bool Sprite::operator==(const Sprite& other) const {
    // Two unset sprites compare equal here as null pointers, and the accessors below are reached
    // only with data on both sides.
    if (!data_ || !other.data_ || !plates().empty() || !other.plates().empty()) return data_ == other.data_;
    // Equal names settle it, so comparing named pictures loads no texture.
    return name() == other.name() && symbol() == other.symbol() && (!name().empty() || texture() == other.texture());
}

const std::shared_ptr<Texture>& Sprite::texture() const {
    if (!data_->texture && !name().empty()) data_->texture = Texture::Load(name());
    return data_->texture;
}

}  // namespace zv::ui
