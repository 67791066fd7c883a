#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/resources.h"

namespace zv {

struct Photo;

/// A picture to draw with. Its size is known at once; pixels that cost time are made when it is first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Kind {
        Picture,
        /// Four channels of numbers, which alpha must not be multiplied into.
        Data,
        /// One channel, edited in place: a glyph atlas.
        Alpha,
        /// Drawn by a camera or a photograph.
        Target
    };
    enum class Wrap { Repeat, Clamp };

    /// The picture baked from content/pictures/NAME.svg; shared while anyone holds it. Throws when there is none.
    static TexturePtr Load(std::string_view name, Wrap wrap = Wrap::Clamp);
    static TexturePtr FromPixels(Bitmap bitmap, Wrap wrap = Wrap::Repeat);
    /// `paint` runs only if the texture is ever drawn, perhaps on another thread, so it must not touch the world or
    /// change anything shared.
    static TexturePtr Lazy(Size size, std::function<Bitmap()> paint, Wrap wrap = Wrap::Repeat,
                           Kind kind = Kind::Picture);
    /// A `Kind::Alpha` texture of zeros.
    static TexturePtr Blank(Size size);
    static TexturePtr Target(Size size, std::shared_ptr<const Photo> photo = {});

    Texture(Kind kind, Size size, Wrap wrap);

    Kind kind() const { return kind_; }
    Size size() const { return size_; }
    Wrap wrap() const { return wrap_; }
    /// Of a picture or data texture.
    Bitmap Pixels() const;
    const Photo* photo() const { return photo_.get(); }

    /// Overwrites a rectangle of an alpha texture with rows from the top.
    void Update(Size topLeft, Size size, std::span<const std::uint8_t> values);
    const std::vector<std::uint8_t>& alpha() const { return alpha_; }
    /// For each update so far, its first row and the row after its last.
    const std::vector<Size>& updatedRows() const { return updatedRows_; }

    std::string name;

private:
    Kind kind_;
    Size size_;
    Wrap wrap_;
    std::function<Bitmap()> paint_;
    std::shared_ptr<const Photo> photo_;
    std::vector<std::uint8_t> alpha_;
    std::vector<Size> updatedRows_;
};

}  // namespace zv
