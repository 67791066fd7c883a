/*
 * Collects free standing places behind the covers near an observer and keeps them sorted by
 * distance, nearest first.
 */
#include "kit/cover/cover_cache.h"

#include "kit/actors/ai_util.h"
#include "kit/common/scratch.h"
#include "kit/cover/cover.h"
#include "kit/cover/cover_search.h"

namespace zv::Kelvro {
namespace {

constexpr float kStandingRoom = 0.3f;
/// The least distance between two fighters behind one cover.
constexpr float kSpacing = 3;
constexpr float kShuffleStep = 0.5f;

}  // namespace

void CoverCache::Reset(Vec3 observer, float maxDistance, bool detailedPositions) {
    Items.clear();
    Scratch<Ref<Cover>> covers;
    FindCovers(*covers, observer, maxDistance);
    for (const Ref<Cover>& cover : *covers) {
        if (cover->IsTall() && detailedPositions) {
            // Only open corners of a tall cover are offered, so one closed at both ends adds
            // nothing. The height of 0 is a placeholder that consider replaces with the cover's
            // bottom.
            if (cover->OpenLeft) consider(*cover, cover->LeftCorner(0, -kStandingRoom), -1, observer, maxDistance);
            if (cover->OpenRight) consider(*cover, cover->RightCorner(0, -kStandingRoom), 1, observer, maxDistance);
        } else {
            consider(*cover, cover->ClosestPointTo(observer, kStandingRoom, kStandingRoom), 0, observer, maxDistance);
        }
    }
    Sort();
}

void CoverCache::consider(Cover& cover, Vec3 position, int direction, Vec3 observer, float maxDistance) {
    if (!IsFinite(position)) return;
    position.y = cover.Bottom();
    if (Distance(position, observer) > maxDistance) return;

    // Steps lead away from the observer. A low cover is tried every 0.5 m until the place is no
    // longer in front of it; a tall one is given up at the first occupied place.
    const Vec3 step = (Dot(position - observer, cover.Right()) > 0 ? cover.Right() : cover.Left()) * kShuffleStep;
    while (!AIUtil::IsCoverPositionFree(cover, position, kSpacing, nullptr)) {
        position += step;
        if (cover.IsTall() || !cover.IsInFront(position, false)) return;
    }
    Items.push_back({Distance(position, observer), direction, cover, position});
}

void CoverCache::ResetDistance(Vec3 observer) {
    // Places are kept as found; only their distances and order change.
    for (CoverItem& item : Items) item.Distance = Distance(item.Position, observer);
    Sort();
}

void CoverCache::Sort() {
    std::ranges::stable_sort(Items, {}, &CoverItem::Distance);
}

}  // namespace zv::Kelvro
