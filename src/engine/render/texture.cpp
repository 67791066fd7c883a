/*
 * Makes textures whose size is fixed at once while their content comes later: from a paint
 * function that Pixels() runs, from edits to alpha_, or from being drawn into. Pictures loaded by
 * name are shared through a table of weak pointers, which keeps none of them alive.
 */
#include "engine/render/texture.h"

#include <stb_image.h>

#include <map>
#include <stdexcept>

#include "engine/core/files.h"

namespace zv {

Texture::Texture(Kind kind, Size size, Wrap wrap) : kind_(kind), size_(size), wrap_(wrap) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A texture needs at least one pixel");
}

TexturePtr Texture::Load(std::string_view name, Wrap wrap) {
    static std::map<std::pair<std::string, Wrap>, std::weak_ptr<Texture>> loaded;
    // The wrap is part of the key, so one picture with two wraps is two textures. An expired or
    // failed entry stays empty and is filled by the next successful load.
    std::weak_ptr<Texture>& entry = loaded[{std::string(name), wrap}];
    if (TexturePtr shared = entry.lock()) return shared;

    const std::string path = BakedPath("pictures/" + std::string(name) + ".png");
    Size size;
    // Only the size is read here, so a missing picture throws now and not when it is first drawn.
    if (!stbi_info(path.c_str(), &size.x, &size.y, nullptr)) throw std::runtime_error("There is no picture " + path);
    TexturePtr texture = Lazy(
        size, [path] { return Bitmap::LoadPng(path); }, wrap);
    texture->name = name;
    entry = texture;
    return texture;
}

TexturePtr Texture::FromPixels(Bitmap bitmap, Wrap wrap) {
    // Taken first, because the bitmap is moved into the function below.
    const Size size = bitmap.size;
    return Lazy(
        size, [kept = std::move(bitmap)] { return kept; }, wrap);
}

TexturePtr Texture::Lazy(Size size, std::function<Bitmap()> paint, Wrap wrap, Kind kind) {
    auto texture = std::make_shared<Texture>(kind, size, wrap);
    texture->paint_ = std::move(paint);
    return texture;
}

TexturePtr Texture::Blank(Size size) {
    auto texture = std::make_shared<Texture>(Kind::Alpha, size, Wrap::Clamp);
    texture->alpha_.resize(size.x * size.y);
    return texture;
}

TexturePtr Texture::Target(Size size, std::shared_ptr<const Photo> photo) {
    auto texture = std::make_shared<Texture>(Kind::Target, size, Wrap::Clamp);
    texture->photo_ = std::move(photo);
    return texture;
}

Bitmap Texture::Pixels() const {
    return paint_ ? paint_() : Bitmap(size_);
}

void Texture::Update(Size topLeft, Size size, std::span<const std::uint8_t> values) {
    // An empty rectangle is accepted for any kind and leaves no entry in updatedRows_.
    if (size.x <= 0 || size.y <= 0) return;
    const Size end = topLeft + size;
    if (kind_ != Kind::Alpha || topLeft.x < 0 || topLeft.y < 0 || end.x > size_.x || end.y > size_.y ||
        std::ssize(values) < size.x * size.y) {
        throw std::invalid_argument("The update does not fit an alpha texture");
    }
    for (int row = 0; row < size.y; ++row) {
        // The values are packed by the rectangle's width, the texture by its own.
        std::copy_n(&values[row * size.x], size.x, &alpha_[(topLeft.y + row) * size_.x + topLeft.x]);
    }
    // Two rows from row 3 are noted as (3, 5).
    updatedRows_.emplace_back(topLeft.y, end.y);
}

}  // namespace zv
