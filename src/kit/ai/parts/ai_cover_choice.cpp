/*
 * Decides which cached cover will do and hands the first that passes to takeCover, so the order of
 * the cache settles the choice between several. Qualifies adds the rules of each take mode to the
 * virtual isValidCover, which tests the claim and area first, then enemies and pivot, and the path
 * last. CheckTarget in CoverTaker repeats that test on a held target without the path. AICover can
 * skip the judging, for one search or for good.
 */
#include "kit/actors/actor.h"
#include "kit/actors/ai_util.h"
#include "kit/ai/parts/ai_cover.h"
#include "kit/cover/cover.h"

namespace zv::Kelvro {
namespace {

constexpr float kElbowRoom = 1;
constexpr float kThreatHeight = 2;

}  // namespace

void CoverTaker::Search(TakeMode mode) {
    const auto spot = std::ranges::find_if(covers_.Items, [&](const CoverItem& item) { return Qualifies(item, mode); });
    // If nothing passes, the target stays null as RunSearch left it, and that is what makes it
    // send OnNoCover.
    if (spot != covers_.Items.end()) takeCover(CoverItem(*spot));
}

bool CoverTaker::Qualifies(const CoverItem& spot, TakeMode mode) {
    if (!spot.Cover) return false;
    const Vec3 position = object().position();
    // With no pivot its own position stands in, which makes the distance zero and canAvoidPivot
    // false.
    const Vec3 pivot = pivot_.value_or(position);
    // Somebody already that near to the pivot has no path that keeps away from it.
    const bool canAvoidPivot = Distance(position, pivot) >= AvoidDistance;
    switch (mode) {
        case TakeMode::takeCoverAgainst: return isValidCover(spot, true, canAvoidPivot);
        case TakeMode::switchCover:
            // The new spot must be a real move and lie nearer to the pivot: from 20 away, a spot 8
            // off and 15 from the pivot passes, and one 4 off does not. Without a pivot nothing
            // can be nearer than zero, so a switch finds no cover.
            return Distance(spot.Position, position) >= MinSwitchDistance &&
                   Distance(spot.Position, pivot) < Distance(position, pivot) &&
                   isValidCover(spot, true, canAvoidPivot);
        case TakeMode::takeCloseTo:
            return Distance(spot.Position, takeCloseTo_.Position) <= takeCloseTo_.Distance &&
                   isValidCover(spot, true, false);
        default: return isValidCover(spot, true, false);
    }
}

bool CoverTaker::isValidCover(const CoverItem& spot, bool checkPath, bool avoidPivot) {
    if (spot.Cover == unreachableCover_) return false;
    if (keepCloseTo_ && Distance(spot.Position, keepCloseTo_->Position) > keepCloseTo_->Distance) return false;
    if (!AIUtil::IsCoverPositionFree(*spot.Cover, spot.Position, kElbowRoom, actor_)) return false;
    if (!pivot_) return true;
    // Both calls need a pivot, and SuitsPivot dereferences it, so they must stay below the test
    // for one.
    if (!ShieldsFromEnemies(spot) || !SuitsPivot(spot)) return false;
    if (!checkPath) return true;
    AIUtil::Path(path_, object().position(), spot.Position);
    // A path that stops short of the spot is refused, not just one that passes within
    // AvoidDistance of the pivot.
    return path_.status == NavPath::Status::Complete &&
           !(avoidPivot && AIUtil::PassesNear(path_, object().position(), *pivot_, AvoidDistance));
}

bool CoverTaker::ShieldsFromEnemies(const CoverItem& spot) {
    // The flag is set by the first spot judged in a frame and cleared at the end of OnUpdate, so
    // later spots reuse the list.
    if (!std::exchange(hasCachedEnemies_, true)) {
        AIUtil::FindActors(enemies_, spot.Position, MinDefenselessDistance, actor_);
        std::erase_if(enemies_, [&](const Ref<Actor>& other) { return other->Side == actor_->Side; });
    }
    // With no enemies found, every spot passes. Otherwise one enemy nearer than 6 or at a bad
    // angle is enough to refuse it.
    return std::ranges::all_of(enemies_, [&](const Ref<Actor>& enemy) {
        return Distance(enemy->position(), spot.Position) >= AvoidDistance &&
               AIUtil::IsGoodAngle(MaxTallCoverThreatAngle, MaxLowCoverThreatAngle, *spot.Cover, spot.Position,
                                   enemy->position(), spot.Cover->IsTall());
    });
}

bool CoverTaker::SuitsPivot(const CoverItem& spot) const {
    if (maxPivotDistance_ && Distance(spot.Position, *pivot_) > *maxPivotDistance_) return false;
    if (!isPivotThreat_) {
        // A defended place is judged the other way round from an enemy, from the pivot towards the
        // spot, with one limit for tall and low covers.
        return AIUtil::IsGoodAngle(MaxDefenseAngle, MaxDefenseAngle, *spot.Cover, *pivot_, spot.Position, false);
    }
    // Against a threat the spot must give a clear line from a standing head to a point 2 above the
    // pivot, so that it can be fought from there.
    return !AIUtil::IsObstructed(spot.Position + actor_->RelativeStandingTopPosition(), *pivot_ + kUp * kThreatHeight);
}

void AICover::Receive(const Envelope& envelope) {
    CoverTaker::Receive(envelope);
    ReceiveCoverOrders(envelope);
}

void AICover::ToTakeLowCover() {
    isToldToTakeLowCover = true;
    ToTakeCover();
}

void AICover::ToTakeCoverWithoutValidityCheck() {
    checkCoverValidity = false;
    ToTakeCover();
}

void AICover::Search(TakeMode mode) {
    // The mode is tested first, so a search of another kind leaves the flag set for the next one
    // against a threat.
    if (mode != TakeMode::takeCoverAgainst || !std::exchange(isToldToTakeLowCover, false))
        return CoverTaker::Search(mode);
    const auto low =
        std::ranges::find_if(covers_.Items, [](const CoverItem& item) { return item.Cover && !item.Cover->IsTall(); });
    // The flag is spent even when no low cover exists; the search then ends in OnNoCover.
    if (low != covers_.Items.end()) takeCover(CoverItem(*low));
}

bool AICover::isValidCover(const CoverItem& spot, bool checkPath, bool avoidPivot) {
    // With the check off, CheckTarget too stops finding fault with a held spot, while the distance
    // rules of Qualifies still apply.
    return !checkCoverValidity || CoverTaker::isValidCover(spot, checkPath, avoidPivot);
}

}  // namespace zv::Kelvro
