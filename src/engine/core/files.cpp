/*
 * Builds paths to baked content and to the data directory, and reads or appends to files. The
 * baked folder is found once, from the program's own location, so the working directory does not
 * matter.
 */
#include "engine/core/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/world.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

/// The build puts `baked` beside the programs; the tests are one folder further down.
const fs::path& BakedFolder() {
    static const fs::path kFolder = [] {
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        return (fs::exists(programFolder / "baked") ? programFolder : programFolder.parent_path()) / "baked";
    }();
    return kFolder;
}

}  // namespace

std::string ContentPath(std::string_view relative) {
    return BakedFolder() / "source" / relative;
}

std::string BakedPath(std::string_view relative) {
    return BakedFolder() / relative;
}

std::string DataPath(std::string_view relative) {
    const std::string& folder = World::current().settings().dataDirectory;
    // Empty when no data directory is set, instead of a path relative to the working directory.
    return folder.empty() ? std::string() : (fs::path(folder) / relative).string();
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Only a file that cannot be opened gives nothing; an empty one gives an empty string.
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

bool AppendToFile(const std::string& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary | std::ios::app);
    // Flushed before the stream is tested, so that a failed write shows in the result.
    return static_cast<bool>(file << text << std::flush);
}

}  // namespace zv
