/*
 * Builds one actor's part of a timeline and plays it back. The building calls sort clips into cues
 * and add keys to three channels, whose `last` values carry the end of one move over to the start
 * of the next, so moves have to be written in time order. Playback has two sides: `Pass` covers a
 * stretch of time, for root motion and clip events, while `Show` writes the pose of a single
 * moment. Both find their cue through `CueAt`, which relies on the cues being sorted by start.
 */
#include "engine/animation/actor_track.h"

#include "engine/animation/animator.h"

namespace zv {
namespace {

constexpr float kGlideKeysPerSecond = 30;
constexpr float kTravelTurnSeconds = 0.25f;

}  // namespace

ActorTrack::ActorTrack(std::string trackName, Ref<Object> actor) : TimelineTrack{std::move(trackName), actor} {
    if (!actor) return;
    const Vec3 angles = EulerAngles(actor->localRotation());
    position_.last = actor->localPosition();
    // Angles are brought to the short way from zero: a stored 350 becomes -10, so a later turn to
    // 0 covers 10 degrees and not 350.
    angles_.last = {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
    scale_.last = actor->localScale();
}

ActorTrack& ActorTrack::Play(float start, ClipPtr clip, CueSettings settings) {
    // A looping clip, or one that does not run forward, has no end of its own and extends the
    // track just to its start. Otherwise a 2 second clip with skip 0.5 and speed 1.5, started at
    // 3, ends at 3 + 1.5 / 1.5 = 4.
    const bool ends = !clip->loops() && settings.speed > 0;
    end_ = std::max(end_, start + (ends ? (clip->seconds() - settings.skip) / settings.speed : 0));
    // A cue with the same start as another goes behind it, so the one added later is the one that
    // plays.
    cues_.insert(std::ranges::upper_bound(cues_, start, {}, &Cue::start),
                 {start, clip, settings, layout_.Include(*clip)});
    // The layout may have grown, so the bones found for it are dropped and `PoseClips` looks them
    // up again.
    bonesOwner_ = {};
    return *this;
}

ActorTrack& ActorTrack::Place(float time, Vec3 position, float heading) {
    return Move(time, time, position).Turn(time, time, {0, heading, 0});
}

ActorTrack& ActorTrack::Move(float start, float end, Vec3 position, Ease ease) {
    return Key(position_, start, end, position, ease);
}

ActorTrack& ActorTrack::Glide(float start, float end, const std::vector<Vec3>& points, Ease ease) {
    std::vector<Vec3> path{position_.last};
    path.insert(path.end(), points.begin(), points.end());
    // Half a second gives 15 steps. At least one step keeps the division below valid when start
    // and end coincide.
    const int steps = std::max(RoundToInt((end - start) * kGlideKeysPerSecond), 1);
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        // The path has one more point than `points`, as it begins where the actor is. With three
        // points, an eased share of 0.5 gives 1.5, half way between the first and second given
        // points. The last step leaves `last` at the end of the path for the next move.
        position_.last = PointOnPath(path, Eased(ease, share) * static_cast<float>(points.size()));
        position_.curve.Add(Lerp(start, end, share), position_.last);
    }
    end_ = std::max(end_, end);
    return *this;
}

ActorTrack& ActorTrack::Turn(float start, float end, Vec3 angles, Ease ease) {
    return Key(angles_, start, end, angles, ease);
}

ActorTrack& ActorTrack::Face(float start, float end, float heading) {
    // From 350 to heading 10 the difference is 20, so the turn ends at 370 instead of running back
    // through 180.
    return Turn(start, end, angles_.last + kUp * DeltaAngle(angles_.last.y, heading));
}

ActorTrack& ActorTrack::Scale(float start, float end, Vec3 scale, Ease ease) {
    return Key(scale_, start, end, scale, ease);
}

ActorTrack& ActorTrack::Travel(float start, float end, Vec3 position, ClipPtr gait) {
    const Vec3 way = Flat(position - position_.last);
    const float naturalDistance = gait->rootSpeed() * scale_.last.z * (end - start);
    // A gait of 1.5 metres a second at scale 2 covers 12 metres in 4 seconds, so a way of 6 metres
    // plays it at speed 0.5. A gait without root motion, or a travel that takes no time, plays at
    // speed 1.
    const float speed = naturalDistance > 0 ? Length(way) / naturalDistance : 1;
    Face(start, std::min(start + kTravelTurnSeconds, end), Yaw(way));
    return Play(start, std::move(gait), {.speed = speed}).Move(start, end, position, Ease::Linear);
}

ActorTrack& ActorTrack::Key(Channel& channel, float start, float end, Vec3 value, Ease ease) {
    // The start key repeats where the last move ended, so the actor waits there between two moves
    // instead of drifting toward the second.
    channel.curve.Add(start, std::exchange(channel.last, value));
    channel.curve.Add(end, value, ease);
    end_ = std::max(end_, end);
    return *this;
}

float ActorTrack::Cue::ProgressAt(float time) const {
    return (settings.skip + std::max(time - start, 0.0f) * settings.speed) / clip->seconds();
}

std::size_t ActorTrack::CueAt(float time) const {
    // With starts 0, 2 and 5, time 2 gives cue 1. The result is 0 for an empty list too, so
    // callers check for cues first.
    const auto next = std::ranges::upper_bound(cues_, time, {}, &Cue::start);
    return std::max<std::ptrdiff_t>(next - cues_.begin() - 1, 0);
}

void ActorTrack::Pass(float from, float to) {
    if (!target || cues_.empty()) return;
    const Ref<Animator> animator = target->Get<Animator>();
    // Keyed positions overrule root motion; applying both would move the actor twice.
    const bool carried = position_.curve.empty() && animator && animator->applyRootMotion;
    // A stretch from 1.9 to 2.1 over cues at 0 and 2 plays the first up to 2 and the second from
    // its skip. The target is checked again on each round, because an event may have destroyed it.
    for (std::size_t i = CueAt(from); i <= CueAt(to) && target; ++i) {
        const Cue& cue = cues_[i];
        const float first = cue.ProgressAt(from);
        const float last = cue.ProgressAt(i + 1 < cues_.size() ? std::min(to, cues_[i + 1].start) : to);
        if (carried) {
            const RootMotion motion = cue.clip->RootMotionBetween(first, last);
            target->SetPose(target->PointToWorld(motion.step), target->rotation() * AngleAxis(motion.turn, kUp));
        }
        cue.clip->CallEventsBetween(first, last, *target);
    }
}

void ActorTrack::Show(float time) {
    if (!target) return;
    if (!position_.curve.empty()) target->SetLocalPosition(position_.curve.At(time));
    if (!angles_.curve.empty()) target->SetLocalRotation(Euler(angles_.curve.At(time)));
    if (!scale_.curve.empty()) target->SetLocalScale(scale_.curve.At(time));
    for (const auto& write : writers_) write(*target, time);
    // Clips are written last, so they win where a curve or a driven field sets the same thing.
    if (!cues_.empty()) PoseClips(time);
}

void ActorTrack::PoseClips(float time) {
    if (bonesOwner_ != target) {
        bones_ = PoseTargets(layout_, *target);
        bonesOwner_ = target;
    }
    const auto sample = [&](const Cue& cue) {
        // Starting from the rest pose keeps parts this clip does not key from inheriting another
        // cue's values.
        Pose pose = bones_.rest();
        SampleClip(*cue.clip, cue.slots, cue.clip->SecondsAt(cue.ProgressAt(time)), pose);
        return pose;
    };

    const std::size_t index = CueAt(time);
    const Cue& cue = cues_[index];
    Pose pose = sample(cue);
    // The previous cue keeps running while its weight falls from 1 to 0; half way through the fade
    // both count equally. With a fade of 0 the test fails at once, so nothing is divided by zero.
    if (index > 0 && time < cue.start + cue.settings.fade) {
        BlendToward(pose, sample(cues_[index - 1]), 1 - SmoothStep((time - cue.start) / cue.settings.fade));
    }
    bones_.Write(layout_, pose);
    bones_.WriteProperties(*cue.clip, cue.slots, cue.clip->SecondsAt(cue.ProgressAt(time)));
}

}  // namespace zv
