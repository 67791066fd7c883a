/*
 * Mixes sound effects in one growing buffer of samples. Tones, noise and voices each hand `Layer`
 * a source that it calls once per sample, in order, and adds to what is there; bells, clicks and
 * scattered bursts are built from those. Echo, flutter, overdrive and loop rewrite the whole
 * buffer, so a layer added after them stays untouched. Noise, voices and scatter draw from one
 * shared generator, so adding or moving one changes the samples of those that follow. `Finish`
 * scales a copy and leaves the buffer as it was.
 */
#include "content/sounds/synth.h"

namespace zv::content {
namespace {

constexpr int kRate = 32000;

// Rounds down to whole samples: 0.5 seconds is 16000.
std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

/// A two-pole band-pass filter that stays stable while its centre sweeps.
class BandPass {
public:
    float operator()(float input, float hertz, float focus) {
        // The centre is held to 0.45 of the rate, 14400 Hz, because the tangent runs off to
        // infinity at half the rate.
        const float g = std::tan(kPi * std::min(hertz, 0.45f * kRate) / kRate);
        const float band = (first_ + g * (input - second_)) / (1 + g * (g + 1 / focus));
        second_ += 2 * g * band;
        first_ = 2 * band - first_;
        // At its centre the band is amplified by `focus`, so the division brings that gain back to
        // 1.
        return band / focus;
    }

private:
    float first_ = 0;
    float second_ = 0;
};

class Oscillator {
public:
    float operator()(Wave wave, float hertz, float wobble) {
        constexpr float kWobbleHertz = 7;
        seconds_ += 1.0f / kRate;
        const float step = hertz * (1 + wobble * std::sin(2 * kPi * kWobbleHertz * seconds_)) / kRate;
        phase_ = Repeat(phase_ + step, 1);
        switch (wave) {
            case Wave::Sine: return std::sin(2 * kPi * phase_);
            case Wave::Triangle: return 4 * std::abs(phase_ - 0.5f) - 1;
            case Wave::Square: return 0.6f * std::tanh(4 * std::sin(2 * kPi * phase_));
            case Wave::Saw: break;
        }
        // Rounding off the drop keeps the saw from aliasing.
        const float nearness = std::max(0.0f, 1 - std::min(phase_, 1 - phase_) / step);
        // Within one step of the wrap, `nearness` climbs from 0 to 1. It lifts the start of the
        // cycle from -1 to 0 and pulls its end from 1 to 0, so the two sides meet.
        return 2 * phase_ - 1 + (phase_ < 0.5f ? 1 : -1) * nearness * nearness;
    }

private:
    float phase_ = 0;
    float seconds_ = 0;
};

}  // namespace

template <class Source>
Synth& Synth::Layer(const Span& span, Source source) {
    const std::size_t first = SampleCount(span.at);
    const std::size_t count = SampleCount(span.seconds);
    // The attack turns from seconds into a share of the span: 0.05 of 0.2 seconds is 0.25, so the
    // level peaks a quarter of the way in. An attack longer than the span would never get to its
    // fade.
    const float attack = std::max(span.attack / span.seconds, 1e-6f);
    // The buffer only ever grows here. New samples start at zero, so layers may come in any order
    // of time and overlap.
    samples_.resize(std::max(samples_.size(), first + count));
    for (std::size_t i = 0; i < count; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        const float level = progress < attack ? progress / attack : std::pow((1 - progress) / (1 - attack), span.fade);
        // The last 64 samples, 2 milliseconds, ramp down whatever the fade does, so that a layer
        // cut off while loud does not click.
        const float lastMoments = std::min(static_cast<float>(count - i) / 64, 1.0f);
        samples_[first + i] += span.gain * level * lastMoments * source(progress);
    }
    return *this;
}

Synth& Synth::Tone(Span span, Glide pitch, Wave wave, float wobble) {
    Oscillator oscillator;
    return Layer(span, [&](float progress) { return oscillator(wave, pitch.At(progress), wobble); });
}

Synth& Synth::Noise(Span span, Glide centre, float focus) {
    BandPass filter;
    // A narrower or lower band lets less through; this evens the loudness out.
    const float evenOut = std::sqrt(focus * 8000 / centre.At(0.3f));
    return Layer(
        span, [&](float progress) { return evenOut * filter(random_.Range(-1.0f, 1.0f), centre.At(progress), focus); });
}

// One saw wave with a little noise feeds three filters side by side. The throat and mouth filters
// slide between the resonances of the two vowels, while the third stays at 2800 Hz.
Synth& Synth::Voice(Span span, Glide pitch, Vowel from, Vowel to, float wobble) {
    Oscillator cords;
    BandPass throat, mouth, lips;
    return Layer(span, [&](float progress) {
        const float buzz = cords(Wave::Saw, pitch.At(progress), wobble) + random_.Range(-0.08f, 0.08f);
        const float blend = SmoothStep(progress);
        return 3 * throat(buzz, Lerp(from.low, to.low, blend), 5) +
               3 * mouth(buzz, Lerp(from.high, to.high, blend), 8) + lips(buzz, 2800, 8);
    });
}

Synth& Synth::Bell(float at, int note, float seconds, float gain) {
    // Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 Hz.
    const float hertz = 440 * std::exp2(static_cast<float>(note - 69) / 12);
    // The top partial is capped below 16000 Hz, half the sample rate, past which it would fold
    // back as a wrong pitch.
    return Tone({at, seconds, gain}, hertz)
        .Tone({at, seconds * 0.6f, gain * 0.35f}, hertz * 2)
        .Tone({at, seconds * 0.25f, gain * 0.15f}, std::min(hertz * 4.2f, 14000.0f));
}

Synth& Synth::Click(float at, float hertz, float gain) {
    return Noise({at, 0.035f, gain, 0.0005f, 5}, hertz, 3).Tone({at, 0.04f, gain * 0.6f}, {hertz / 4, hertz / 7});
}

Synth& Synth::Scatter(Span span, int count, float lowest, float highest, float focus) {
    for (int i = 0; i < count; ++i) {
        const float progress = random_.Value();
        // Later bursts are quieter, by a gentler curve than the span's own fade. A burst may start
        // at the very end of the span and ring 0.05 seconds past it.
        const float gain = span.gain * random_.Range(0.4f, 1.0f) * std::pow(1 - progress, span.fade / 3);
        const float hertz = random_.Range(lowest, highest);
        Noise({span.at + progress * span.seconds, 0.05f, gain, 0.001f, 4}, hertz, focus);
    }
    return *this;
}

Synth& Synth::Echo(float delay, float feedback) {
    const std::size_t lag = SampleCount(delay);
    // Counts the repeats until one falls to 0.005 of the original: a feedback of 0.5 gives 7. The
    // feedback has to lie between 0 and 1, both excluded, for the logarithms to give a sensible
    // count.
    const auto audibleRepeats = static_cast<std::size_t>(std::log(0.005f) / std::log(feedback));
    samples_.resize(samples_.size() + lag * audibleRepeats);
    // Going forwards matters: the earlier sample already holds its own echoes, so a single pass
    // makes all the repeats.
    for (std::size_t i = lag; i < samples_.size(); ++i) samples_[i] += feedback * samples_[i - lag];
    return *this;
}

Synth& Synth::Flutter(float hertz, float depth) {
    Oscillator swing;
    // The swing moves each sample's factor between 1 and 1 - `depth`, so flutter only ever makes a
    // sound quieter.
    for (float& sample : samples_) sample *= 1 - depth * (0.5f + 0.5f * swing(Wave::Sine, hertz, 0));
    return *this;
}

Synth& Synth::Overdrive(float amount) {
    for (float& sample : samples_) sample = std::tanh(sample * amount);
    return *this;
}

Synth& Synth::Loop(float overlapSeconds) {
    const std::size_t overlap = SampleCount(overlapSeconds);
    // The overlap must not be longer than the sound, as this subtraction is unsigned.
    const std::size_t length = samples_.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        // At `i` = 0 this takes the sample that followed the last one kept, so the jump back to
        // the start carries straight on. The square roots keep the loudness even where the two
        // ends mix.
        samples_[i] = samples_[i] * std::sqrt(share) + samples_[length + i] * std::sqrt(1 - share);
    }
    samples_.resize(length);
    return *this;
}

SoundData Synth::Finish(float peak) const {
    // The small floor keeps a silent buffer from dividing by zero.
    float loudest = 1e-6f;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    SoundData sound{.sampleRate = kRate};
    sound.samples.reserve(samples_.size());
    // With a peak of 0.5 the loudest sample comes out as 16383. A peak above 1 would not fit in 16
    // bits.
    for (const float sample : samples_)
        sound.samples.push_back(static_cast<std::int16_t>(sample / loudest * peak * 32767));
    return sound;
}

}  // namespace zv::content
