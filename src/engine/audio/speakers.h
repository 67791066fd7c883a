#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio.h"

namespace zv {

/// The sound device, with a fixed number of channels. It only obeys: what plays and for how long is the mixer's affair.
class Speakers {
public:
    using Channel = unsigned;

    struct Setting {
        float gain = 1;
        float pitch = 1;
        /// Unset for a flat sound.
        std::optional<Vec3> position;
        float nearDistance = 4;
    };

    /// Null when there is no device.
    static std::unique_ptr<Speakers> Open();
    ~Speakers();
    Speakers(const Speakers&) = delete;

    /// Nothing when every channel is busy.
    std::optional<Channel> Start(const Sound& sound, bool loop, float fromSeconds, const Setting& setting);
    void Adjust(Channel channel, const Setting& setting);
    void Release(Channel channel);
    void SetEars(Vec3 position, Quat rotation);

private:
    /// Takes over the context that is current.
    Speakers();
    unsigned BufferFor(const Sound& sound);

    std::vector<Channel> channels_;
    std::vector<Channel> idle_;
    std::map<Sound, unsigned> buffers_;
};

}  // namespace zv
