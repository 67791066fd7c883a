/*
 * Runs a cutscene from lists of tracks, shots and timed calls. `Advance` moves the clock, switches
 * objects and passes the stretch of time to the actors and the moments; `PoseActors` then shows
 * the actors at the new time and directs the camera. Shots and moments are kept sorted by time,
 * which the camera lookup and `duration` depend on. Signals run game code that may stop, move or
 * destroy the timeline, so `epoch_` is compared around them.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/virtual_camera.h"
#include "engine/audio/audio.h"

namespace zv {

ActivationTrack& ActivationTrack::During(float start, float end) {
    spans.emplace_back(start, end);
    return *this;
}

ActorTrack& Timeline::Actor(std::string name, Ref<Object> actor) {
    return actors_.emplace_back(std::move(name), actor);
}

ActivationTrack& Timeline::Show(std::string name, Ref<Object> target) {
    return activations_.emplace_back(ActivationTrack{{std::move(name), target}, {}});
}

void Timeline::Screen(Ref<Object> camera) {
    camera->GetOrAdd<CameraBrain>();
    cameraTrack_ = {"Camera", camera};
}

void Timeline::Cut(float time, Ref<VirtualCamera> camera, float blendSeconds) {
    // Otherwise this camera would also compete in `CameraBrain::FollowLatest` whenever no timeline
    // directs the brain.
    camera->takesOver = false;
    // `upper_bound` puts a shot behind those of equal time, so of two cuts at the same moment the
    // one written last is shown.
    shots_.insert(std::ranges::upper_bound(shots_, time, {}, &Shot::time), {time, camera, blendSeconds});
}

Ref<VirtualCamera> Timeline::Film(float start, float end, const ShotPlan& plan) {
    // Plain cuts count too: after two calls of `Cut`, the first filmed shot is "Shot 3".
    const std::string name = fmt::format("Shot {}", shots_.size() + 1);
    // `at` throws on an empty path before any object is made, and the later `begin() + 1` relies
    // on there being a first point.
    const Ref<Object> body = NewObject(name, object(), plan.path.at(0));
    const Ref<VirtualCamera> camera = body->Add<VirtualCamera>();
    camera->lookAt = plan.lookAt ? plan.lookAt : Ref<Object>(object());
    camera->lookAtOffset = plan.lookAtOffset;
    camera->fieldOfView = plan.fieldOfView;
    Actor(name, body).Glide(start, end, {plan.path.begin() + 1, plan.path.end()}, plan.ease);
    Cut(start, camera, plan.blend);
    return camera;
}

void Timeline::PlaySound(float time, std::shared_ptr<const SoundData> sound, float volume) {
    // A name marks the track as in use. Binding only while it is empty keeps a later `Bind` of
    // "Audio" from being undone by the next sound added.
    if (audioTrack_.name.empty()) audioTrack_ = {"Audio", object().GetOrAdd<AudioSource>()->object()};
    // The call goes through `Emit`, which looks up the source when the sound is due, so rebinding
    // the track also moves sounds that were added earlier.
    Signal(time, BindMethod("Sound", self(), &Timeline::Emit, std::move(sound), volume));
}

void Timeline::Signal(float time, Handler<> handler) {
    moments_.insert(std::ranges::upper_bound(moments_, time, {}, &Moment::time), {time, std::move(handler)});
}

// `Self` may be const or not, so one walk serves both the readers and `Bind`.
template <class Self, class Visit>
void Timeline::ForEachTrack(Self& timeline, Visit visit) {
    for (auto& track : timeline.actors_) visit(track);
    for (auto& track : timeline.activations_) visit(track);
    for (auto* track : {&timeline.cameraTrack_, &timeline.audioTrack_}) {
        if (!track->name.empty()) visit(*track);
    }
}

std::vector<std::string> Timeline::TrackNames() const {
    std::vector<std::string> names;
    ForEachTrack(*this, [&](const TimelineTrack& track) {
        if (std::ranges::count(names, track.name) == 0) names.push_back(track.name);
    });
    return names;
}

void Timeline::Bind(std::string_view track, Ref<Object> target) {
    ForEachTrack(*this, [&](TimelineTrack& candidate) {
        if (candidate.name == track) candidate.target = target;
    });
    // Makes the next `PoseActors` switch objects again, so a new target gets its on or off state
    // even while the timeline holds its end.
    stale_ = true;
}

Ref<Object> Timeline::BoundTo(std::string_view track) const {
    Ref<Object> target;
    ForEachTrack(*this, [&](const TimelineTrack& candidate) {
        // Several tracks may share a name; the first one with a target answers.
        if (!target && candidate.name == track) target = candidate.target;
    });
    return target;
}

void Timeline::Play() {
    // `Seek` revives only a holding timeline, so a stopped one has to be set playing here.
    phase_ = Phase::Playing;
    Seek(0);
}

void Timeline::Stop() {
    ++epoch_;
    // The phase changes before the event is raised, so a handler that calls `Stop` again does not
    // raise it twice. A holding timeline raised it on reaching its end.
    if (std::exchange(phase_, Phase::Stopped) == Phase::Playing) stopped();
}

void Timeline::Seek(float seconds) {
    ++epoch_;
    stale_ = true;
    // Written so that NaN, like a negative time, gives 0.
    time_ = seconds > 0 ? std::min(seconds, duration()) : 0;
    if (phase_ == Phase::Holding) phase_ = Phase::Playing;
}

float Timeline::duration() const {
    if (length > 0) return length;
    float end = moments_.empty() ? 0 : moments_.back().time;
    for (const Shot& shot : shots_) end = std::max(end, shot.time + shot.blendSeconds);
    for (const ActorTrack& actor : actors_) end = std::max(end, actor.end_);
    for (const ActivationTrack& track : activations_) {
        // An open-ended span counts from its start: `During(2)` asks for a length of at least 2,
        // not for an infinite one.
        for (const auto& [on, off] : track.spans) end = std::max(end, std::isinf(off) ? on : off);
    }
    return end;
}

void Timeline::OnEnable() {
    Use<AnimationSystem>();
    if (playOnEnable) Play();
}

void Timeline::OnDisable() {
    ++epoch_;
    phase_ = Phase::Stopped;
}

void Timeline::Advance(float seconds) {
    if (phase_ != Phase::Playing) return;
    const float end = duration();
    const float from = time_;
    const float to = from + seconds;
    time_ = std::min(to, end);
    SwitchObjects();
    // Going a hair past the end takes in what is due at the very end.
    if (!Pass(from, to < end ? to : std::nextafter(end, kInfinity)) || to < end) return;

    if (loop && end > 0) {
        // With an end of 5, a step from 4.9 to 5.2 first passes the rest of the lap, then wraps to
        // 0.2 and passes from 0 to 0.2.
        time_ = Repeat(to, end);
        SwitchObjects();
        Pass(0, time_);
    } else {
        phase_ = Phase::Holding;
        stopped();
    }
}

bool Timeline::Pass(float from, float to) {
    const Ref<Timeline> alive = self();
    const int epoch = epoch_;
    // `alive` is asked first, because `epoch_` can't be read once the timeline is destroyed.
    const auto undisturbed = [&] { return alive && epoch_ == epoch; };
    for (std::size_t i = 0; undisturbed() && i < actors_.size(); ++i) actors_[i].Pass(from, to);
    for (std::size_t i = 0; undisturbed() && i < moments_.size(); ++i) {
        // The handler is copied before the call, since it may add moments and so move the vector
        // that holds it.
        if (moments_[i].time >= from && moments_[i].time < to) Handler<>(moments_[i].call)();
    }
    return undisturbed();
}

void Timeline::SwitchObjects() {
    for (const ActivationTrack& track : activations_) {
        // The start is included and the end is not, so spans 0 to 2 and 2 to 4 meet without a gap
        // or an overlap.
        const auto covers = [&](const auto& span) { return time_ >= span.first && time_ < span.second; };
        if (track.target) track.target->SetActive(std::ranges::any_of(track.spans, covers));
    }
}

void Timeline::PoseActors() {
    if (phase_ == Phase::Stopped) return;
    if (std::exchange(stale_, false)) SwitchObjects();
    for (ActorTrack& actor : actors_) actor.Show(time_);
    DirectCamera();
}

void Timeline::DirectCamera() {
    const Ref<CameraBrain> brain = cameraTrack_.target ? cameraTrack_.target->Get<CameraBrain>() : nullptr;
    const auto next = std::ranges::upper_bound(shots_, time_, {}, &Shot::time);
    // Before the first shot nothing is directed, and the brain goes on choosing for itself.
    if (!brain || next == shots_.begin()) return;
    const auto shot = next - 1;
    // The first shot has none to blend from. Passing the time test also means that `blendSeconds`
    // is above 0, so the division holds: a shot at 4 with a blend of 2 has weight 0.5 at time 5.
    if (shot != shots_.begin() && time_ < shot->time + shot->blendSeconds) {
        brain->Direct((shot - 1)->camera, shot->camera, (time_ - shot->time) / shot->blendSeconds);
    } else {
        brain->Direct({}, shot->camera, 1);
    }
}

void Timeline::Emit(std::shared_ptr<const SoundData> sound, float volume) {
    const Ref<AudioSource> source = audioTrack_.target ? audioTrack_.target->Get<AudioSource>() : nullptr;
    if (source) source->PlayOnce(std::move(sound), volume);
}

}  // namespace zv
