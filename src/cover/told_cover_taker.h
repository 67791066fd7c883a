#pragma once

#include "kit/ai/parts/ai_cover.h"

namespace zv::DrumelCoverSystem {

/// A cover taker that can be told which cover its next search is to take.
class ToldCoverTaker : public Kelvro::CoverTaker {
public:
    void ToTakeCoverForWayPoint(Ref<Kelvro::Cover> cover) { targetCoverForWayPoint_ = cover; }

protected:
    void Receive(const Envelope& envelope) override;
    /// Tells it the last cover again; a search that has been asked for runs at once.
    void RetellLastCover();
    /// Whether the cache holds a place at that cover, which then becomes the last one told.
    bool CheckCoverToTake(Ref<Kelvro::Cover> cover);

    Ref<Kelvro::Cover> targetCoverForWayPoint_;
    Kelvro::CoverItem lastToldCoverItemToTake_;
};

}  // namespace zv::DrumelCoverSystem
