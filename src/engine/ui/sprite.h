#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/edges.h"

namespace zv {
class Texture;
}

namespace zv::ui {

/// One rounded box of a shape.
struct Plate {
    Color top = kWhite;
    Color bottom = top;
    /// Never more than half the shorter side, so a large one makes a pill or a disc.
    float radius = 0;
    Edges inset;
    /// Above 0: only a rim this wide.
    float rim = 0;
    float blur = 0;
    /// Below 1: only this much of the height, from the top.
    float height = 1;
};

/// What an `Image` shows: a picture, a symbol of the icon font or a stack of rounded boxes. A cheap value.
class Sprite {
public:
    Sprite() = default;

    /// `content/pictures/NAME.svg`, loaded when it is first drawn. The border, in pixels, does not stretch.
    static Sprite Picture(std::string name, Edges border = {});
    static Sprite FromTexture(std::shared_ptr<Texture> texture);
    static Sprite Symbol(char32_t code, Color edge = kClear);
    /// Plates from the back to the front; sharp at any size.
    static Sprite Shape(std::vector<Plate> plates);

    explicit operator bool() const { return data_ != nullptr; }
    /// Shapes are equal only when one is a copy of the other.
    bool operator==(const Sprite& other) const;

    // These need a sprite that is set.
    const std::string& name() const { return data_->name; }
    const std::shared_ptr<Texture>& texture() const;
    Edges border() const { return data_->border; }
    char32_t symbol() const { return data_->symbol; }
    Color edge() const { return data_->edge; }
    const std::vector<Plate>& plates() const { return data_->plates; }

private:
    struct Data {
        std::string name;
        Edges border;
        mutable std::shared_ptr<Texture> texture;
        char32_t symbol = 0;
        Color edge;
        std::vector<Plate> plates;
    };

    explicit Sprite(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

    std::shared_ptr<const Data> data_;
};

}  // namespace zv::ui
