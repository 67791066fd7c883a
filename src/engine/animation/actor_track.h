#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/pose.h"

namespace zv {

/// A named line of a timeline and the object it is bound to. A track bound to nothing is skipped.
struct TimelineTrack {
    std::string name;
    Ref<Object> target;
};

struct CueSettings {
    float speed = 1;
    /// Seconds over which it takes over from the clip before.
    float fade = 0.2f;
    /// Seconds into the clip at which it starts.
    float skip = 0;
};

/// What one object does in a timeline: the clips it plays and where it goes. Give its moves in the order they happen,
/// in its parent's space; each starts where the last one ended, the first where the object stood when it was written.
/// An actor with no moves follows its clips' root motion if its `Animator` applies root motion.
class ActorTrack : public TimelineTrack {
public:
    ActorTrack(std::string trackName, Ref<Object> actor);

    /// The clip lasts until the next one starts, looping or holding its last pose.
    ActorTrack& Play(float start, ClipPtr clip, CueSettings settings = {});
    /// Jumps there, with that heading.
    ActorTrack& Place(float time, Vec3 position, float heading = 0);
    ActorTrack& Move(float start, float end, Vec3 position, Ease ease = Ease::InOutSine);
    /// Follows a smooth path through the points, spending equal time between each two.
    ActorTrack& Glide(float start, float end, const std::vector<Vec3>& points, Ease ease = Ease::InOutSine);
    /// To those Euler angles, which may be several whole turns away.
    ActorTrack& Turn(float start, float end, Vec3 angles, Ease ease = Ease::InOutSine);
    /// To that heading, the short way round.
    ActorTrack& Face(float start, float end, float heading);
    ActorTrack& Scale(float start, float end, Vec3 scale, Ease ease = Ease::InOutSine);
    /// Faces the place and goes there, playing the gait at the speed that keeps the feet from sliding.
    ActorTrack& Travel(float start, float end, Vec3 position, ClipPtr gait);
    /// A field of one of the actor's components, keyed in the timeline's seconds.
    template <class C, class T>
    ActorTrack& Drive(T C::*field, std::type_identity_t<Curve<T>> curve) {
        end_ = std::max(end_, curve.endTime());
        writers_.push_back(FieldWriter(field, std::move(curve)));
        return *this;
    }

private:
    friend class Timeline;

    struct Cue {
        float start;
        ClipPtr clip;
        CueSettings settings;
        ClipSlots slots;

        float ProgressAt(float time) const;
    };

    /// One part of the actor's pose, and where its last move left it.
    struct Channel {
        Curve<Vec3> curve;
        Vec3 last;
    };

    ActorTrack& Key(Channel& channel, float start, float end, Vec3 value, Ease ease);
    /// The cue that is playing, or the first one before any has started.
    std::size_t CueAt(float time) const;
    /// Applies the root motion and calls the clip events of a stretch of time.
    void Pass(float from, float to);
    void Show(float time);
    void PoseClips(float time);

    std::vector<Cue> cues_;
    Channel position_;
    Channel angles_;
    Channel scale_{{}, Vec3(1)};
    std::vector<std::function<void(Object&, float)>> writers_;
    float end_ = 0;

    PoseLayout layout_;
    PoseTargets bones_;
    Ref<Object> bonesOwner_;
};

}  // namespace zv
