#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/random.h"

namespace zv::content {

enum class Wave { Sine, Triangle, Square, Saw };

/// The first two resonances of a vowel, in hertz.
struct Vowel {
    float low;
    float high;
};

inline constexpr Vowel kAh{760, 1220}, kEh{560, 1850}, kEe{300, 2300}, kOh{480, 860}, kOo{320, 760};

/// When a layer of a sound plays and how it swells and fades.
struct Span {
    float at = 0;
    float seconds = 0.2f;
    float gain = 1;
    float attack = 0.002f;
    /// 1 fades in a straight line, more like something struck, less like something held.
    float fade = 3;
};

/// A frequency in hertz that glides over a layer's span.
struct Glide {
    Glide(float steady) : from(steady), to(steady) {}
    Glide(float from, float to) : from(from), to(to) {}

    float At(float progress) const { return from * std::pow(to / from, progress); }

    float from;
    float to;
};

/// Builds a sound effect from layers. The same recipe always gives the same samples.
class Synth {
public:
    /// `wobble` is the depth of a quick vibrato, as a share of the pitch.
    Synth& Tone(Span span, Glide pitch, Wave wave = Wave::Sine, float wobble = 0);
    /// Noise round a centre frequency; the higher the `focus`, the more it whistles.
    Synth& Noise(Span span, Glide centre, float focus = 1);
    /// A cartoon voice that slides from one vowel to another.
    Synth& Voice(Span span, Glide pitch, Vowel from, Vowel to, float wobble = 0.015f);
    /// A small bell; `note` is a MIDI number.
    Synth& Bell(float at, int note, float seconds = 0.4f, float gain = 1);
    /// A dry mechanical click.
    Synth& Click(float at, float hertz, float gain = 1);
    /// Scatters short bursts over a span: crackle, bubbles, applause.
    Synth& Scatter(Span span, int count, float lowest, float highest, float focus = 4);

    // These three work on what has been layered so far.
    Synth& Echo(float delay, float feedback);
    Synth& Flutter(float hertz, float depth);
    Synth& Overdrive(float amount);

    /// Folds the end over the beginning, so that the sound repeats without a seam.
    Synth& Loop(float overlapSeconds);
    /// Scales the loudest sample to `peak`, 0 to 1.
    SoundData Finish(float peak) const;

private:
    template <class Source>
    Synth& Layer(const Span& span, Source source);

    std::vector<float> samples_;
    Generator random_;
};

}  // namespace zv::content
