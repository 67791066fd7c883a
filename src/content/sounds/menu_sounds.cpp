/*
 * Defines the sounds of menus and rewards, from button clicks to chests. The recipes are built
 * like those of the fight, from layers on a Synth. Coins and Sparkle add a jingle from a given
 * moment on, so several rewards wrap them around their own opening sound.
 */
#include "content/sounds/recipes.h"

namespace zv::content {
namespace {

Synth& Coins(Synth& s, float at, float seconds, int count) {
    Generator random;
    for (int coin = 0; coin < count; ++coin) {
        // Each coin falls at random within its own slot, so the jingle is uneven but has no long
        // gaps. With 22 coins in 0.9 seconds a slot is about 0.04 seconds.
        s.Bell(at + seconds * (coin + random.Value()) / count, random.Range(96, 106), 0.16f, random.Range(0.3f, 0.7f));
    }
    return s;
}

Synth& Sparkle(Synth& s, float at) {
    // The last of the six bells starts 0.275 seconds after `at`.
    for (int i = 0; i < 6; ++i) s.Bell(at + 0.055f * i, std::array{84, 88, 91, 96, 100, 103}[i], 0.5f, 0.5f);
    return s;
}

}  // namespace

void DefineMenuSounds() {
    Effect("buttonClick", 0.45f, [](Synth& s) { s.Tone({0, 0.07f, 1, 0.003f, 2}, {380, 980}).Click(0, 2600, 0.25f); });
    Effect("popup", 0.35f, [](Synth& s) { s.Tone({0, 0.1f}, {260, 620}).Tone({0.07f, 0.14f}, {420, 1050}); });
    Effect("whoosh", 0.3f, [](Synth& s) { s.Noise({0, 0.4f, 1, 0.17f, 2}, {400, 3200}, 1.6f); });
    Effect("denied", 0.35f, [](Synth& s) {
        // The second note is lower than the first, after a gap of 0.02 seconds.
        s.Tone({0, 0.1f, 1, 0.004f, 1}, 220, Wave::Square).Tone({0.12f, 0.2f, 1, 0.004f, 1}, 165, Wave::Square);
    });
    Effect("tick", 0.22f, [](Synth& s) { s.Bell(0, 93, 0.06f); });
    Effect("star", 0.55f, [](Synth& s) {
        s.Tone({0, 0.12f}, {220, 70}).Bell(0, 88, 0.7f).Bell(0.06f, 95, 0.7f, 0.7f);
    });
    Effect("techAppear", 0.35f, [](Synth& s) {
        s.Tone({0, 0.3f, 1, 0.1f, 1}, {300, 1800}, Wave::Triangle).Flutter(32, 0.7f).Bell(0.26f, 93, 0.3f, 0.7f);
    });
    Effect("powerUp", 0.5f, [](Synth& s) {
        // The sparkle sets in at 0.25 seconds, while the tone is still climbing.
        Sparkle(s.Tone({0, 0.45f, 1, 0.05f, 1}, {180, 1100}, Wave::Square, 0.06f), 0.25f);
    });
    Effect("coinsDrop", 0.45f, [](Synth& s) { Coins(s, 0, 0.9f, 22); });
    Effect("collectCoins", 0.45f, [](Synth& s) { Coins(s.Bell(0, 91, 0.12f).Bell(0.08f, 96, 0.5f), 0.15f, 0.3f, 5); });
    Effect("chestDrop", 0.75f, [](Synth& s) {
        // The thud has gains of 2.5 and 1.5 against at most 0.7 for a coin, so the coins stay in
        // the background.
        Coins(s.Tone({0, 0.3f, 2.5f}, {120, 40}).Noise({0, 0.16f, 1.5f}, {600, 200}, 3), 0.04f, 0.2f, 4);
    });
    Effect("chestOpen", 0.55f, [](Synth& s) {
        Sparkle(s.Voice({0.05f, 0.35f, 0.5f, 0.05f, 0.5f}, {35, 75}, kOh, kEh).Click(0, 1400), 0.35f);
    });
    Effect("gift", 0.55f, [](Synth& s) { Sparkle(s.Tone({0, 0.1f, 1.5f}, {200, 800}).Noise({0, 0.1f}, 2500), 0.08f); });
    Effect("giftFill", 0.25f, [](Synth& s) { s.Tone({0, 0.09f, 1, 0.01f, 2}, {500, 1150}); });
    Effect("bubbles", 0.35f, [](Synth& s) {
        // The remainder runs 0, 1, 2, 3, 0, 1, so the bubbles start at 300, 470, 640, 810, 300 and
        // 470, and all rise to 1300.
        for (int i = 0; i < 6; ++i) s.Tone({0.09f * i, 0.07f, 1, 0.01f, 2}, {300.0f + 170 * (i * 5 % 4), 1300});
    });
}

}  // namespace zv::content
