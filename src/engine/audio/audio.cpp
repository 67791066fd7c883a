/*
 * Keeps a list of voices, one for each sound in progress, and steps them in the audio stage.
 * Playing adds a voice, while pausing, resuming and stopping just set flags on those of one
 * source. The mixer's `Run` turns these into work on device channels: it copies the source's
 * settings, starts, adjusts or releases the channel, and then counts the time. The speakers may be
 * missing, and then the voices still advance and end.
 */
#include "engine/audio/audio.h"

#include "engine/audio/speakers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace zv {
namespace {

constexpr float kLowestPitch = 0.05f;
/// The device starts a little behind the frame clock; a finished voice keeps its channel this long so its tail is
/// heard.
constexpr float kTailSeconds = 0.15f;

/// One sound being played. Its progress is counted here, so the game behaves the same with and without a device.
struct Voice {
    Sound sound;
    /// Empty for a sound that belongs to no object.
    Ref<AudioSource> source;
    // True for a voice from `Play`. Such a voice may loop and gives way to the next `Play`; those
    // from `PlayOnce` do neither.
    bool isClip = false;
    float volume = 1;
    Speakers::Setting setting;
    float elapsed = 0;
    bool loop = false;
    bool paused = false;
    bool stopped = false;
    std::optional<Speakers::Channel> channel;

    // The tail does not count: a sound of 1 second is no longer playing at 1, though its voice
    // lasts until past 1.15.
    bool playing() const { return !stopped && !paused && (loop || elapsed < sound->seconds()); }
};

class Mixer : public System {
public:
    void Run(Stage stage) override {
        if (stage != Stage::Audio) return;
        if (speakers) PlaceEars();
        for (Voice& voice : voices) {
            // This comes first because the other two steps use the pitch, gain and loop flag that
            // it sets.
            FollowSource(voice);
            if (speakers) Drive(voice);
            Advance(voice);
        }
        // A voice that ends in `Advance` still has its channel; `Drive` releases that in the next
        // run, and only then may the voice go. Erasing it earlier would lose the channel
        // unreleased.
        std::erase_if(voices, [](const Voice& voice) { return voice.stopped && !voice.channel; });
    }

    void Add(Voice voice) {
        // Dropping empty sounds here lets the rest rely on a sound that exists and has samples.
        if (voice.sound && !voice.sound->samples.empty()) voices.push_back(std::move(voice));
    }

    void ForVoicesOf(const AudioSource& source, const std::function<void(Voice&)>& action) {
        // The action must not add voices, as that could move the vector during the walk.
        for (Voice& voice : voices) {
            if (voice.source.id() == source.id()) action(voice);
        }
    }

    std::unique_ptr<Speakers> speakers;
    std::vector<Voice> voices;
    /// The last one hears.
    std::vector<Ref<AudioListener>> listeners;

private:
    void PlaceEars() {
        const Object* ears = listeners.empty() ? nullptr : &listeners.back()->object();
        speakers->SetEars(ears ? ears->position() : Vec3(), ears ? ears->rotation() : Quat());
    }

    // Nonsense from the game plays in the clip's own time at no volume, rather than upsetting the device.
    void FollowSource(Voice& voice) const {
        // A voice without a source keeps the pitch and position it was added with.
        voice.setting.gain = voice.volume;
        if (const AudioSource* source = voice.source.get()) {
            // Zero and negative pitches are raised to the lowest one, so that time moves on and
            // the voice can end.
            const float pitch = std::isfinite(source->pitch) ? std::max(source->pitch, kLowestPitch) : 1;
            const float near = std::isfinite(source->nearDistance) ? std::max(source->nearDistance, 0.0f) : 0;
            voice.setting = {source->mute ? 0 : voice.volume * source->volume, pitch, std::nullopt, near};
            if (source->positional) voice.setting.position = source->object().position();
            // Read anew in each run, so switching `loop` off lets the clip play to its end and
            // finish.
            voice.loop = voice.isClip && source->loop;
        }
        const float gain = voice.setting.gain;
        // With no listener a positional sound is silent, yet it goes on counting and ends on time.
        if (!std::isfinite(gain) || gain < 0 || (voice.setting.position && listeners.empty())) voice.setting.gain = 0;
    }

    void Drive(Voice& voice) {
        if (!voice.channel) {
            // Starting at `elapsed` lets a resumed sound, or one begun before the device was
            // opened, come in where it should be.
            if (voice.playing()) voice.channel = speakers->Start(voice.sound, voice.loop, voice.elapsed, voice.setting);
        } else if (voice.stopped || voice.paused) {
            // A pause gives the channel back as well; `elapsed` keeps the place for the restart.
            speakers->Release(*std::exchange(voice.channel, std::nullopt));
        } else {
            speakers->Adjust(*voice.channel, voice.setting);
        }
    }

    static void Advance(Voice& voice) {
        if (voice.paused) return;
        voice.elapsed += Time::realDelta() * voice.setting.pitch;
        if (voice.loop) voice.elapsed = Repeat(voice.elapsed, voice.sound->seconds());
        // Measured in the clip's time: at pitch 2, a sound of 1 second passes 1.15 after about
        // 0.58 real seconds. A looping voice has just been wrapped and does not get there.
        voice.stopped |= voice.elapsed > voice.sound->seconds() + kTailSeconds;
    }
};

}  // namespace

void AudioSource::Play() {
    Mixer& mixer = Use<Mixer>();
    // Marking comes before adding, or the new voice would be stopped too. Sounds from `PlayOnce`
    // play on.
    mixer.ForVoicesOf(*this, [](Voice& voice) { voice.stopped |= voice.isClip; });
    if (running()) mixer.Add({.sound = clip, .source = self(), .isClip = true});
}

void AudioSource::PlayOnce(Sound sound, float volumeScale) {
    if (running()) Use<Mixer>().Add({.sound = std::move(sound), .source = self(), .volume = volumeScale});
}

void AudioSource::Pause() {
    Use<Mixer>().ForVoicesOf(*this, [](Voice& voice) { voice.paused = true; });
}

void AudioSource::Resume() {
    Use<Mixer>().ForVoicesOf(*this, [](Voice& voice) { voice.paused = false; });
}

void AudioSource::Stop() {
    // Only a flag: `playing` turns false at once, while the channel is released in the mixer's
    // next run.
    Use<Mixer>().ForVoicesOf(*this, [](Voice& voice) { voice.stopped = true; });
}

bool AudioSource::playing() const {
    bool any = false;
    Use<Mixer>().ForVoicesOf(*this, [&](const Voice& voice) { any |= voice.playing(); });
    return any;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::OnEnable() {
    Use<Mixer>().listeners.push_back(self());
}

void AudioListener::OnDisable() {
    // If this one was hearing, the listener enabled before it takes over again.
    std::erase(Use<Mixer>().listeners, self());
}

void PlayAt(Sound sound, Vec3 position, float volume) {
    if (!IsFinite(position)) return Log::Error("A sound was to be played at a place that is not finite");
    // With no source, this voice can't be reached by an `AudioSource`'s calls and plays to its
    // end.
    Use<Mixer>().Add({.sound = std::move(sound), .volume = volume, .setting = {.position = position}});
}

void OpenAudioDevice() {
    Mixer& mixer = Use<Mixer>();
    // Once a device is open, further calls keep it; after a failure, a new call tries again.
    if (!mixer.speakers) mixer.speakers = Speakers::Open();
    if (!mixer.speakers) Log::Warning("There is no sound device; the game runs silent");
}

}  // namespace zv
