#pragma once

#include <string>
#include <vector>

#include "drive/driver/game.h"

namespace zv::drive {

struct Answer {
    bool ok = true;
    /// One line.
    std::string json;
};

/// Splits a line as a shell would. `#` starts no comment, since it marks an index.
std::vector<std::string> SplitWords(std::string_view line);

/// Runs one command of the language that docs/testing.md describes.
Answer RunCommand(Game& game, std::string_view line);

}  // namespace zv::drive
