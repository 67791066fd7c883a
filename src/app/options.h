#pragma once

#include <string>
#include <variant>

#include "engine/core/world.h"

namespace zv {

struct Options {
    WorldSettings world;
    bool fullscreen = false;
    /// Empty: start at the beginning.
    std::string scene;
};

/// The options, or the status to exit with once the help or the complaint has been printed.
std::variant<Options, int> ParseOptions(int argc, char** argv);

}  // namespace zv
