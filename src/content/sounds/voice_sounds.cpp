/*
 * Defines the wordless voices of the game: calls for two speakers, cries of pain, radio chatter
 * and a cheering crowd. Each recipe strings together or overlaps `Synth` voices by start time,
 * with noise and clicks standing in for consonants.
 */
#include "content/sounds/recipes.h"

namespace zv::content {
namespace {

void DefineCalls(const std::string& speaker, float pitch) {
    Effect("hey" + speaker, 0.55f, [pitch](Synth& s) {
        // The breath lasts until 0.09 and the voice enters at 0.05, so the two blend. For a pitch
        // of 150 the voice falls from 217.5 to 150 Hz.
        s.Noise({0, 0.09f, 0.25f, 0.04f}, 1700, 2)
            .Voice({0.05f, 0.34f, 1, 0.03f, 0.8f}, {pitch * 1.45f, pitch}, kEh, kEe);
    });
    Effect("stop" + speaker, 0.55f, [pitch](Synth& s) {
        s.Noise({0, 0.12f, 0.25f, 0.04f, 0.6f}, 6500, 3).Click(0.15f, 3800, 0.3f);
        // The vowel ends at 0.36, and the gap before the click at 0.43 makes that click heard as a
        // closing consonant.
        s.Voice({0.17f, 0.19f, 1, 0.015f, 0.4f}, {pitch * 1.4f, pitch * 1.1f}, kAh, kOh).Click(0.43f, 700, 0.3f);
    });
    Effect("ohNo" + speaker, 0.55f, [pitch](Synth& s) {
        s.Voice({0, 0.22f, 1, 0.03f, 0.5f}, {pitch * 1.5f, pitch * 1.7f}, kOh, kOo);
        s.Voice({0.26f, 0.7f, 1, 0.08f, 0.9f}, {pitch * 1.6f, pitch * 0.85f}, kOh, kOo, 0.04f);
    });
}

/// Wordless chatter through a small loudspeaker.
void Radio(Synth& s, float variant) {
    // Each variant has its own seed, so the radio sounds differ from one another while each one
    // comes out the same every time.
    Generator random(static_cast<std::uint64_t>(variant) + 7);
    const Vowel vowels[] = {kAh, kEh, kEe, kOh};
    float at = 0.14f;
    for (int left = random.Range(6, 10); left > 0; --left) {
        const float seconds = random.Range(0.07f, 0.19f);
        // `left` counts down, so the chatter tends to sink: the first of 8 syllables gets 32 Hz
        // extra and the last gets 4.
        const float pitch = random.Range(130.0f, 165.0f) + 4.0f * left;
        s.Voice({at, seconds, 1, 0.015f, 0.6f}, {pitch, pitch * 0.9f}, random.Pick(vowels), random.Pick(vowels));
        at += seconds + random.Range(0.0f, 0.06f);
    }
    // Overdrive comes before the hiss and the beep so that only the voice is distorted. By now
    // `at` is where the chatter ends, so the hiss outlasts it slightly.
    s.Overdrive(4).Noise({0, at + 0.1f, 0.12f, 0.01f, 0.1f}, 2400).Tone({0, 0.07f, 0.5f, 0.003f, 0.3f}, 1500);
    s.Noise({at, 0.12f, 0.6f}, 2800);
}

}  // namespace

void DefineVoiceSounds() {
    DefineCalls("Male", 150);
    DefineCalls("Female", 280);
    Effects("hurt", 3, 0.4f, [](Synth& s, float v) {
        // `v` is 0, 1 or 2, so the cries start at 230, 260 and 290 Hz, and only the middle one
        // opens on `kAh`.
        s.Voice({0, 0.17f, 1, 0.01f, 1.2f}, {230 + 30 * v, 150}, v == 1 ? kAh : kOh, kOo);
    });
    Effects("death", 2, 0.5f, [](Synth& s, float v) {
        s.Voice({0, 0.6f, 1, 0.02f, 1}, {330 - 60 * v, 120}, kAh, kOo, 0.05f);
    });
    Effects("radio", 3, 0.2f, Radio);
    Effect("cheer", 0.5f, [](Synth& s) {
        Generator random;
        for (int fan = 0; fan < 9; ++fan) {
            const float pitch = random.Range(190.0f, 460.0f);
            s.Voice({random.Range(0.0f, 0.4f), 1.6f, 0.25f, 0.3f, 1.3f}, {pitch, pitch * 1.15f}, kEh, kAh, 0.03f);
        }
        s.Noise({0, 2.4f, 0.35f, 0.4f, 1.5f}, 1300, 0.8f).Scatter({0.2f, 2.2f, 0.5f}, 130, 900, 2600, 2);
    });
}

}  // namespace zv::content
