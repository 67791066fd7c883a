/*
 * Combs a plan of search points block by block and reports when no block is left. With no point in
 * hand, the update takes the one of least effort, sends the character there, by way of an approach
 * position where the point is hidden, and strikes off others that come into view meanwhile.
 * Searchers who are friends tell each other what they have inspected, and each strikes the
 * matching points off its own plan. Blocks refer to `plan_.Points` by index, so points are struck
 * from the blocks while the points themselves stay in place.
 */
#include "kit/ai/search/ai_search.h"

#include "kit/actors/actor.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/ai_util.h"
#include "kit/ai/debug_line.h"

namespace zv::Kelvro {
namespace {

constexpr float kGlimpseInterval = 0.25f;
constexpr float kSamePoint = 0.5f;
/// From this near a point is seen whichever way the searcher faces; from a little farther it has been reached.
constexpr float kUnderfoot = 1;
constexpr float kReached = 1.1f;

}  // namespace

void AISearch::OnCreate() {
    actor_ = object().Get<Actor>();
}

void AISearch::Receive(const Envelope& envelope) {
    if (envelope.Is(Msg::SearchCheck) && running() && actor_) Message(Msg::SearchResponse);
    envelope.Deliver(Msg::ToSearch, this, &AISearch::ToSearch);
    envelope.Deliver(Msg::ToSearchAt, this, &AISearch::ToSearchAt);
    envelope.Deliver(Msg::ToStopSearch, this, &AISearch::ToStopSearch);
    envelope.Deliver(Msg::ToMarkPointInspected, this, &AISearch::ToMarkPointInspected);
    envelope.Deliver(Msg::ToClearSearchHistory, this, &AISearch::ToClearSearchHistory);
    envelope.Deliver(Msg::OnFoundFriend, this, &AISearch::OnFoundFriend);
    envelope.Deliver(Msg::OnLostFriend, this, &AISearch::OnLostFriend);
    envelope.Deliver(Msg::OnPositionUnreachable, this, &AISearch::OnPositionUnreachable);
}

void AISearch::ToSearch() {
    // Comes before the new plan is fetched, whose blocks it would otherwise empty.
    ToClearSearchHistory();
    isSearching_ = true;
    pointIndex_ = previousPointIndex_ = std::nullopt;
    plan_ = GlobalSearchCache::Generated();
    searchPosition_ = object().position();
    searchDirection_.reset();
}

void AISearch::ToSearchAt(const SearchPoint& point) {
    ToSearch();
    SetPoint(plan_.Add(point));
    blockDirection_ = searchDirection_;
}

void AISearch::ToClearSearchHistory() {
    timeOfReset_ = Time::sinceSceneLoad();
    investigated_.clear();
    plan_.Blocks.clear();
    block_ = {};
}

void AISearch::ToMarkPointInspected(Vec3 position) {
    if (!running()) return;
    const InvestigatedPoint point{position, Time::sinceSceneLoad()};
    // `Consider` notes the point itself when it matches one of the plan, so either way it is noted
    // once.
    if (!Consider(point)) Note(point);
    Share(point);
}

void AISearch::OnFoundFriend(Ref<Actor> other) {
    const Ref<AISearch> search = other ? other->object().Get<AISearch>() : nullptr;
    if (!search || std::ranges::count(friends_, search) > 0) return;
    friends_.push_back(search);
    if (!running()) return;
    // Catches up on what the friend saw earlier. It runs over a copy because `Consider` sends
    // messages, and a handler may change that history.
    for (const InvestigatedPoint& point : std::vector(search->investigated_)) Consider(point);
}

void AISearch::OnLostFriend(Ref<Actor> other) {
    std::erase_if(friends_, [&](const Ref<AISearch>& search) { return !search || search->actor_ == other; });
}

void AISearch::OnPositionUnreachable(Vec3 position) {
    if (!isSearching_ || !pointIndex_) return;
    const float miss = std::min(Distance(position, point().ApproachPosition), Distance(position, point().Position));
    // A point that cannot be reached counts as inspected, so that the search goes on to the next.
    if (miss < kSamePoint) FinishPoint();
}

void AISearch::OnUpdate() {
    if (!isSearching_ || !actor_ || !actor_->IsAlive()) return;
    if (!pointIndex_) {
        // The block in hand is not combed to its end once no other is left to begin.
        if (plan_.Blocks.empty()) {
            // Cleared before the message, so that a handler may start a new search.
            isSearching_ = false;
            return Message(Msg::OnFinishSearch);
        }
        if (block_.Empty()) ChooseBlock();
        ChoosePoint();
    }

    // Both changes go one way until the next `SetPoint`: an approach stays done, and a run turned
    // into a walk stays a walk. A searcher on the border of either test is therefore not given new
    // orders every frame.
    const bool hasJustApproached = !hasApproached_ && !NeedsApproaching();
    const bool slowsDown = isRunning_ && !ShouldRun();
    hasApproached_ |= hasJustApproached;
    isRunning_ &= !slowsDown;
    if (hasJustApproached || slowsDown) OrderMove();
    DrawDebug();

    if ((checkWait_ -= Time::delta()) <= 0) Glimpse();
    // `Glimpse` sends messages that may lead to the point being dropped, so the index is tested
    // again.
    if (pointIndex_ && CanInspect(point())) FinishPoint();
}

void AISearch::ChooseBlock() {
    const auto best = std::ranges::min_element(
        plan_.Blocks, {}, [&](const SearchBlock& block) { return Effort(block.Center, blockDirection_); });
    block_ = std::move(*best);
    plan_.Blocks.erase(best);
    blockDirection_ = Normalized(block_.Center - searchPosition_);
}

/// It follows a chain of covers while it can.
void AISearch::ChoosePoint() {
    const auto best = std::ranges::min_element(block_.Indices, {}, [&](int index) {
        const SearchPoint& candidate = plan_.Points[index];
        // Pairs compare by their first number, so a neighbour 12 away goes before any other point
        // 3 away. `previousPointIndex_` outlives `pointIndex_` for this purpose.
        const bool isNeighbour = candidate.Left == previousPointIndex_ || candidate.Right == previousPointIndex_;
        return isNeighbour ? std::pair(0, Distance(searchPosition_, candidate.Position))
                           : std::pair(1, Effort(candidate.Position, searchDirection_));
    });
    const int index = *best;
    block_.Indices.erase(best);
    SetPoint(index);
}

/// The distance, counted up to twice over for a place that lies along the heading: it clears what is behind it first.
float AISearch::Effort(Vec3 position, std::optional<Vec3> heading) const {
    const Vec3 back = searchPosition_ - position;
    // A place 10 ahead costs 20, one 10 to the side 15 and one 10 behind 10.
    return Length(back) * (1.5f - 0.5f * Dot(Normalized(back), heading.value_or(actor_->HeadDirection())));
}

void AISearch::SetPoint(int index) {
    pointIndex_ = previousPointIndex_ = index;
    // The next choice is measured from this point, even if it is then inspected from afar.
    searchPosition_ = point().Position;
    searchDirection_ = Normalized(point().Position - object().position());
    hasApproached_ = !NeedsApproaching();
    isRunning_ = ShouldRun();
    OrderMove();
}

void AISearch::OrderMove() {
    const SearchPoint target = point();
    if (isRunning_) {
        Message(Msg::ToFaceWalkDirection);
    } else {
        Message(Msg::ToSlowlyAimAt, target.Position);
        Message(Msg::ToTurnAt, target.Position);
    }
    Message(isRunning_ ? Msg::ToRunTo : Msg::ToWalkTo, hasApproached_ ? target.Position : target.ApproachPosition);
}

/// On the side that the point is hidden from, and not yet at the place from which to look round.
bool AISearch::NeedsApproaching() const {
    const Vec3 position = object().position();
    // With the normal along +z and the point at z 10, a searcher at 4 is on the hidden side (6)
    // and one at 12 is not (-2).
    return Dot(point().Normal, point().Position - position) > 0 &&
           Length(Flat(point().ApproachPosition - position)) > kSamePoint;
}

bool AISearch::ShouldRun() const {
    return Distance(object().position(), point().Position) > WalkDistance;
}

void AISearch::DrawDebug() const {
    if (DebugTarget) DrawDebugLine(actor_->TopPosition(), point().Position, Rgb(0xffd030));
    if (!DebugPoints) return;
    for (const int index : block_.Indices) {
        DrawDebugLine(plan_.Points[index].Position, plan_.Points[index].Position + kUp, kWhite);
    }
}

bool AISearch::CanInspect(const SearchPoint& point) const {
    const Vec3 spot = point.Position + kUp * VerifyHeight;
    const float distance = Distance(object().position(), spot);
    const float limit = std::min(point.Visibility, SearchPointData::VerifyDistance);
    // Standing at it is enough, however high the searcher looks or the point hangs.
    const Vec3 offset = point.Position - object().position();
    if (Length(Flat(offset)) < kSamePoint && std::abs(offset.y) < actor_->RelativeStandingTopPosition().y) return true;
    // A point that must be reached can pass from just under 1.1, but between 1 and 1.1 it still
    // has to be in sight.
    if (distance >= limit || (point.RequiresReaching && distance >= kReached)) return false;
    return distance < kUnderfoot || AIUtil::IsInSight(*actor_, spot, limit, FieldOfView);
}

void AISearch::Glimpse() {
    checkWait_ = kGlimpseInterval;
    for (const Vec3& position : StrikeOff([&](const SearchPoint& point) { return CanInspect(point); }))
        Inspect(position);
}

void AISearch::FinishPoint() {
    const Vec3 position = point().Position;
    // The position is read while the index is still set. Clearing the index makes the next update
    // choose another point.
    pointIndex_.reset();
    Inspect(position);
}

void AISearch::Inspect(Vec3 position) {
    const InvestigatedPoint point{position, Time::sinceSceneLoad()};
    Note(point);
    Share(point);
}

void AISearch::Note(const InvestigatedPoint& point) {
    investigated_.push_back(point);
    Message(Msg::OnPointInvestigated, point.Position);
}

void AISearch::Share(const InvestigatedPoint& point) {
    // A copy, since messages sent by `Consider` may lead to a change of `friends_`.
    for (const Ref<AISearch>& search : std::vector(friends_)) {
        if (search) search->Consider(point);
    }
}

bool AISearch::Consider(const InvestigatedPoint& seen) {
    // A report from before the last reset would strike off points that the present search has yet
    // to look at.
    if (seen.Time < timeOfReset_) return false;
    const auto isThere = [&](const SearchPoint& own) { return Distance(own.Position, seen.Position) < kSamePoint; };
    if (pointIndex_ && isThere(point())) {
        pointIndex_.reset();
    } else if (StrikeOff(isThere).empty()) {
        return false;
    }
    // Noted but not shared, so a report goes one step and does not travel round the friends for
    // ever.
    Note(seen);
    return true;
}

std::vector<Vec3> AISearch::StrikeOff(const std::function<bool(const SearchPoint&)>& test) {
    std::vector<Vec3> struck;
    const auto strike = [&](SearchBlock& block) {
        std::erase_if(block.Indices, [&](int index) {
            if (!test(plan_.Points[index])) return false;
            struck.push_back(plan_.Points[index].Position);
            return true;
        });
    };
    strike(block_);
    std::ranges::for_each(plan_.Blocks, strike);
    // Emptied blocks go, because `ChoosePoint` needs at least one index in the block it is given.
    // `block_` itself may stay empty, which makes the update choose another.
    std::erase_if(plan_.Blocks, [](const SearchBlock& block) { return block.Empty(); });
    return struck;
}

}  // namespace zv::Kelvro
