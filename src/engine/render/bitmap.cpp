/*
 * Loads, saves and composes pictures held as one packed array of four-byte pixels, which passes to
 * and from stb as a single block.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <stdexcept>

namespace zv {

// `this->size` is the clamped member, not the parameter, so a size of (-2, 5) gives no pixels.
Bitmap::Bitmap(Size size, Color32 fill) : size(glm::max(size, 0)), pixels(this->size.x * this->size.y, fill) {}

Bitmap Bitmap::LoadPng(const std::string& path) {
    Size size;
    // Asking for 4 channels, whatever the file holds, makes the copy below fit.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(path.c_str(), &size.x, &size.y, nullptr, 4),
                                                          stbi_image_free);
    if (!bytes) throw std::runtime_error("Cannot read the picture " + path);
    Bitmap bitmap(size);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), bytes.get(), bitmap.pixels.size() * sizeof(Color32));
    return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
    if (pixels.empty() || !stbi_write_png(path.c_str(), size.x, size.y, 4, pixels.data(), 0)) {
        throw std::runtime_error("Cannot write the picture " + path);
    }
}

void Bitmap::Paste(const Bitmap& other, Size topLeft) {
    // A picture 4 wide pasted at x = -1 fills columns 0 to 2 from its own 1 to 3.
    const Size from = glm::max(topLeft, 0);
    const Size to = glm::min(topLeft + other.size, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) at(x, y) = other.at(x - topLeft.x, y - topLeft.y);
    }
}

}  // namespace zv
