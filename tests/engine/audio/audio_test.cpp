#include "engine/audio/audio.h"

#include "support/engine/engine_test.h"

namespace zv {
namespace {

using Audio = EngineTest;

TEST_F(Audio, ClipsTakeTheSameRealTimeWithAndWithoutADevice) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const Sound second = std::make_shared<SoundData>(SoundData{.samples = std::vector<std::int16_t>(44100)});
    for (const bool device : {false, true}) {
        Restart();
        if (device) OpenAudioDevice();
        Time::SetScale(0);
        NewObject("ears")->Add<AudioListener>();
        const Ref<AudioSource> source = NewObject("speaker")->Add<AudioSource>();
        source->clip = second;
        source->pitch = 2;
        source->positional = true;
        // More sounds than the device has channels.
        for (int i = 0; i < 100; ++i) PlayAt(second, kUp);

        source->Play();
        RunFor(0.25f);
        source->Pause();
        RunFor(1);
        source->Resume();
        RunFor(0.2f);
        EXPECT_TRUE(source->playing());
        RunFor(0.1f);
        EXPECT_FALSE(source->playing());

        source->loop = true;
        source->Play();
        RunFor(3);
        EXPECT_TRUE(source->playing());
        source->object().SetActive(false);
        EXPECT_FALSE(source->playing());
    }
}

TEST_F(Audio, NonsenseSettingsStillPlayTheClipInItsOwnTime) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const Sound second = std::make_shared<SoundData>(SoundData{.samples = std::vector<std::int16_t>(44100)});
    const float nan = std::nanf("");
    const std::function<void(AudioSource&)> spoilers[] = {
        [&](AudioSource& s) { s.pitch = nan; },        [](AudioSource& s) { s.pitch = kInfinity; },
        [&](AudioSource& s) { s.volume = nan; },       [](AudioSource& s) { s.volume = -kInfinity; },
        [&](AudioSource& s) { s.nearDistance = nan; }, [](AudioSource& s) { s.nearDistance = -1; },
    };
    for (const bool device : {false, true}) {
        for (const auto& spoil : spoilers) {
            Restart();
            if (device) OpenAudioDevice();
            NewObject("ears")->Add<AudioListener>();
            const Ref<AudioSource> source = NewObject("speaker")->Add<AudioSource>();
            source->clip = second;
            source->positional = true;
            spoil(*source);
            source->Play();
            RunFor(0.9f);
            EXPECT_TRUE(source->playing());
            RunFor(0.2f);
            EXPECT_FALSE(source->playing());
        }
    }
}

}  // namespace
}  // namespace zv
