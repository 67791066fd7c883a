/*
 * Drives an OpenAL device through a fixed pool of sources, handed out as channels. Opening makes a
 * context current, and the later calls, the destructor included, work on whichever context is
 * current. A channel leaves the idle list in `Start` and comes back only through `Release`, even
 * if its sound has run out. Samples are uploaded once for each sound and stay until the device is
 * closed.
 */
#include "engine/audio/speakers.h"

#include <dlfcn.h>

#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>

namespace zv {
namespace {

constexpr int kChannelCount = 48;

/// Without a sound card, the sound library and the sound system under it each write their failure to open a device to
/// standard error, many lines in all; the mixer says it in one. So the library's log is switched off, unless the player
/// set its level, and the sound system's error handler keeps quiet while this lasts.
class QuietOpening {
public:
    QuietOpening() {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // Opened at run time instead of linked, so a system without this library still works: both
        // pointers stay null and the destructor skips them.
        soundSystem_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (soundSystem_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(soundSystem_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&Ignore);
    }
    ~QuietOpening() {
        // Null brings back the default handler. This has to come before the library is let go.
        if (setHandler_) setHandler_(nullptr);
        if (soundSystem_) dlclose(soundSystem_);
    }
    QuietOpening(const QuietOpening&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);

    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void* soundSystem_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

/// The device's space has -z forward.
Vec3 ToDevice(Vec3 v) {
    return {v.x, v.y, -v.z};
}

}  // namespace

std::unique_ptr<Speakers> Speakers::Open() {
    // The lambda ends the quiet as soon as the device call returns, before a context is made.
    ALCdevice* device = [] {
        const QuietOpening quiet;
        return alcOpenDevice(nullptr);
    }();
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<Speakers>(new Speakers());
}

Speakers::Speakers() : channels_(kChannelCount) {
    alGenSources(kChannelCount, channels_.data());
    idle_ = channels_;
}

Speakers::~Speakers() {
    // Sources go first, because a buffer still attached to a source cannot be deleted. The context
    // must likewise stop being current before it is destroyed.
    alDeleteSources(kChannelCount, channels_.data());
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

// Keyed by the pointer, not the name. The map's own reference keeps the sound alive, so its
// address cannot come to mean another sound. `sound` must not be null.
unsigned Speakers::BufferFor(const Sound& sound) {
    const auto [entry, isNew] = buffers_.try_emplace(sound);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, sound->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound->samples.data(),
                     static_cast<ALsizei>(sound->samples.size() * sizeof(std::int16_t)), sound->sampleRate);
    }
    return entry->second;
}

std::optional<Speakers::Channel> Speakers::Start(const Sound& sound, bool loop, float fromSeconds,
                                                 const Setting& setting) {
    if (idle_.empty()) return std::nullopt;
    const Channel channel = idle_.back();
    idle_.pop_back();
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferFor(sound)));
    // The buffer is attached before the offset, which is a place within it, and the setting is
    // applied before playing, so that the first moment is already heard at the right gain and
    // position.
    alSourcei(channel, AL_LOOPING, loop);
    alSourcef(channel, AL_SEC_OFFSET, fromSeconds);
    Adjust(channel, setting);
    alSourcePlay(channel);
    return channel;
}

void Speakers::Adjust(Channel channel, const Setting& setting) {
    // A flat sound is placed at the origin relative to the listener, which is at the ears wherever
    // they move.
    const Vec3 position = ToDevice(setting.position.value_or(Vec3()));
    alSourcef(channel, AL_GAIN, std::max(setting.gain, 0.0f));
    alSourcef(channel, AL_PITCH, setting.pitch);
    alSourcei(channel, AL_SOURCE_RELATIVE, !setting.position);
    alSourcefv(channel, AL_POSITION, &position.x);
    alSourcef(channel, AL_REFERENCE_DISTANCE, setting.nearDistance);
}

// Call it once for each `Start`. A second call would list the channel as idle twice, and two
// sounds would then share it.
void Speakers::Release(Channel channel) {
    alSourceStop(channel);
    idle_.push_back(channel);
}

void Speakers::SetEars(Vec3 position, Quat rotation) {
    const Vec3 place = ToDevice(position);
    // OpenAL wants six floats, forward and then up, so this relies on `Vec3` being three floats
    // without padding.
    const Vec3 orientation[] = {ToDevice(rotation * kForward), ToDevice(rotation * kUp)};
    alListenerfv(AL_POSITION, &place.x);
    alListenerfv(AL_ORIENTATION, reinterpret_cast<const float*>(orientation));
}

}  // namespace zv
