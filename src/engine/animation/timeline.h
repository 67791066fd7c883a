#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/actor_track.h"
#include "engine/core/behaviour.h"

namespace zv {

class VirtualCamera;
struct SoundData;

/// When an object is switched on. It is off at all other times.
struct ActivationTrack : TimelineTrack {
    std::vector<std::pair<float, float>> spans;

    ActivationTrack& During(float start, float end = kInfinity);
};

/// A camera move for `Timeline::Film`.
struct ShotPlan {
    /// In the timeline object's space: one point for a still camera, more for a glide.
    std::vector<Vec3> path;
    /// With no target, `lookAtOffset` is a point in the timeline object's space.
    Ref<Object> lookAt{};
    Vec3 lookAtOffset{};
    float fieldOfView = 45;
    /// Seconds over which it takes over from the shot before; 0 cuts.
    float blend = 0;
    Ease ease = Ease::InOutSine;
};

/// A cutscene: named tracks that pose actors, switch objects, cut between cameras, play sounds and call components.
/// It is written once on a template and follows each copy. Times are seconds from its start.
///
///     timeline->Screen(camera);
///     timeline->Actor("charPlayer", hero).Travel(0, 2, {0, 0, 7}, run).Play(2, cheer);
///     timeline->Film(0, 2, {.path = {{3, 1, 9}, {2, 2, 11}}, .lookAt = hero, .lookAtOffset = kUp});
///     timeline->Show("confetti", confetti).During(2);
///     timeline->Signal(5, HANDLER(cutscene, OnSkip));
class Timeline : public Behaviour<Timeline> {
public:
    bool playOnEnable = true;
    bool realTime = false;
    /// Otherwise it holds its last moment.
    bool loop = false;
    /// 0: until the last thing written on it is over.
    float length = 0;
    /// It has reached its end, or been stopped.
    Event<> stopped;

    /// The actor may be left empty and bound later.
    ActorTrack& Actor(std::string name, Ref<Object> actor = {});
    ActivationTrack& Show(std::string name, Ref<Object> target = {});
    /// Binds the track "Camera" to the real camera that shows the shots, and gives that a `CameraBrain`.
    void Screen(Ref<Object> camera);
    /// From then on the screen shows this camera, which no longer takes over by itself.
    void Cut(float time, Ref<VirtualCamera> camera, float blendSeconds = 0);
    /// Makes a virtual camera, moves it and cuts to it.
    Ref<VirtualCamera> Film(float start, float end, const ShotPlan& plan);
    /// Plays on the `AudioSource` of the track "Audio", which is bound to this object.
    void PlaySound(float time, std::shared_ptr<const SoundData> sound, float volume = 1);
    void Signal(float time, Handler<> handler);

    /// Each name once: actors, then activations, then the camera and audio tracks if they are in use.
    std::vector<std::string> TrackNames() const;
    /// Binds every track of that name, at any time. The new object is posed before the frame is drawn.
    void Bind(std::string_view track, Ref<Object> target);
    Ref<Object> BoundTo(std::string_view track) const;

    /// From the start.
    void Play();
    /// Lets go of the actors and the camera.
    void Stop();
    /// Jumps, skipping the sounds, signals and root motion in between.
    void Seek(float seconds);
    bool playing() const { return phase_ == Phase::Playing; }
    float time() const { return time_; }
    float duration() const;

private:
    friend class AnimationSystem;

    enum class Phase { Stopped, Playing, Holding };
    struct Shot {
        float time;
        Ref<VirtualCamera> camera;
        float blendSeconds;
    };
    /// A sound or a signal.
    struct Moment {
        float time;
        Handler<> call;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    /// False when a signal has stopped, moved or destroyed the timeline.
    bool Pass(float from, float to);
    void PoseActors();
    void SwitchObjects();
    void DirectCamera();
    void Emit(std::shared_ptr<const SoundData> sound, float volume);
    template <class Self, class Visit>
    static void ForEachTrack(Self& timeline, Visit visit);

    std::deque<ActorTrack> actors_;
    std::deque<ActivationTrack> activations_;
    TimelineTrack cameraTrack_;
    TimelineTrack audioTrack_;
    std::vector<Shot> shots_;
    std::vector<Moment> moments_;

    Phase phase_ = Phase::Stopped;
    float time_ = 0;
    /// Counts starts, stops and jumps.
    int epoch_ = 0;
    /// It has been started, moved or bound since the actors were last posed.
    bool stale_ = false;
};

}  // namespace zv
