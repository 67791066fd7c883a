#pragma once

#include <optional>

#include "kit/actors/ai_base.h"
#include "kit/ai/search/search_points.h"

namespace zv::Kelvro {

class Actor;

/// Sweeps the level for a lost enemy, block by block, and shares with its friends what it has seen.
class AISearch : public Behaviour<AISearch, AIBase> {
public:
    /// How high above a point it looks.
    float VerifyHeight = 0.7f;
    float FieldOfView = 90;
    /// It runs to a point farther than this.
    float WalkDistance = 8;
    bool DebugTarget = false;
    bool DebugPoints = false;

    bool IsSearching() const { return isSearching_; }

    void ToSearch();
    void ToSearchAt(const SearchPoint& point);
    void ToStopSearch() { isSearching_ = false; }
    void ToMarkPointInspected(Vec3 position);
    void ToClearSearchHistory();

private:
    struct InvestigatedPoint {
        Vec3 Position;
        /// Level time.
        float Time = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void OnFoundFriend(Ref<Actor> other);
    void OnLostFriend(Ref<Actor> other);
    void OnPositionUnreachable(Vec3 position);

    void ChooseBlock();
    void ChoosePoint();
    float Effort(Vec3 position, std::optional<Vec3> heading) const;
    void SetPoint(int index);
    void OrderMove();
    bool NeedsApproaching() const;
    bool ShouldRun() const;
    void DrawDebug() const;

    bool CanInspect(const SearchPoint& point) const;
    void Glimpse();
    void FinishPoint();
    void Inspect(Vec3 position);
    void Note(const InvestigatedPoint& point);
    void Share(const InvestigatedPoint& point);
    /// Strikes off its own point at that place; false if it has none.
    bool Consider(const InvestigatedPoint& point);
    /// Takes the points that pass the test out of every block, and returns their positions.
    std::vector<Vec3> StrikeOff(const std::function<bool(const SearchPoint&)>& test);

    const SearchPoint& point() const { return plan_.Points[*pointIndex_]; }

    Ref<Actor> actor_;
    std::vector<Ref<AISearch>> friends_;
    bool isSearching_ = false;
    /// Its blocks are those not yet begun.
    SearchPointData plan_;
    SearchBlock block_;
    std::optional<int> pointIndex_;
    std::optional<int> previousPointIndex_;
    Vec3 searchPosition_;
    std::optional<Vec3> searchDirection_;
    std::optional<Vec3> blockDirection_;
    bool isRunning_ = false;
    bool hasApproached_ = false;
    float checkWait_ = 0;
    std::vector<InvestigatedPoint> investigated_;
    float timeOfReset_ = 0;
};

}  // namespace zv::Kelvro
