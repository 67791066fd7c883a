/*
 * Defines the sounds of the large events: aircraft, weather, fireworks, the balloon escape, and
 * the voice and weight of the serpents. Sounds that loop are built on Steady spans, and the others
 * swell and fade by themselves. The serpent's names are those that AddSerpentSounds loads, so they
 * have to change together.
 */
#include "content/sounds/recipes.h"

namespace zv::content {
namespace {

/// A span that neither swells nor fades, for a sound that loops.
constexpr Span Steady(float seconds, float gain) {
    // The last two zeros leave out the swell and the fade, so the loudness is the same at both
    // ends and a loop has no dip at its seam.
    return {0, seconds, gain, 0, 0};
}

void DefineMachinesAndWeather() {
    Effect("helicopter", 0.55f, [](Synth& s) {
        s.Noise(Steady(2.25f, 1), 170, 1.2f).Noise(Steady(2.25f, 0.3f), 900).Tone(Steady(2.25f, 0.5f), 48, Wave::Saw);
        s.Flutter(12, 0.9f).Tone(Steady(2.25f, 0.02f), 1900).Loop(0.25f);
    });
    Effect("jet", 0.8f, [](Synth& s) {
        // The high noise swells as it falls in pitch, and the rumble joins 0.6 seconds later and
        // outlasts it, like a jet that passes over.
        s.Noise({0, 3, 1, 1.2f, 2}, {2600, 250}, 0.9f).Noise({0.6f, 2.6f, 0.7f, 0.8f, 2}, 110);
        s.Tone({0, 2.2f, 0.1f, 1.1f, 2}, {3400, 1100});
    });
    Effect("bombWhistle", 0.35f, [](Synth& s) { s.Tone({0, 1, 1, 0.3f, 0.4f}, {2300, 750}); });
    Effect("rain", 0.14f, [](Synth& s) {
        s.Noise(Steady(3.3f, 1), 4500, 0.6f).Scatter(Steady(3.2f, 1.2f), 120, 1500, 5000).Loop(0.3f);
    });
    Effect("fireworks", 0.7f, [](Synth& s) {
        // Three rockets, each with a rising whistle, a burst 0.4 seconds later and a crackle from
        // 0.5. They overlap: the second starts at 0.55, while the first crackles until 1.2.
        for (const float at : {0.0f, 0.55f, 0.9f}) {
            s.Tone({at, 0.4f, 0.15f, 0.1f, 1}, {900, 2600}).Noise({at + 0.4f, 0.45f, 1, 0.002f, 5}, {1300, 150});
            s.Scatter({at + 0.5f, 0.7f, 0.3f}, 26, 2500, 7000, 2);
        }
    });
    Effect("pop", 0.65f, [](Synth& s) {
        s.Noise({0, 0.09f, 1, 0.0005f, 5}, {2600, 900}).Tone({0, 0.06f}, {700, 140});
    });
    Effect("balloonEscape", 0.45f, [](Synth& s) {
        s.Noise({0, 0.5f, 0.5f, 0.2f, 1}, {900, 2600}, 3)
            .Tone({0.3f, 1.2f, 1, 0.1f, 1}, {380, 1500}, Wave::Sine, 0.035f);
    });
}

void DefineSerpent() {
    Effect("dragonFire", 0.75f, [](Synth& s) {
        s.Noise({0, 2.2f, 1, 0.2f, 0.8f}, {260, 620}, 0.7f)
            .Flutter(17, 0.35f)
            .Scatter({0.1f, 1.9f, 0.4f}, 45, 1500, 5000, 2);
    });
    Effect("fireWhoosh", 0.6f, [](Synth& s) { s.Noise({0, 0.8f, 1, 0.25f, 2}, {180, 1500}, 0.9f).Flutter(21, 0.3f); });
    // Makes "wingFlap1" and "wingFlap2", which are loaded by those names, so the count cannot drop
    // below two.
    Effects("wingFlap", 2, 0.55f, [](Synth& s, float v) { s.Noise({0, 0.4f, 1, 0.13f}, {420 + 120 * v, 90}, 1.3f); });
    Effect("dragonStep", 0.8f, [](Synth& s) {
        s.Tone({0, 0.5f}, {85, 30}).Noise({0, 0.35f, 0.5f}, {400, 80}).Overdrive(2);
    });
    Effect("dragonBreath", 0.45f, [](Synth& s) {
        // Air goes in with a rising pitch until 0.8 seconds, and after a short pause comes out
        // with a falling one.
        s.Noise({0, 0.8f, 0.7f, 0.55f, 1}, {450, 950}, 2)
            .Noise({0.85f, 1, 1, 0.15f, 1.5f}, {750, 280}, 2)
            .Flutter(26, 0.4f);
    });
    Effect("earthquake", 0.8f, [](Synth& s) {
        s.Noise({0, 2.6f, 1, 0.4f, 1}, {95, 55}, 1.5f).Flutter(9, 0.5f).Scatter({0.3f, 2, 0.25f}, 30, 250, 900);
    });
    Effect("snakeHiss", 0.45f, [](Synth& s) { s.Noise({0, 1.2f, 1, 0.12f, 1}, {4200, 7000}, 2.5f).Flutter(19, 0.3f); });
    Effect("dragonHurt", 0.7f, [](Synth& s) {
        s.Voice({0, 0.6f, 1, 0.04f, 1}, {150, 80}, kEh, kOh, 0.05f).Flutter(33, 0.6f).Overdrive(2.5f);
    });
    Effect("dragonDying", 0.8f, [](Synth& s) {
        // The long relative of the hurt cry: it slides from 170 to 42 in 2.2 seconds, where the
        // other takes 0.6.
        s.Voice({0, 2.2f, 1, 0.15f, 1}, {170, 42}, kAh, kOo, 0.06f).Noise({0, 2, 0.3f, 0.1f, 1}, {1400, 300});
        s.Flutter(28, 0.6f).Overdrive(2.5f).Echo(0.19f, 0.3f);
    });
}

}  // namespace

void DefineSetPieceSounds() {
    DefineMachinesAndWeather();
    DefineSerpent();
}

}  // namespace zv::content
