/*
 * Measures each sound that SoundNames lists once DefineSounds has run: its RMS level must exceed
 * 1.5% of full scale, its peak stay below 95% and its mean lie near zero. The sounds named as
 * loops must also join end to start smoothly, and the others must end close to silence.
 */
#include "content/sounds/sounds.h"

#include "engine/audio/audio.h"
#include "support/engine/engine_test.h"

namespace zv::content {
namespace {

TEST(Sounds, AreAudibleUnclippedAndEndOrLoopWithoutAClick) {
    const std::set<std::string> loops{"menubg", "inagamebg", "bossBg", "helicopter", "rain"};
    DefineSounds();
    for (const std::string& name : SoundNames()) {
        SCOPED_TRACE(name);
        const SoundData& sound = *LoadSound(name);
        const std::vector<std::int16_t>& samples = sound.samples;
        // The step from the previous sample of the same channel, wrapping at the start: with 2
        // channels and 1000 samples, index 0 is compared with index 998.
        const auto stepInto = [&](std::size_t i) {
            return std::abs(samples[i] - samples[(i + samples.size() - sound.channels) % samples.size()]);
        };
        double energy = 0, sum = 0;
        int peak = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            energy += samples[i] * samples[i];
            sum += samples[i];
            peak = std::max(peak, std::abs(samples[i]));
        }
        const auto count = static_cast<double>(samples.size());
        EXPECT_GT(std::sqrt(energy / count), 0.015 * 32768);
        EXPECT_LT(peak, 0.95 * 32768);
        EXPECT_LT(std::abs(sum / count), 0.02 * 32768);
        if (loops.contains(name)) {
            int largestNearby = 0;
            // Starting at 2 keeps the wrapped steps of up to two channels out of the yardstick
            // that the seam is measured by.
            for (std::size_t i = 2; i < 200; ++i)
                largestNearby = std::max({largestNearby, stepInto(i), stepInto(samples.size() - i)});
            EXPECT_LT(stepInto(0), 1.5 * largestNearby);
        } else {
            EXPECT_LT(std::abs(samples.back()), 0.01 * 32768);
        }
    }
}

}  // namespace
}  // namespace zv::content
