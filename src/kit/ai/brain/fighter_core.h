#pragma once

#include "engine/navigation/navigation.h"
#include "kit/actors/alerts.h"
#include "kit/ai/brain/state_brain.h"

namespace zv::Kelvro {

class Grenade;

/// The fighting half of a brain: the combat states, what it makes of hits, noises and friends' news, and grenades.
/// Each kind of fighter is a leaf of its own beside `FighterBrain`, so that a look-up by type tells them apart.
class FighterCore : public StateBrain, public IAlertListener {
public:
    /// Sends it after the player of the running mode. May be called before the character has been active.
    void Hunt();
    void SetIdleAlertedState() { setState(FighterState::idleButAlerted); }
    void ToBecomeScared() { setState(FighterState::flee); }
    void ToAttack(Ref<Actor> target);
    void ToSetThreat(const Kelvro::Threat& threat);
    void ToEnterProcess(bool isFighting);
    void ToExitProcess();

    void OnAlert(const GeneratedAlert& alert) override;

protected:
    void Receive(const Envelope& envelope) override;

    // What the leaves differ in.
    /// Sets `Start` for a hunt; here to within a metre or so of the player.
    virtual void ChooseHuntTarget();
    virtual void OnHit(const Hit& hit);
    /// With no gun and nothing to charge with.
    virtual void GiveUpFight() { setState(FighterState::runAway); }
    virtual void SearchWithoutThreat();
    /// While investigating, it has learnt the threat's true position without seeing it.
    virtual void OnFreshLead() { setState(FighterState::investigate); }
    virtual bool MayThrowGrenade() const;
    virtual void OnGrenadeThrown() {}

    FighterState StartState() const override;
    void Open(FighterState state) override;
    void OnStateEntered() override;
    void StepState() override;
    void Alarm() override;
    void takeCoverOrAssault() override;
    void fightOrRunAway() override;
    void Spot(Actor& enemy) override { setThreat(ThreatReport::Sighting(enemy)); }
    void OnThreatUnseen() override;
    void TellFriendsOfThreat() override;
    void ReactToThreat(const ThreatReport& report) override;

    void checkAndThrowGrenade();
    void SearchAt(Vec3 position, bool requiresReaching);
    bool MindsAggressors() const { return canSetThreat() && (!HasLiveThreat() || AttackAggressors); }
    void guessThreat(Ref<Actor> threat, Vec3 position, bool isHeard);
    Ref<FighterBrain> BrainOfFriend(Ref<Actor> other) const;
    /// Up to a metre or so along both level axes, so that hunters do not all make for one spot.
    static Vec3 HuntScatter();

private:
    /// Which ways of losing the threat make it go and look.
    struct Patience {
        bool checkVisibility = true;
        bool checkTime = true;
    };

    // fighter_entries.cpp
    void EngageThreat();
    void OpenMaintainPosition();
    void OpenSearch();
    void OpenInvestigate();
    void OpenCall();
    void OpenProcess();

    // fighter_steps.cpp
    void StepStandAndFight();
    void StepKeepCloseTo();
    void StepMaintainPosition();
    void StepTakeCover();
    void StepSwitchCover();
    void FightOnTheWay();
    void StepRetreatToCover();
    void StepFightInCover();
    void StepHideInCover();
    void StepAvoidAndFight();
    void StepCircle();
    void GiveUpOnCover();
    void ResumeFight();

    // fighter_core.cpp
    bool tryFire() const;
    bool tryAssault();
    void AssaultOr(FighterState otherwise);
    void turnAndAimAtTheThreat();
    bool checkAvoidanceAndSetTheState();
    bool checkAllySpacingAndMoveIfNeeded();
    /// True when it has set off to investigate.
    bool checkInvestigationManageFireAndSetTheState(Patience patience);
    bool GuessThreatIsBehindCover();
    bool InvestigateIfReachable();
    void SetFireOpen(bool open);

    // fighter_threats.cpp
    void HearFriend(const GeneratedAlert& alert);
    void HearEnemy(const GeneratedAlert& alert);
    void RetreatIfHurt();
    void OnFriendKnowsEnemy(Ref<Actor> other);
    void OnFriendFoundEnemy(Ref<Actor> other);

    // fighter_grenades.cpp
    void findGrenades();
    bool TryThrow(const Grenade& grenade);

    bool wasAlerted_ = false;
    bool wasAlarmed_ = false;
    NavPath reachablePath_;
    /// Level time.
    std::optional<float> unreachableSince_;
    float grenadeAvoidReaction_ = 0;
    float grenadeTimer_ = 0;
    float grenadeCheckTimer_ = 0;
    int thrownGrenadeCount_ = 0;
};

}  // namespace zv::Kelvro
