// zavozoder-gallery DIR [SHEET...] writes the named contact sheets, or all of them, into DIR.
#include <fmt/core.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "gallery/gallery.h"

namespace zv::gallery {
namespace {

// Returns 2, which callers pass on as the exit code, to tell a wrong command line from a sheet
// that failed, which gives 1.
int Usage() {
    fmt::print(stderr, "Usage: zavozoder-gallery DIR [SHEET...]\nSheets:");
    for (const Sheet& sheet : Sheets()) fmt::print(stderr, " {}", sheet.name);
    fmt::print(stderr, "\n");
    return 2;
}

/// False when anything logged an error.
bool DrawAll(const std::vector<Sheet>& sheets, const std::string& folder) {
    bool clean = true;
    // Set up before the folder, window and renderer, so errors logged while those are made count
    // as well. An error is noted and printed but does not stop the loop.
    const LogSink sink([&](const LogEntry& entry) {
        if (!entry.isError()) return;
        clean = false;
        fmt::print(stderr, "{}\n", Log::Describe(entry));
    });
    std::filesystem::create_directories(folder);
    const Window window({.offscreen = true});
    Renderer renderer;
    for (const Sheet& sheet : sheets) {
        // A new world for each sheet keeps objects of one out of the next, while the window and
        // renderer are shared.
        World world;
        Studio studio(renderer, folder + "/" + sheet.name);
        Guarded(nullptr, [&] { sheet.draw(studio); });
    }
    return clean;
}

int Run(const std::vector<std::string>& arguments) {
    // Sorts the registered list in place, before the arguments are checked, because Usage prints
    // that same list.
    std::ranges::sort(Sheets(), {}, &Sheet::name);
    if (arguments.empty() || arguments[0].starts_with('-')) return Usage();
    std::vector<Sheet> chosen;
    // Names are looked up before anything is drawn, so one unknown name ends the run with no sheet
    // written.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const auto sheet = std::ranges::find(Sheets(), arguments[i], &Sheet::name);
        if (sheet == Sheets().end()) return Usage();
        chosen.push_back(*sheet);
    }
    return DrawAll(chosen.empty() ? Sheets() : chosen, arguments[0]) ? 0 : 1;
}

}  // namespace
}  // namespace zv::gallery

int main(int argc, char** argv) {
    try {
        return zv::gallery::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
