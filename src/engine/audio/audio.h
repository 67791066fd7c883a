#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace zv {

/// Sound in memory, shared by everything that plays it.
struct SoundData {
    std::string name;
    int sampleRate = 44100;
    /// Only mono sounds have a place in the world.
    int channels = 1;
    std::vector<std::int16_t> samples;

    float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }
};

/// May be null, which plays nothing.
using Sound = std::shared_ptr<const SoundData>;

/// Names a sound for the life of the program; `make` runs when it is first loaded.
void DefineSound(std::string name, std::function<SoundData()> make);
/// Null, with a warning, when there is no such sound.
Sound LoadSound(std::string_view name);
/// Every defined sound, by name.
std::vector<std::string> SoundNames();
/// Reads a 16-bit WAV file; throws `DataError` if it is not one.
SoundData ReadWave(const std::string& path);

/// Plays sounds from its object. It runs on real time and goes quiet when it is disabled. Without a sound device
/// nothing is heard, but clips still take their time.
class AudioSource : public Behaviour<AudioSource> {
public:
    Sound clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// Heard from where the object is: at full volume within `nearDistance`, fading beyond it.
    bool positional = false;
    float nearDistance = 4;

    /// Plays `clip` from its start.
    void Play();
    /// Plays over whatever is playing.
    void PlayOnce(Sound sound, float volumeScale = 1);
    void Pause();
    void Resume();
    /// Stops the clip and the one-shots.
    void Stop();
    bool playing() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The ears. The one enabled last hears; when it is disabled the one before takes over. With none, sounds that are not
/// positional are still heard.
class AudioListener : public Behaviour<AudioListener> {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A one-shot at a place in the world that belongs to no object.
void PlayAt(Sound sound, Vec3 position, float volume = 1);
/// Connects the world to the sound device. Without this call, or without a device, it runs silent.
void OpenAudioDevice();

}  // namespace zv
