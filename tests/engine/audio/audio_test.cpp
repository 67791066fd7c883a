/*
 * Checks that sounds keep their time with or without a device, that the right listener hears, and
 * that a device which cannot open is told in one line. OpenAL Soft is steered by environment
 * variables, which have to be set before the device is opened; its null driver needs no sound
 * card. The timing tests run the same steps with and without a device and expect the same answers.
 */
#include "engine/audio/audio.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <AL/al.h>

#include "engine/core/log.h"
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
        // Sounds go by real time, so they must run on while the game's time stands still.
        Time::SetScale(0);
        NewObject("ears")->Add<AudioListener>();
        const Ref<AudioSource> source = NewObject("speaker")->Add<AudioSource>();
        source->clip = second;
        source->pitch = 2;
        source->positional = true;
        // More sounds than the device has channels.
        for (int i = 0; i < 100; ++i) PlayAt(second, kUp);

        source->Play();
        // At pitch 2 the clip of one second lasts 0.5 s. It has played 0.25 s at the pause, 0.45 s
        // at the first check and 0.55 s at the next; the time spent paused does not count.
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
            // The one error expected in each round comes from this call: it is there even when the
            // spoiled setting is a near distance of -1, which is finite.
            PlayAt(second, Vec3(nan), nan);
            RunFor(0.9f);
            EXPECT_TRUE(source->playing());
            if (device) {
                // OpenAL keeps its first error until asked, so one look here covers the frames
                // before it.
                EXPECT_EQ(alGetError(), AL_NO_ERROR);
            }
            RunFor(0.2f);
            EXPECT_FALSE(source->playing());
            EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not finite")));
        }
    }
}

TEST_F(Audio, TheEarsLastSwitchedOnHearAndHandBackWhenSwitchedOff) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    OpenAudioDevice();
    const auto ears = [&] {
        Step();
        Vec3 place;
        alGetListener3f(AL_POSITION, &place.x, &place.y, &place.z);
        // OpenAL's z axis points the other way from the engine's, hence the sign.
        return Vec3(place.x, place.y, -place.z);
    };
    const Ref<AudioListener> play = NewObject("play camera", {}, {1, 2, 3})->Add<AudioListener>();
    const Ref<AudioListener> pause = NewObject("pause menu", {}, {-4, 0, 9})->Add<AudioListener>();
    EXPECT_EQ(ears(), Vec3(-4, 0, 9));
    // Moved while unheard, the play camera must be heard from its new place once the pause menu's
    // ears are off.
    play->object().SetPosition({1, 2, 5});
    pause->SetEnabled(false);
    EXPECT_EQ(ears(), Vec3(1, 2, 5));
    pause->SetEnabled(true);
    play->object().SetActive(false);
    EXPECT_EQ(ears(), Vec3(-4, 0, 9));
    play->object().SetActive(true);
    EXPECT_EQ(ears(), Vec3(1, 2, 5));
}

// On a machine without a sound card, what reaches the terminal (which shows warnings, as the game's does) is one line
// of the game's own: the sound library and the sound system under it keep quiet. The test's run starts afresh, so that
// the library reads its settings anew.
TEST_F(Audio, ADeviceThatCannotOpenIsToldInOneLineOfTheGamesOwn) {
    // In this style the child process runs the test again from its first line, so the settings
    // file is written there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string settings = testing::TempDir() + "no_such_device.conf";
    std::ofstream(settings) << "[alsa]\ndevice = no_such_device\n";
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "alsa", 1);
            setenv("ALSOFT_CONF", settings.c_str(), 1);
            unsetenv("ALSOFT_LOGLEVEL");
            const LogSink terminal([](const LogEntry& entry) {
                // Ordinary messages are held back here. The match on stderr below is exact, so a
                // further line from a library fails the test.
                if (entry.type != LogType::Message) std::fprintf(stderr, "%s\n", Log::Describe(entry).c_str());
            });
            OpenAudioDevice();
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        testing::Eq(std::string("warning: There is no sound device; the game runs silent\n")));
}

}  // namespace
}  // namespace zv
