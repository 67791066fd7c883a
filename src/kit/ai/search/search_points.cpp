/*
 * Builds the spots a search visits and keeps them in a component that lives in the level.
 * Generation walks chains of covers from left to right, adds the grids of the search zones, then
 * merges blocks. A point is stored before it joins a block, and blocks and links refer to points
 * by index, so the order of `Points` must not change afterwards. `Generated` hands out a reference
 * into the cached component and rebuilds it when it is missing, empty or too old.
 */
#include "kit/ai/search/search_points.h"

#include <set>

#include "engine/navigation/navigation.h"
#include "kit/ai/search/zone.h"
#include "kit/common/util.h"
#include "kit/cover/cover.h"

namespace zv::Kelvro {
namespace {

constexpr float kBlockThreshold = SearchPointData::BlockThreshold;
constexpr float kLevelRadius = 1000;
constexpr float kRefreshSeconds = 300;
constexpr float kStandOff = 0.25f;
constexpr float kOnMesh = 0.2f;
/// How far past a cover's end a searcher swings to look behind it.
constexpr float CoverOffset = 2;

// Leaves out objects farther than `kLevelRadius` from the world's origin, not from any character.
template <class T>
std::vector<Ref<T>> AllInLevel() {
    std::vector<Ref<T>> all = FindAll<T>();
    std::erase_if(all, [](const Ref<T>& one) { return Length(one->object().position()) > kLevelRadius; });
    return all;
}

// Both ends are always included. With a threshold of 3, a width of 7 gives six points 1.4 apart, 5
// gives four, and exactly 3 gives just the ends.
std::vector<float> FractionsAlong(float width) {
    if (width > 2 * kBlockThreshold) return {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    if (width > kBlockThreshold) return {0, 0.33f, 0.66f, 1};
    return {0, 1};
}

// Keeps the corner itself when the way beyond it is blocked on the navigation mesh.
Vec3 Extended(Vec3 corner, Vec3 outwards) {
    const Vec3 beyond = corner + outwards * CoverOffset;
    return IsNavLineBlocked(corner, beyond) ? corner : beyond;
}

/// `last` is the index of the chain's previous point, or -1, and is moved on.
void AddCover(SearchPointData& data, const Cover& cover, int& last) {
    const Vec3 left = cover.LeftCorner(cover.Bottom()) - cover.Forward() * kStandOff;
    const Vec3 right = cover.RightCorner(cover.Bottom()) - cover.Forward() * kStandOff;
    // Each half is approached round its own end, or round the other if its own runs on into a neighbour.
    Vec3 fromLeft = cover.LeftAdjacent ? left : Extended(left, cover.Left());
    Vec3 fromRight = cover.RightAdjacent ? right : Extended(right, cover.Right());
    // With a neighbour on the left only, both halves are approached round the right end. With
    // neighbours on both sides neither line applies, and each half keeps its own corner.
    if (cover.LeftAdjacent && !cover.RightAdjacent) fromLeft = fromRight;
    if (cover.RightAdjacent && !cover.LeftAdjacent) fromRight = fromLeft;

    for (const float fraction : FractionsAlong(Distance(left, right))) {
        const std::optional<Vec3> position = NearestNavPoint(Lerp(left, right, fraction), kOnMesh);
        // `last` stays as it was, so the next point found links back across the gap.
        if (!position) continue;
        const int index = data.Add({*position, fraction < 0.5f ? fromLeft : fromRight, -cover.Forward()});
        if (last >= 0) data.LinkRight(last, index);
        last = index;
    }
}

void AddCoverChains(SearchPointData& data) {
    std::set<Ref<Cover>> used;
    for (Ref<Cover> cover : AllInLevel<Cover>()) {
        // A chain may be a ring.
        for (std::set<Ref<Cover>> passed{cover};
             cover->LeftAdjacent && !used.contains(cover->LeftAdjacent) && passed.insert(cover->LeftAdjacent).second;) {
            cover = cover->LeftAdjacent;
        }
        // `last` starts at -1 for each chain but carries over from cover to cover, which links
        // neighbours. A ring stops at its first used cover, so its two ends stay unlinked.
        for (int last = -1; cover && used.insert(cover).second; cover = cover->RightAdjacent)
            AddCover(data, *cover, last);
    }
}

SearchPointData Generate() {
    SearchPointData data;
    AddCoverChains(data);
    for (const Ref<SearchZone>& zone : AllInLevel<SearchZone>()) {
        for (const Vec3& position : zone->Points(kBlockThreshold)) data.Add({position});
    }
    data.MergeBlocks();
    return data;
}

/// Lives in the level, so that it goes with it.
class LevelSearchPoints : public Behaviour<LevelSearchPoints> {
public:
    SearchPointData data = Generate();
    float generatedAt = Time::now();
};

}  // namespace

int SearchPointData::Add(SearchPoint point) {
    // Replaces whatever visibility the caller has set.
    point.Visibility = Util::GetViewDistance(point.Position, VerifyDistance, false);
    Points.push_back(point);
    const int index = static_cast<int>(Points.size()) - 1;
    const auto close =
        std::ranges::find_if(Blocks, [&](const SearchBlock& block) { return IsClose(block, point.Position); });
    Join(close != Blocks.end() ? *close : Blocks.emplace_back(), index);
    return index;
}

void SearchPointData::LinkRight(int left, int right) {
    Points[left].Right = right;
    Points[right].Left = left;
}

// A late point can bridge two blocks. Points at 0, 5 and 2.5 along a line start as blocks {0, 2.5}
// and {5}; the point at 2.5 then draws in the second block.
void SearchPointData::MergeBlocks() {
    for (std::size_t i = 0; i < Blocks.size(); ++i) {
        // The block's list grows as it absorbs others, whose points then get their turn too.
        for (std::size_t entry = 0; entry < Blocks[i].Indices.size(); ++entry) {
            const Vec3 position = Points[Blocks[i].Indices[entry]].Position;
            // Runs backwards, so that erasing a block shifts only those already tested against
            // this position.
            for (std::size_t j = Blocks.size() - 1; j > i; --j) {
                if (!IsClose(Blocks[j], position)) continue;
                for (const int index : Blocks[j].Indices) Join(Blocks[i], index);
                Blocks.erase(Blocks.begin() + j);
            }
        }
    }
}

void SearchPointData::Join(SearchBlock& block, int index) const {
    block.Indices.push_back(index);
    // A running mean: a centre at 2 from one point moves to 3 when a point at 4 joins. The first
    // point sets the centre outright.
    block.Center += (Points[index].Position - block.Center) / static_cast<float>(++block.Total);
}

bool SearchPointData::IsClose(const SearchBlock& block, Vec3 position) const {
    const auto isNear = [&](Vec3 other) { return SquaredLength(other - position) < BlockThreshold * BlockThreshold; };
    return isNear(block.Center) ||
           std::ranges::any_of(block.Indices, [&](int index) { return isNear(Points[index].Position); });
}

// The reference lasts no longer than the component, so a caller that keeps points across a rebuild
// needs a copy. An empty result is never reused: the next call generates again.
const SearchPointData& GlobalSearchCache::Generated() {
    const Ref<LevelSearchPoints> cache = Find<LevelSearchPoints>();
    if (cache && !cache->data.Points.empty() && Time::now() - cache->generatedAt <= kRefreshSeconds) return cache->data;
    Restart();
    return NewObject("SearchPoints")->Add<LevelSearchPoints>()->data;
}

void GlobalSearchCache::Restart() {
    if (const Ref<LevelSearchPoints> cache = Find<LevelSearchPoints>()) Destroy(cache->object());
}

}  // namespace zv::Kelvro
