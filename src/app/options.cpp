/*
 * Fills the options with defaults and lets the command line overwrite them; a status from the
 * parser ends the matter and is returned in their place.
 */
#include "app/options.h"

#include <random>

#include "engine/platform/command_line.h"

namespace zv {
namespace {

std::string DefaultDataDirectory() {
    // A variable that is set but empty counts as unset. Without `HOME` either, the path is
    // relative to the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/zavozoder";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/zavozoder";
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, char** argv) {
    Options options;
    options.world.dataDirectory = DefaultDataDirectory();
    options.world.seed = std::random_device()();

    CommandLine line("Zavozoder, a paintball shooter");
    line.WorldOptions(options.world, options.scene);
    line.Flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches)");
    if (const std::optional<int> status = line.Parse(argc, argv)) return *status;
    return options;
}

}  // namespace zv
