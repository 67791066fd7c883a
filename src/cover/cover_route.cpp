/*
 * Two orders drive the route: one starts it, the other moves it on from a stop that waits to be
 * told. The start order is only noted; the next Advance acts on it through SetOff, which each
 * subclass supplies.
 */
#include "cover/cover_route.h"

#include "cover/cover_messages.h"
#include "foundation/settings/common_functionality.h"
#include "kit/cover/cover.h"

namespace zv::DrumelCoverSystem {

using namespace Kelvro;

void CoverRoute::Receive(const Envelope& envelope) {
    RouteWalker::Receive(envelope);
    envelope.Deliver(Msg::ToStartPatroling, this, &CoverRoute::ToStartPatroling);
    envelope.Deliver(Msg::ToMoveToNextPoint, this, &CoverRoute::ToMoveToNextPoint);
}

void CoverRoute::ToMoveToNextPoint() {
    const Waypoint* point = GetCurrentWaypoint();
    if (point && !point->shouldConsiderPause) MoveOn();
}

const Waypoint* CoverRoute::GetNextWaypoint() const {
    // The modulo leads from the last stop back to the first: with 4 waypoints, index 3 gives (3 +
    // 1) % 4 = 0.
    return At(waypoint_) ? At((waypoint_ + 1) % static_cast<int>(Waypoints.size())) : nullptr;
}

bool CoverRoute::SetsOffByItself() const {
    const Waypoint* previous = At(previousWaypoint_);
    return previous && previous->shouldConsiderPause;
}

bool CoverRoute::Advance() {
    const bool isMoveDue = RouteWalker::Advance();
    // While the route waits, the exchange is not reached, so the order stays noted until the wait
    // is over.
    if (isWaiting_ || !std::exchange(toldToStartPatroling_, false)) return isMoveDue;
    SetOff();
    return true;
}

void CoverRoute::TellCover(const Waypoint& point) {
    *VantorUI::CommonFunctionality::IsRestrictedFromMovingAwayFromCovers = true;
    if (!point.Cover) return;
    lastTakenCover = point.Cover;
    Message(Msg::ToTakeCoverForWayPoint, point.Cover);
}

void CoverRoute::ShowLastCover(bool shown) const {
    if (lastTakenCover) lastTakenCover->object().SetActive(shown);
}

}  // namespace zv::DrumelCoverSystem
