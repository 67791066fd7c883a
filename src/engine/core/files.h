#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

/// A file of the `content/` folder, wherever the program is run from.
std::string ContentPath(std::string_view relative);
/// A file that the build made from the content: "pictures/NAME.png", "fonts/NAME", "music/NAME.wav".
std::string BakedPath(std::string_view relative);
/// A file of the player's data folder. Empty when the world has none.
std::string DataPath(std::string_view relative);

std::optional<std::string> ReadFile(const std::string& path);
/// False when it could not be written in full.
bool AppendToFile(const std::string& path, std::string_view text);

}  // namespace zv
