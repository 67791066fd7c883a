#pragma once

#include <optional>

#include "engine/navigation/navigation.h"
#include "kit/actors/ai_base.h"
#include "kit/actors/ai_messages.h"
#include "kit/cover/cover_cache.h"

namespace zv::Kelvro {

class CharacterMotor;

/// Chooses a cover, sends the character there, has its motor enter and keep it, and reports to the brain. The *pivot*
/// is the point that the cover is judged against: a threat, or a place to defend. A leaf decides which orders it obeys.
class CoverTaker : public AIBase {
public:
    enum class TakeMode { none, takeCover, takeCoverAgainst, takeDefense, switchCover, takeCloseTo };

    // The widest angles between a cover's facing and the way to an enemy, or from a defended place.
    float MaxLowCoverThreatAngle = 60;
    float MaxTallCoverThreatAngle = 40;
    float MaxDefenseAngle = 85;
    /// Enemies within this distance of a spot are ones it must shield from.
    float MinDefenselessDistance = 30;
    float MaxCoverDistance = 30;
    float MinSwitchDistance = 6;
    /// No spot is nearer than this to an enemy, and no way there nearer to the pivot.
    float AvoidDistance = 6;

    Ref<Cover> TargetCover() const { return target_.Cover; }

    // Each of these five searches two frames later, then sends "OnFoundCover" or "OnNoCover".
    void ToTakeCover();
    void ToTakeCoverAgainst(Vec3 threat);
    void ToTakeDefenseCover(Vec3 position);
    void ToSwitchCover() { StartSearch(TakeMode::switchCover); }
    void ToTakeCoverCloseTo(Ref<AIBaseRegrouper> regrouper);
    void ToLeaveCover();
    void ToRunToCovers() { isRunning_ = true; }
    void ToWalkToCovers() { isRunning_ = false; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    /// The brain's orders to take and leave cover, for a leaf that obeys them.
    void ReceiveCoverOrders(const Envelope& envelope);

    /// Calls `takeCover` for the best item of the cache, if any will do.
    virtual void Search(TakeMode mode);
    virtual bool isValidCover(const CoverItem& spot, bool checkPath, bool avoidPivot);
    virtual void SendTo(Vec3 position) { Message(isRunning_ ? Msg::ToRunTo : Msg::ToWalkTo, position); }
    void takeCover(const CoverItem& spot);

    Ref<Actor> actor_;
    Ref<CharacterMotor> motor_;
    CoverCache covers_;
    bool isRunning_ = true;
    /// Frames until the search.
    int modeWait_ = 0;

private:
    // ai_cover.cpp
    void StartSearch(TakeMode mode);
    void RunSearch();
    void ToStopMoving();
    void OnHoldPosition();
    void OnPositionUnreachable(Vec3 position);
    void updateRegistration();
    void StepWithoutTarget();
    void EnterTarget();
    void CheckTarget();
    void GoToCorner();
    void ReportArrival();
    bool IsByTarget(Ref<Cover> cover) const;
    bool WeaponPreventsCovers() const;

    // ai_cover_choice.cpp
    bool Qualifies(const CoverItem& spot, TakeMode mode);
    bool ShieldsFromEnemies(const CoverItem& spot);
    bool SuitsPivot(const CoverItem& spot) const;

    TakeMode mode_ = TakeMode::none;
    CoverItem target_;
    Ref<Cover> registeredCover_;
    Ref<Cover> unreachableCover_;
    bool takeAnyCover_ = false;
    bool hasTakenTheRightCover_ = false;
    bool hasAskedToStopMoving_ = false;

    std::optional<Vec3> pivot_;
    bool isPivotThreat_ = false;
    /// Zero until a brain says otherwise, so that no spot suits a pivot before then.
    std::optional<float> maxPivotDistance_ = 0.0f;
    std::optional<KeepCloseTo> keepCloseTo_;
    KeepCloseTo takeCloseTo_;

    NavPath path_;
    /// Looked for once a frame, round the first spot that is judged.
    std::vector<Ref<Actor>> enemies_;
    bool hasCachedEnemies_ = false;
};

/// The cover taker that obeys the brain.
class AICover : public Behaviour<AICover, CoverTaker> {
public:
    /// The next search against a threat takes the nearest low cover, unjudged.
    bool isToldToTakeLowCover = false;
    bool checkCoverValidity = true;

    void ToTakeLowCover();
    /// Holds for every later search too.
    void ToTakeCoverWithoutValidityCheck();

private:
    void Receive(const Envelope& envelope) override;
    void Search(TakeMode mode) override;
    bool isValidCover(const CoverItem& spot, bool checkPath, bool avoidPivot) override;
};

}  // namespace zv::Kelvro
