#pragma once

#include <string>
#include <vector>

#include "engine/render/color32.h"

namespace zv {

/// Pixels in rows from the top, with straight alpha.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Size size, Color32 fill = kClear);

    /// Both throw `std::runtime_error` naming the file.
    static Bitmap LoadPng(const std::string& path);
    void SavePng(const std::string& path) const;

    Color32& at(int x, int y) { return pixels[y * size.x + x]; }
    Color32 at(int x, int y) const { return pixels[y * size.x + x]; }
    /// Copies another bitmap over this one; what falls outside is left out.
    void Paste(const Bitmap& other, Size topLeft);

    Size size;
    std::vector<Color32> pixels;
};

}  // namespace zv
