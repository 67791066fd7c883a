// Renders a score to a WAV file when the game is built: bake_music SOUND_FONT SCORE OUTPUT
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>

#include "score.h"

namespace {

constexpr int kRate = 32000;
constexpr int kDrumChannel = 9;
/// How long the last notes and the room ring on, in frames.
constexpr std::size_t kTail = kRate * 3 / 2;

struct Cue {
    std::size_t frame;
    /// 0 ends the note, and so sorts before a new one at the same moment.
    int velocity;
    int channel;
    int key;

    auto operator<=>(const Cue&) const = default;
};

std::size_t FrameAt(const Score& score, double sixteenths) {
    return std::lround(sixteenths * 15 / score.tempo * kRate);
}

/// Gives each track a channel and lists when its notes begin and end.
std::vector<Cue> Arrange(const Score& score, fluid_synth_t* synth) {
    std::vector<Cue> cues;
    int nextChannel = 0;
    for (const Score::Track& track : score.tracks) {
        if (nextChannel == kDrumChannel) ++nextChannel;
        const int channel = track.drum ? kDrumChannel : nextChannel++;
        if (!track.drum) {
            fluid_synth_program_change(synth, channel, track.program);
            fluid_synth_cc(synth, channel, 7, track.volume);
            fluid_synth_cc(synth, channel, 10, track.pan);
        }
        fluid_synth_cc(synth, channel, 91, track.drum ? 25 : 55);
        for (int repeat = 0; repeat < score.length(); repeat += track.length) {
            for (const Score::Note& note : track.notes) {
                const int start = repeat + note.start;
                if (start >= score.length()) continue;
                // The drums share a channel, so their volumes go into how hard they are struck.
                const int velocity = track.drum ? std::min(note.velocity * track.volume / 100, 127) : note.velocity;
                cues.push_back({FrameAt(score, start), velocity, channel, note.key});
                cues.push_back(
                    {FrameAt(score, std::min(start + note.length, score.length()) - 0.3), 0, channel, note.key});
            }
        }
    }
    std::ranges::sort(cues);
    return cues;
}

/// Interleaved stereo.
std::vector<float> Render(const Score& score, const char* soundFont) {
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), soundFont, 1) == FLUID_FAILED)
        throw std::runtime_error("cannot load the sound font");

    const std::size_t length = FrameAt(score, score.length());
    std::vector<float> samples(2 * (length + kTail));
    std::size_t rendered = 0;
    const auto renderTo = [&](std::size_t frame) {
        float* out = &samples[2 * rendered];
        fluid_synth_write_float(synth.get(), static_cast<int>(frame - rendered), out, 0, 2, out, 1, 2);
        rendered = frame;
    };
    for (const Cue& cue : Arrange(score, synth.get())) {
        renderTo(cue.frame);
        fluid_synth_noteon(synth.get(), cue.channel, cue.key, cue.velocity);
    }
    renderTo(length + kTail);

    for (std::size_t i = 0; i < 2 * kTail; ++i) {
        float& ringing = samples[2 * length + i];
        ringing *= 1 - static_cast<float>(i) / (2 * kTail);
        // What rings on past the end of a loop is heard over its beginning.
        if (score.loops) samples[i] += ringing;
    }
    if (score.loops) samples.resize(2 * length);
    return samples;
}

/// Brings the piece to its level, rounding off the few peaks that would clip.
std::vector<std::int16_t> Master(const std::vector<float>& samples, float level) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    const double gain = level / std::sqrt(energy / static_cast<double>(samples.size()));
    std::vector<std::int16_t> mastered;
    for (const float sample : samples) mastered.push_back(static_cast<std::int16_t>(31000 * std::tanh(sample * gain)));
    return mastered;
}

void WriteWave(const std::vector<std::int16_t>& samples, const char* path) {
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream file(path, std::ios::binary);
    const auto write = [&](auto... numbers) {
        (file.write(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    };
    file << "RIFF";
    write(bytes + 36);
    file << "WAVEfmt ";
    write(16, std::int16_t{1}, std::int16_t{2}, kRate, kRate * 4, std::int16_t{4}, std::int16_t{16});
    file << "data";
    write(bytes);
    if (!file.write(reinterpret_cast<const char*>(samples.data()), bytes).flush())
        throw std::runtime_error("cannot write");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: bake_music SOUND_FONT SCORE OUTPUT\n";
        return 2;
    }
    try {
        std::ifstream text(argv[2]);
        const Score score = Score::Read(text);
        WriteWave(Master(Render(score, argv[1]), score.level), argv[3]);
    } catch (const std::exception& error) {
        std::cerr << argv[2] << ": " << error.what() << '\n';
        return 1;
    }
}
