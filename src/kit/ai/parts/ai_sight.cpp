/*
 * Keeps the list of living actors in view and turns its changes into messages. At short intervals
 * the update gathers the actors around, filters them by range, angle and obstacles, and compares
 * the result with the list before; deaths among those in view are looked for in every frame
 * between. A second list holds the dead already reported and helps decide whether a body is news.
 */
#include "kit/ai/parts/ai_sight.h"

#include "kit/actors/actor.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/ai_util.h"
#include "kit/ai/debug_line.h"
#include "kit/common/scratch.h"
#include "kit/common/util.h"
#include "kit/grenades/buffs.h"

namespace zv::Kelvro {
namespace {

/// Keeps a crowd from all looking round in the same frame.
constexpr float kDelaySpread = 0.2f;
constexpr float kAllRound = 360;

bool Holds(const std::vector<Ref<Actor>>& list, Ref<Actor> actor) {
    return std::ranges::find(list, actor) != list.end();
}

}  // namespace

void AISight::OnCreate() {
    actor_ = object().Get<Actor>();
}

void AISight::Receive(const Envelope& envelope) {
    if (envelope.Is(Msg::OnNoThreat)) repeatsSightings_ = true;
}

float AISight::Reach() const {
    return Distance * VisionBuff::FactorOn(object());
}

bool AISight::CheckVisibility(const Actor& other) const {
    return IsInView(other, FieldOfView);
}

bool AISight::IsInView(const Actor& other, float fieldOfView) const {
    return actor_ && AIUtil::IsInSight(*actor_, other.TopPosition(), other.GetViewDistance(Reach(), false), fieldOfView,
                                       ObstacleIgnoreDistance);
}

// It only takes away: an actor found in view is not added here, since that is left to `LookRound`.
// The message goes out even for one that was not on the list.
void AISight::DoubleCheck(Ref<Actor> other) {
    // An attacker counts as seen before the fighter has turned to it, but not through walls.
    if (!other || IsInView(*other, Holds(visible_, other) ? FieldOfView : kAllRound)) return;
    std::erase(visible_, other);
    Message(Msg::OnUnseeActor, other);
}

bool AISight::IsInDarkness(const Actor& other) const {
    const float seenFrom = other.GetViewDistance(Distance, false);
    return seenFrom < Distance && zv::Distance(other.position(), object().position()) > seenFrom;
}

void AISight::OnUpdate() {
    if (!actor_ || !actor_->IsAlive()) return;
    const auto isDead = [](const Ref<Actor>& other) { return other && !other->IsAlive(); };
    // `ReportDeath` erases from `visible_`, which invalidates the iterator, so each round searches
    // again from the start.
    for (auto dead = visible_.begin(); (dead = std::ranges::find_if(visible_, isDead)) != visible_.end();) {
        ReportDeath(*dead);
    }
    if ((wait_ -= Time::delta()) <= 0) {
        wait_ = UpdateDelay * Random().Range(1 - kDelaySpread, 1 + kDelaySpread);
        LookRound();
    }
    if (DebugFOV) DrawDebug();
}

void AISight::LookRound() {
    // One that lives again leaves the list, so that its next death is news.
    std::erase_if(seenDead_, [](const Ref<Actor>& other) { return !other || other->IsAlive(); });
    Scratch<Ref<Actor>> inView;
    AIUtil::FindActorsIncludingDead(*inView, actor_->TopPosition(), Distance, actor_);
    std::erase_if(*inView, [&](const Ref<Actor>& other) { return !CheckVisibility(*other); });

    Scratch<Ref<Actor>> before;
    // The new list is in place before the first message, and the loops below run over locals, so a
    // handler that calls `DoubleCheck` does not disturb them.
    std::swap(*before, visible_);
    std::ranges::copy_if(*inView, std::back_inserter(visible_),
                         [](const Ref<Actor>& other) { return other->IsAlive(); });
    // Cleared before the messages go out, so a loss of threat that they bring about still counts
    // at the next look.
    const bool repeats = std::exchange(repeatsSightings_, false);

    for (const Ref<Actor>& other : *before) {
        // Tested against `inView`, which holds bodies too, so one that died in sight is reported
        // dead rather than lost.
        if (other && !Holds(*inView, other)) Message(Msg::OnUnseeActor, other);
    }
    for (const Ref<Actor>& other : *inView) {
        if (!other) continue;
        if (!other->IsAlive()) {
            ReportDeath(other);
        } else if (repeats || !Holds(*before, other)) {
            Message(Msg::OnSeeActor, other);
        }
    }
}

/// Once for each death, unless the brain has gone back to hunting the body.
void AISight::ReportDeath(Ref<Actor> dead) {
    std::erase(visible_, dead);
    const bool isNews = !Holds(seenDead_, dead);
    if (isNews) seenDead_.push_back(dead);
    if (isNews || actor_->Threat() == dead) Message(Msg::OnSeeDeath, dead);
}

void AISight::DrawDebug() const {
    const Vec3 eye = actor_->StandingTopPosition();
    const float heading = Util::HorizontalAngle(actor_->HeadDirection());
    for (const float side : {-0.5f, 0.5f}) {
        DrawDebugLine(eye, eye + Util::HorizontalVector(heading + side * FieldOfView) * Reach(), kWhite);
    }
}

}  // namespace zv::Kelvro
