/*
 * Keeps a table of named sound recipes and turns each into shared, immutable samples on first
 * request; it also parses WAV files into the same form. Defining a sound stores only its function,
 * and loading runs it and keeps the result in the table for later loads. The WAV reader finds
 * chunks by name and reads their fields at byte offsets.
 */
#include <cstring>
#include <map>

#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zv {
namespace {

struct Definition {
    std::function<SoundData()> make;
    Sound made;
};

std::map<std::string, Definition, std::less<>> definitions;

// Copies the bytes, since a field may be unaligned. A field beyond the end reads as 0, so a
// missing chunk fails the checks in `ReadWave`.
template <class Number>
int NumberAt(std::string_view bytes, std::size_t offset) {
    Number number = 0;
    if (offset + sizeof number <= bytes.size()) std::memcpy(&number, bytes.data() + offset, sizeof number);
    return static_cast<int>(number);
}

/// The body of a WAV file's chunk; empty when there is none.
std::string_view Chunk(std::string_view file, std::string_view name) {
    for (std::size_t at = 12; at + 8 <= file.size();) {
        // A negative size counts as 0, so `at` still moves on by 8 and the loop ends.
        const auto size = static_cast<std::size_t>(std::max(NumberAt<std::int32_t>(file, at + 4), 0));
        if (file.substr(at, 4) == name) return file.substr(at + 8, size);
        // Bodies are padded to an even length: one of 5 bytes moves `at` by 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    return {};
}

}  // namespace

void DefineSound(std::string name, std::function<SoundData()> make) {
    // The first definition of a name stays; a later one is ignored.
    definitions.try_emplace(std::move(name), Definition{std::move(make)});
}

Sound LoadSound(std::string_view name) {
    const auto found = definitions.find(name);
    if (found == definitions.end()) {
        Log::Warning("There is no sound \"{}\"", name);
        return nullptr;
    }
    Definition& definition = found->second;
    if (!definition.made) {
        // If `make` throws, `made` stays null and the next load tries again.
        SoundData data = definition.make();
        data.name = name;
        definition.made = std::make_shared<const SoundData>(std::move(data));
    }
    return definition.made;
}

std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions) names.push_back(name);
    return names;
}

SoundData ReadWave(const std::string& path) {
    const std::string file = ReadFile(path).value_or("");
    const std::string_view format = Chunk(file, "fmt ");
    const std::string_view data = Chunk(file, "data");

    SoundData sound{.sampleRate = NumberAt<std::int32_t>(format, 4), .channels = NumberAt<std::int16_t>(format, 2)};
    const bool plain16Bit = NumberAt<std::int16_t>(format, 0) == 1 && NumberAt<std::int16_t>(format, 14) == 16;
    if (!plain16Bit || sound.sampleRate <= 0 || sound.channels < 1 || sound.channels > 2 || data.size() < 2) {
        throw DataError(path + ": expected a 16-bit mono or stereo WAV file");
    }
    // An odd last byte is dropped: 5 bytes give 2 samples.
    sound.samples.resize(data.size() / 2);
    std::memcpy(sound.samples.data(), data.data(), sound.samples.size() * 2);
    return sound;
}

}  // namespace zv
