/*
 * Defines the sounds of a fight: weapons, hits, movement and scoring. Each recipe layers short
 * tones, noises, clicks and bells on a Synth. Marker and Splat hold the layers that related sounds
 * share, and return the Synth so that a recipe can add its own. Gains only balance the layers of
 * one recipe against each other, since the peak given to Effect fixes how loud the result is.
 */
#include "content/sounds/recipes.h"

namespace zv::content {
namespace {

/// A paint marker: a thump of air, the hollow ring of the barrel and a hiss. `size` 1 is a rifle.
Synth& Marker(Synth& s, float size) {
    // A larger size makes the shot longer and deeper: at 2 the tone lasts 0.18 seconds and falls
    // from 210 to 40, against 0.09 seconds and 420 to 80 at size 1. The hiss only gets longer, and
    // the click stays the same.
    return s.Tone({0, 0.09f * size}, {420 / size, 80 / size})
        .Noise({0, 0.06f * size, 0.7f, 0.001f}, {2600 / size, 700 / size}, 2.5f)
        .Noise({0.005f, 0.13f * size, 0.18f}, {7000, 4000})
        .Click(0, 3200, 0.4f)
        .Overdrive(1.3f);
}

// Everything follows from one pitch. At 800 the burst falls from 2000 to 400 and the thud from 360
// to 96, and five droplets follow between 800 and 2400.
Synth& Splat(Synth& s, float hertz) {
    return s.Noise({0, 0.13f, 1, 0.001f}, {hertz * 2.5f, hertz * 0.5f}, 2)
        .Tone({0, 0.07f, 0.7f}, {hertz * 0.45f, hertz * 0.12f})
        .Scatter({0.03f, 0.12f, 0.35f}, 5, hertz, hertz * 3, 12);
}

void DefineGuns() {
    Effect("pistolShot", 0.55f, [](Synth& s) { Marker(s, 0.8f); });
    Effect("rifleShot", 0.5f, [](Synth& s) { Marker(s, 1); });
    Effect("machineGunShot", 0.5f, [](Synth& s) { Marker(s, 1.2f).Click(0.04f, 1800, 0.3f); });
    Effect("shotgunShot", 0.8f, [](Synth& s) { Marker(s, 2).Noise({0, 0.3f, 0.5f}, {1800, 300}); });
    Effect("sniperShot", 0.8f, [](Synth& s) {
        Marker(s, 1.5f).Tone({0, 0.25f, 0.3f}, {2200, 500}).Echo(0.13f, 0.25f);
    });
    Effect("reload", 0.45f, [](Synth& s) {
        // A run of small rattles from 0.18 to 0.73 seconds, then two clicks that close the weapon.
        s.Click(0, 1900).Scatter({0.18f, 0.55f, 0.55f, 0, 1}, 26, 1200, 3200, 9).Click(0.9f, 1500).Click(0.98f, 2600);
    });
    Effect("loadShell", 0.35f, [](Synth& s) { s.Click(0, 2300, 0.5f).Tone({0.04f, 0.06f}, {300, 620}); });
    Effect("pump", 0.5f, [](Synth& s) {
        // Two strokes that mirror each other, one rising and one falling, with a click near the
        // end of each.
        s.Noise({0, 0.1f, 0.4f, 0.06f}, {900, 1800}, 3)
            .Click(0.09f, 1700)
            .Noise({0.16f, 0.08f, 0.4f, 0.05f}, {1800, 900}, 3);
        s.Click(0.24f, 1200);
    });
    Effect("emptyClick", 0.35f, [](Synth& s) { s.Click(0, 3000).Click(0.06f, 2200, 0.5f); });
    Effect("equip", 0.35f, [](Synth& s) { s.Noise({0, 0.16f, 0.4f, 0.08f}, {700, 2200}).Click(0.14f, 2000); });
    Effect("knife", 0.45f, [](Synth& s) {
        s.Noise({0, 0.14f, 1, 0.07f}, {1500, 7000}, 3).Bell(0.08f, 105, 0.4f, 0.3f);
    });
    Effect("swing", 0.4f, [](Synth& s) { s.Noise({0, 0.24f, 1, 0.1f, 2}, {350, 1700}, 2); });
    Effect("punch", 0.7f, [](Synth& s) {
        s.Tone({0, 0.14f}, {190, 50}).Noise({0, 0.07f, 0.7f}, {1400, 400}).Overdrive(2);
    });
}

void DefineImpacts() {
    // The variants get 0, 1 and 2, so their pitches are 800, 970 and 1140.
    Effects("splat", 3, 0.4f, [](Synth& s, float v) { Splat(s, 800 + 170 * v); });
    Effect("bodyHit", 0.6f, [](Synth& s) { Splat(s, 600).Tone({0, 0.12f}, {170, 60}); });
    Effect("headHit", 0.65f, [](Synth& s) { Splat(s, 1100).Bell(0.01f, 96, 0.3f, 0.7f); });
    Effect("grenadeBounce", 0.35f, [](Synth& s) {
        s.Tone({0, 0.1f}, {520, 360}, Wave::Triangle).Click(0, 2400, 0.5f);
    });
    Effect("explosion", 0.9f, [](Synth& s) {
        s.Tone({0, 0.7f, 1.2f}, {130, 28}).Noise({0, 1.1f, 1, 0.003f, 4}, {1600, 70}, 0.7f).Overdrive(1.8f);
        // The debris starts at 0.25 seconds, so the blast is heard first.
        s.Scatter({0.25f, 0.9f, 0.22f}, 24, 500, 2200, 8);
    });
    Effect("freeze", 0.55f, [](Synth& s) {
        s.Noise({0, 0.9f, 0.5f, 0.3f, 2}, {2500, 9000}, 3).Scatter({0.1f, 0.7f, 0.4f}, 20, 4000, 9000, 30);
        // Steps down from 103 to 91, a bell every 0.08 seconds.
        for (int i = 0; i < 5; ++i) s.Bell(0.08f * i, 103 - 3 * i, 0.5f, 0.4f);
    });
    Effect("iceBreak", 0.55f, [](Synth& s) { s.Noise({0, 0.12f}, 3500).Scatter({0, 0.5f, 0.9f}, 30, 2500, 8000, 35); });
}

void DefineMoves() {
    Effects("footstep", 4, 0.16f, [](Synth& s, float v) {
        // Four slightly different steps, so that walking does not repeat one sound: the thud
        // starts at 130, 139, 148 or 157.
        s.Tone({0, 0.07f}, {130 + 9 * v, 60}).Noise({0.004f, 0.08f, 0.45f}, {1100 + 160 * v, 500});
    });
    Effect("jump", 0.3f, [](Synth& s) {
        s.Tone({0, 0.16f, 1, 0.01f, 2}, {190, 480}).Noise({0, 0.12f, 0.3f}, {600, 1600});
    });
    Effect("land", 0.35f, [](Synth& s) { s.Tone({0, 0.14f}, {120, 45}).Noise({0, 0.12f, 0.5f}, {900, 300}); });
    Effect("pickup", 0.5f, [](Synth& s) { s.Tone({0, 0.08f}, {400, 900}).Bell(0.05f, 84, 0.2f).Bell(0.12f, 91); });
    Effect("heal", 0.5f, [](Synth& s) {
        s.Tone({0, 0.5f, 0.4f, 0.1f, 2}, {330, 660}, Wave::Triangle, 0.02f);
        for (int i = 0; i < 4; ++i) s.Bell(0.08f * i, std::array{72, 76, 79, 84}[i], 0.5f);
    });
}

/// Each kill of a streak answers a step higher.
void DefineScoring() {
    Effects("kill", 5, 0.55f, [](Synth& s, float v) {
        // The variant arrives as a float and is the index here, so the count given to Effects must
        // not exceed the five notes.
        const int note = std::array{72, 74, 76, 79, 81}[static_cast<int>(v)];
        s.Tone({0, 0.1f, 0.8f}, {300, 90}).Bell(0.02f, note, 0.25f).Bell(0.1f, note + 7, 0.55f);
    });
    Effects("headshot", 2, 0.65f, [](Synth& s, float v) {
        // The second variant plays the same four bells, each 2 higher.
        for (int i = 0; i < 4; ++i) s.Bell(0.055f * i, std::array{79, 84, 88, 91}[i] + 2 * static_cast<int>(v), 0.5f);
        s.Noise({0.1f, 0.5f, 0.15f, 0.05f}, 9000, 2).Tone({0, 0.12f}, {260, 70});
    });
    Effect("countdown", 0.45f, [](Synth& s) { s.Tone({0, 0.16f, 1, 0.004f, 1}, 880, Wave::Square); });
    Effects("go", 2, 0.5f, [](Synth& s, float v) {
        // The first variant is a single long blast. The second puts a short one before it and
        // moves the long one to 0.17 seconds.
        if (v > 0) s.Tone({0, 0.12f, 1, 0.01f, 0.4f}, {2500, 2750});
        s.Tone({0.17f * v, 0.5f, 1, 0.02f, 0.4f}, {2650, 2800}).Noise({0.17f * v, 0.5f, 0.3f, 0.02f, 0.4f}, 2800, 6);
        s.Flutter(38, 0.6f);
    });
}

}  // namespace

void DefineFightSounds() {
    DefineGuns();
    DefineImpacts();
    DefineMoves();
    DefineScoring();
}

}  // namespace zv::content
