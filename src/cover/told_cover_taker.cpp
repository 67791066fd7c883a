/*
 * Adds two messages to the kit's cover taker, one naming the cover for the next search and one
 * repeating the last, and looks up places at a cover in the cache.
 */
#include "cover/told_cover_taker.h"

#include "cover/cover_messages.h"

namespace zv::DrumelCoverSystem {

using namespace Kelvro;

void ToldCoverTaker::Receive(const Envelope& envelope) {
    CoverTaker::Receive(envelope);
    envelope.Deliver(Msg::ToTakeCoverForWayPoint, this, &ToldCoverTaker::ToTakeCoverForWayPoint);
    envelope.Deliver(Msg::ToTakeLastToldCoverForWayPoint, this, &ToldCoverTaker::RetellLastCover);
}

void ToldCoverTaker::RetellLastCover() {
    modeWait_ = 0;
    targetCoverForWayPoint_ = lastToldCoverItemToTake_.Cover;
}

bool ToldCoverTaker::CheckCoverToTake(Ref<Cover> cover) {
    const auto place = std::ranges::find(covers_.Items, cover, &CoverItem::Cover);
    if (place == covers_.Items.end()) return false;
    // Changed only on a hit, so after a miss RetellLastCover still names the earlier cover.
    lastToldCoverItemToTake_ = *place;
    return true;
}

}  // namespace zv::DrumelCoverSystem
