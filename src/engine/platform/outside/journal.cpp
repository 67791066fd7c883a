/*
 * Measures the file before each append, so what earlier runs wrote counts towards the limit too.
 */
#include "engine/platform/outside/journal.h"

#include <filesystem>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace zv {

Journal::Journal(std::string path, std::size_t limitBytes) : path_(std::move(path)), limitBytes_(limitBytes) {}

void Journal::Append(std::string_view line) {
    if (path_.empty()) return;
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path_, failure);
    // Reaching the limit is enough, as a newline follows: with a limit of 100, 60 bytes and a line
    // of 40 roll over. A missing file sets `failure` and skips this.
    if (!failure && size + line.size() >= limitBytes_) std::filesystem::rename(path_, path_ + ".old", failure);
    if (!AppendToFile(path_, fmt::format("{}\n", line)) && !std::exchange(hasWarned_, true)) {
        Log::Warning("{} cannot be written", path_);
    }
}

}  // namespace zv
