/*
 * Sends a fleeing character sprinting to the zone that leads best away from the threat, and picks
 * another when the threat closes in, the goal comes too near it or there is no goal. FindTarget
 * compares the zones by Worth, which rates the path to each. Apart from that, trigger events track
 * the zone that the character stands in, and OnUpdate registers it there while it flees.
 */
#include "kit/ai/parts/ai_flee.h"

#include "engine/physics/collider.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/ai_util.h"
#include "kit/ai/search/zone.h"

namespace zv::Kelvro {
namespace {

/// It will run a little way towards the threat for want of anything better, but not far.
constexpr float kLeastWorth = -10;

}  // namespace

void AIFlee::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::ToStartFleeing, this, &AIFlee::ToStartFleeing);
    envelope.Deliver(Msg::ToStopFleeing, this, &AIFlee::ToStopFleeing);
    if (const Vec3* threat = envelope.Open(Msg::OnThreatPosition); threat && isFleeing_) threatPosition_ = *threat;
}

void AIFlee::ToStartFleeing(Vec3 threat) {
    threatPosition_ = threat;
    isFleeing_ = true;
    // Set before FindTarget because Worth reads it, and so that the next update does not take the
    // same closeness for a new approach.
    wasTooClose_ = IsNearThreat(object().position());
    if (running()) FindTarget();
}

void AIFlee::ToStopFleeing() {
    if (std::exchange(isFleeing_, false) && running()) Message(Msg::ToStopMoving);
    // FindTarget skips the current target, so clearing it lets the next flight choose this zone
    // again.
    targetZone_ = nullptr;
}

void AIFlee::OnUpdate() {
    if (!isFleeing_) return;
    if (zone_) zone_->Register(object());
    // The exchange stores the new state and yields the old one, and the last operand reads the
    // new. The result is true only on the frame that the threat goes from far to near.
    const bool hasJustClosedIn = !std::exchange(wasTooClose_, IsNearThreat(object().position())) && wasTooClose_;
    if (hasJustClosedIn || !targetZone_ || IsNearThreat(targetPosition_)) FindTarget();
}

void AIFlee::FindTarget() {
    Ref<FleeZone> best;
    float bestWorth = kLeastWorth;
    for (const Ref<FleeZone>& zone : FindAll<FleeZone>()) {
        // The present target is left out to force a change. If no other zone will do, the target
        // becomes null and the next update considers the old one again.
        const std::optional<float> worth = zone == targetZone_ ? std::nullopt : Worth(*zone);
        if (!worth || *worth <= bestWorth) continue;
        best = zone;
        bestWorth = *worth;
    }
    targetZone_ = best;
    // Without a zone the goal is its own position, so the messages below still replace the earlier
    // run.
    targetPosition_ = object().position();
    if (best) {
        // Drawn on its own because the order in which arguments are evaluated is unspecified; this
        // way the first number is always the one across.
        const float across = Random().Value();
        targetPosition_ = best->FloorPoint(across, Random().Value());
    }
    Message(Msg::ToSprintTo, targetPosition_);
    Message(Msg::ToFaceWalkDirection);
}

std::optional<float> AIFlee::Worth(const FleeZone& zone) {
    const Vec3 position = object().position();
    const Vec3 middle = zone.FloorPoint(0.5f, 0.5f);
    if (IsNearThreat(middle)) return {};
    AIUtil::Path(path_, position, middle);
    if (path_.status != NavPath::Status::Complete || path_.corners.empty()) return {};
    // Once the threat is already close, any way out starts near it, so this test would refuse them
    // all.
    if (!wasTooClose_ && AIUtil::PassesNear(path_, position, threatPosition_, AvoidDistance)) return {};
    // The first corner is normally the start, so the second ends the first leg; a path of one
    // corner falls back on that one.
    const Vec3 firstLegEnd = path_.corners[std::min<std::size_t>(1, path_.corners.size() - 1)];
    const Vec3 away = Normalized(Flat(position - threatPosition_));
    // The worth runs from plus to minus the distance: a zone 20 off scores 20 if the path starts
    // directly away from the threat and 0 if it starts sideways. With a cosine of -0.5, one 10 off
    // scores -5 and may do, but one 30 off scores -15 and is refused.
    return Dot(away, Normalized(Flat(firstLegEnd - position))) * Distance(position, middle);
}

void AIFlee::OnTriggerEnter(Collider& other) {
    const Ref<FleeZone> zone = other.object().Get<FleeZone>();
    if (!zone || zone == zone_) return;
    // The old zone is left first, so the character is registered in one zone at a time even where
    // two overlap.
    LeaveZone();
    zone_ = zone;
}

void AIFlee::OnTriggerExit(Collider& other) {
    // A limb's collider leaves before the body does.
    const Ref<Collider> body = object().Get<Collider>();
    // Touching still counts as inside, but a zone collider that has been switched off counts as
    // left.
    const bool isStillInside = body && other.running() && GapBetween(body->shape(), other.shape()).distance <= 0;
    // An exit from a zone that is no longer the current one is ignored: after entering B while
    // still in A, leaving A must not unregister it from B.
    if (zone_ && &zone_->object() == &other.object() && !isStillInside) LeaveZone();
}

void AIFlee::LeaveZone() {
    if (zone_) zone_->Unregister(object());
    zone_ = nullptr;
}

}  // namespace zv::Kelvro
