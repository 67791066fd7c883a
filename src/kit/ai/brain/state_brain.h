#pragma once

#include <optional>
#include <vector>

#include "kit/actors/ai_messages.h"
#include "kit/ai/brain/base_brain.h"
#include "kit/ai/brain/fighter_settings.h"

namespace zv::Kelvro {

class AISight;
class CharacterMotor;
class FighterBrain;

/// The peaceful half of a fighter's brain: its settings, the state machine, and the states that idle, patrol and make
/// for cover. It never picks a fight, which is `FighterCore`'s half. It acts only by messages to the character's parts.
///
/// A state is requested, and entered at the start of the brain's next frame; of several requests the last one wins.
class StateBrain : public BaseBrain, public ICharacterHealthListener {
public:
    /// A visible threat nearer than this makes it back off.
    float AvoidDistance = 4;
    float AllySpacing = 1.2f;
    float StandDuration = 2;
    float CircleDuration = 2;
    float CoverSwitchWait = 10;
    /// From farther than this, an attacker's position is only guessed.
    float GuessDistance = 30;
    float TakeCoverImmediatelyChance = 0;
    float DistanceToGoToCoverFromStandOrCircle = 6;
    /// Otherwise it minds threats only once it has been given one.
    bool ImmediateThreatReaction = true;
    /// Turns on whoever hits it or a friend, even while it has a live threat.
    bool AttackAggressors = true;
    AIStartSettings Start;
    FighterSpeedSettings Speed;
    AIApproximationSettings Approximation;
    FighterRetreatSettings Retreat;
    FighterInvestigationWaitSettings Investigation;
    FighterGrenadeAvoidSettings GrenadeAvoidance;
    AIGrenadeSettings Grenades;
    bool DebugThreat = false;

    /// The requested state if there is one, else the current one.
    FighterState State() const { return futureSetState_ != FighterState::none ? futureSetState_ : state_; }
    bool IsAlerted() const;
    bool IsInAggressiveMode() const { return isInAggressiveMode_; }
    float InvestigationWait() const;
    bool IsThreatFresh() const { return ThreatAge() <= InvestigationWait(); }
    Ref<Actor> LockedThreat() const { return lockedTarget_; }
    bool hasMoveTarget() const { return moveTarget_.has_value(); }
    Ref<CharacterMotor> motor() const { return motor_; }

    /// Requests a state. Nothing leaves `process` unless allowed to.
    void setState(FighterState state, bool forceRestart = false, bool allowCancelProcess = false);
    /// Makes it the current state on the spot, without the orders of leaving the old one or entering it.
    void ForceState(FighterState state) { state_ = state; }

    void ToForget() override;
    void ToStopActions();
    void ToMakeCall() { setState(FighterState::call); }
    void ToFindCover() { Restart(FighterState::takeCover); }
    void ToFindDefenseCover(Vec3 position);
    void ToRegroupAround(Ref<AIBaseRegrouper> regrouper);
    void ToFindAndMaintainPosition(Ref<AIBaseRegrouper> regrouper);
    void ToHoldPosition(Vec3 position);
    void ToKeepCloseTo(KeepCloseTo circle);
    void ToExitProcessAndMaintainPosition();

    void OnDead() override {}
    void OnResurrect() override { Restart(FighterState::idleButAlerted); }

protected:
    enum class CoverSearchResult { running, found, failed };

    /// The spot that `maintainPosition` keeps.
    struct Post {
        Vec3 position;
        bool indefinitely = false;
        float duration = 0;
        /// State time.
        std::optional<float> reachedAt;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;

    // What a brain that fights adds.
    virtual FighterState StartState() const;
    virtual void Open(FighterState state);
    virtual void OnStateEntered() {}
    virtual void StepState();
    virtual void Alarm() {}
    virtual void takeCoverOrAssault() {}
    virtual void fightOrRunAway() {}
    /// An enemy is in view and worth fighting.
    virtual void Spot(Actor& /*enemy*/) {}
    virtual void OnThreatUnseen() {}
    virtual void TellFriendsOfThreat() {}
    virtual void ReactToThreat(const ThreatReport&) {}
    virtual void OnPointInvestigated(Vec3 position);
    virtual void KeepAvoidingGrenade() { Message(Msg::ToKeepSprintingFrom, avoidedGrenade_.Position); }

    /// Requests a state even if it is the current one.
    void Restart(FighterState state) { setState(state, true); }
    /// Requests the state it was in before this one.
    void GoBack();
    void ApplySpeed(FighterState state);
    /// The one road by which a fighter's threat changes.
    void setThreat(const ThreatReport& report);
    bool canSetThreat() const { return isInAggressiveMode_ || ImmediateThreatReaction; }
    bool canChangeTarget() const { return !HasLiveThreat() || Threat() != lockedTarget_; }
    bool canLeavePosition() const { return State() != FighterState::maintainPosition || !post_.indefinitely; }
    float ThreatDistance() const { return Distance(object().position(), LastKnownThreatPosition()); }
    bool IsEnemy(Ref<Actor> other) const { return other && other->Side != actor()->Side; }
    bool Sees(Ref<Actor> other) const;

    /// Sends a question and says whether a part gave that answer.
    bool Ask(const Envelope& question, const zv::Message<>& answer);
    bool tryInvestigate() { return Ask(Envelope(Msg::InvestigationCheck), Msg::InvestigationResponse); }
    bool trySearch() { return Ask(Envelope(Msg::SearchCheck), Msg::SearchResponse); }
    void SearchOrFight();

    Ref<CharacterMotor> motor_;
    Ref<AISight> sight_;

    FighterState state_ = FighterState::none;
    FighterState previousState_ = FighterState::none;
    FighterState futureSetState_ = FighterState::none;
    float stateTime_ = 0;
    bool failedToAvoidInThisState_ = false;
    bool hasOpenFire_ = false;
    bool isCombatProcess_ = false;
    bool isInDarkness_ = false;

    Ref<Actor> lockedTarget_;
    float invisibleTime_ = 0;
    bool hasCheckedIfTheLastKnownPositionIsNearCover_ = false;
    std::vector<Ref<FighterBrain>> friends_;
    std::vector<Ref<Actor>> friendsThatCanSeeMe_;

    CoverSearchResult coverSearch_ = CoverSearchResult::failed;
    /// A search has begun whose result has not been acted on.
    bool isLookingForCover_ = false;
    Ref<AIBaseRegrouper> regrouper_;
    Post post_;
    KeepCloseTo keepCloseTo_;
    /// Where it lies, and its blast radius.
    KeepCloseTo avoidedGrenade_;
    std::optional<Vec3> moveTarget_;
    std::optional<Vec3> moveTargetBeforeAllySpacing_;

private:
    // state_brain.cpp
    void setStateImmediately(FighterState state);
    void Close(FighterState state, FighterState next);
    void OpenIdle();
    void OpenPatrol();
    void OpenTakeCover(FighterState state);
    void BeginCoverSearch();
    void StepAvoidGrenade();

    // state_brain_orders.cpp
    void ReceiveOrders(const Envelope& envelope);
    void ReceiveReports(const Envelope& envelope);
    void NoteMovement(const Envelope& envelope);
    void OnCoverSearch();
    void OnFinishTakeCover();
    void OnInvalidCover();
    void OnCircleFail();
    void OnMoveFromFail();
    void SetInDarkness(bool dark);

    // state_brain_senses.cpp
    void ReceiveSenses(const Envelope& envelope);
    void WatchCivilians();
    void RefreshThreat();
    void OnSeeActor(Ref<Actor> other);
    void OnUnseeActor(Ref<Actor> other);
    void OnSeeDeath(Ref<Actor> dead);
    void OnCivilianAlerted(const Actor& civilian);
    void OnFoundFriend(Ref<Actor> other);
    void OnLostFriend(Ref<Actor> other);
    void OnSpawn(Ref<Actor> caller);

    bool isInAggressiveMode_ = false;
    Vec3 defensePosition_;
    std::vector<Ref<Actor>> visibleActors_;
    const zv::Message<>* awaitedAnswer_ = nullptr;
};

}  // namespace zv::Kelvro
