/*
 * Assembles the state machines that animate the fighters and the dancers, and hands each out as
 * one shared controller. The Add functions put states and links into a machine. Earlier links win,
 * so the order of calls is a ranking; PutDeathFirst and the speed setting come last because they
 * go over the states already there. The body layer and the arms layer run side by side on the same
 * animator parameters, and behaviours attached to the states tie them to the motor.
 */
#include "content/clips/fighter_controller.h"

#include "content/clips/arm_clips.h"
#include "content/clips/athletic_clips.h"
#include "content/clips/cover_clips.h"
#include "content/clips/dances.h"
#include "content/clips/fighter_motions.h"
#include "content/clips/hit_clips.h"
#include "engine/animation/animator_controller.h"
#include "kit/motor/animation_states.h"
#include "kit/motor/character_motor.h"

// The motor has no time-outs: it waits for each state that it asks for to report back. So every state here ends by
// itself, and a trigger that cannot be served yet waits, unless the motor can do without the answer.
namespace zv::content {
namespace {

using namespace Kelvro;
using Names = std::vector<std::string>;

/// Faster legs than this are only a blur.
constexpr float kMostCadence = 1.6f;

/// The motor multiplies the root motion by `MoveMultiplier`; the legs keep up, so that the feet still do not slide.
class MatchCadence : public StateBehaviour {
    void OnUpdate(Animator& animator, const StateInfo&) const override {
        const CharacterMotor* motor = CharacterMotor::Of(animator);
        if (!motor) return;
        // At a Speed of 1.25 the limit is 1.6 / 1.25 = 1.28, so a multiplier of 2 is cut to 1.28.
        // The limit never drops below 1, which also keeps it above the lower bound of 0.5, as
        // std::clamp requires.
        const float most = std::max(kMostCadence / std::max(motor->Speed, 1.0f), 1.0f);
        animator.SetFloat("Cadence", std::clamp(motor->MoveMultiplier, 0.5f, most));
    }
};

/// Settles a left-or-right choice on entering a state, so that a parameter which is still easing cannot mix the two.
class ChooseSide : public StateBehaviour {
public:
    ChooseSide(std::string parameter, bool (*isLeft)(const CharacterMotor&), bool keepsChoosing = false)
        : parameter_(std::move(parameter)), isLeft_(isLeft), keepsChoosing_(keepsChoosing) {}

private:
    // A mirrored animator swaps left and right, so the choice is turned over to come out on the
    // proper side: left gives -1 normally and 1 while mirrored. Without a motor the parameter
    // keeps its value.
    void OnEnter(Animator& animator, const StateInfo&) const override {
        const CharacterMotor* motor = CharacterMotor::Of(animator);
        if (motor) animator.SetFloat(parameter_, isLeft_(*motor) != animator.GetBool("IsMirrored") ? -1 : 1);
    }
    void OnUpdate(Animator& animator, const StateInfo& info) const override {
        if (keepsChoosing_) OnEnter(animator, info);
    }

    std::string parameter_;
    bool (*isLeft_)(const CharacterMotor&);
    bool keepsChoosing_;
};

bool StandsLeft(const CharacterMotor& motor) {
    return motor.IsStandingLeftInCover();
}

bool ThrowsLeft(const CharacterMotor& motor) {
    return motor.IsThrowingLeft();
}

Names operator+(Names names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

/// States that anything may break into.
const Names kAtEase{"Walking", "Cover", "Land"};
// These names are triggers as well as states; AddCoverStep uses one string for both.
const Names kCoverSteps{"CornerAim", "WallAim", "StepRight", "StepBack"};
const Names kStrikes{"Strike", "FollowUp"};
const Names kAirborne{"Jump", "Fall"};

/// Back to the cover or to the open, whichever the fighter is in by then.
void Finish(StateMachine& body, const Names& states, float after, float fade) {
    // The link without a condition has to come second, or it would be taken before the cover is
    // even looked at.
    body.Link(states, "Cover", {If("IsInCover")}).After(after).Fade(fade);
    body.Link(states, "Walking").After(after).Fade(fade);
}

void AddStanding(StateMachine& body) {
    body.Add("Walking", ByWeaponAndAim(Locomotion)).With(WalkAnimation()).With(MatchCadence()).cadenceParameter =
        "Cadence";
    body.Add("Cover", ByWeapon(InCover)).With(CoverAnimation()).With(MatchCadence()).cadenceParameter = "Cadence";
}

void AddDeath(StateMachine& body) {
    body.Add("Death", KnockDownClip());
    body.Add("Resurrect", ByWeapon(GetUpClip)).With(ResurrectAnimation());
    // The trigger is asked first: a revived fighter gets up, and one whose "IsDead" is merely
    // cleared fades straight back to standing.
    body.Link({"Death"}, "Resurrect", {On("Resurrect")});
    body.Link({"Death"}, "Walking", {Unless("IsDead")}).Fade(0.25f);
    // "IsDead" stays set until the fighter is back on its feet.
    body.Link({"Resurrect"}, "Walking").After(1);
}

void AddMoves(StateMachine& body) {
    body.Add("Roll", ByWeapon(RollClip)).With(RollAnimation());
    body.Add("Vault", ByWeapon(Vaulting)).With(ClimbAnimation());
    body.Add("Climb", ByWeapon(Climbing)).With(ClimbAnimation());
    const auto jump = [](Hold hold) { return BySide("JumpLeg", [&](Side leg) { return JumpClip(hold, leg); }); };
    body.Add("Jump", ByWeapon(jump)).With(JumpAnimation());
    body.Add("Fall", ByWeapon(FallClip)).With(JumpAnimation());
    body.Add("Land", ByWeaponAndAim(LandClip));

    // Rolls, climbs and cover steps are missing here, so these moves do not break into them. A
    // "Climb" or "Roll" asked for meanwhile waits; "Jump" and "Fall" are fleeting and lapse.
    const Names able = kAtEase + kStrikes + kAirborne + Names{"GetHit"};
    // Both links answer to "Climb", so the narrower one has to come first, or a vault would be
    // played as a climb.
    body.Link(able, "Vault", {On("Climb"), If("IsVault")}).Fade(0.08f);
    body.Link(able, "Climb", {On("Climb")}).Fade(0.08f);
    body.Link(able, "Roll", {On("Roll")}).Fade(0.08f);
    body.Link(able, "Jump", {On("Jump")}).Fade(0.06f);
    body.Link(able + Names{"Vault"}, "Fall", {On("Fall")}).Fade(0.25f);
    body.Link(kAtEase, "Fall", {If("IsFalling"), Unless("IsGrounded")}).Fade(0.25f);

    // The ground is still within the motor's reach for the first moments of a jump.
    for (const auto& [state, after] : {std::pair{"Jump", 0.15f}, {"Fall", 0.0f}}) {
        // Coming down at a MovementSpeed of 0.1 plays the landing, and at 0.5 goes straight on
        // walking. The second link has no speed condition, so it must follow the first.
        body.Link({state}, "Land", {If("IsGrounded"), Below("MovementSpeed", 0.2f)}).After(after).Fade(0.06f);
        body.Link({state}, "Walking", {If("IsGrounded")}).After(after).Fade(0.12f);
    }
    body.Link({"Land"}, "Walking", {Above("MovementSpeed", 0.2f)});
    Finish(body, {"Roll", "Land"}, 0.82f, 0.15f);
    Finish(body, {"Vault", "Climb"}, 0.97f, 0.18f);
}

void AddCoverStep(StateMachine& body, const std::string& trigger, Motion out, Motion back) {
    // "CoverOffsetDirection" leads out at 1 and back at -1, so one state serves both ways.
    body.Add(trigger, Motion::Line("CoverOffsetDirection", {{-1, std::move(back)}, {1, std::move(out)}}))
        .With(ChooseSide("StepSide", StandsLeft))
        .With(CoverOffsetAnimation());
    // The step's own state is among the sources, so the way back can break into the way out.
    body.Link(kAtEase + kCoverSteps + Names{"GetHit"}, trigger, {On(trigger)}).Fade(0.08f);
}

void AddCoverSteps(StateMachine& body) {
    // Capturing by reference works because ByGun, BySide and ByPosture call their functions at
    // once and keep only the motions.
    const auto swing = [](ClipPtr (*clip)(Hold, Side)) {
        return ByGun(Hold::PistolAim, Hold::RifleAim,
                     [&](Hold aim) { return BySide("StepSide", [&](Side side) { return clip(aim, side); }); });
    };
    const auto step = [](float heading) {
        return ByGun(Hold::PistolAim, Hold::RifleAim, [&](Hold aim) {
            return ByPosture([&](Posture posture) { return CoverStepClip(aim, posture, heading); });
        });
    };
    const Motion out = swing(SwingOutClip);
    const Motion back = swing(SwingBackClip);
    AddCoverStep(body, "CornerAim", out, back);
    AddCoverStep(body, "WallAim", out, back);
    AddCoverStep(body, "StepRight", step(90), step(-90));
    AddCoverStep(body, "StepBack", step(180), step(0));
    Finish(body, kCoverSteps, 0.9f, 0.12f);
}

void AddFighting(StateMachine& body) {
    MeleeAnimation blow;
    blow.ScanStart = 0.25f;
    blow.Moment = 0.38f;
    blow.ScanEnd = 0.6f;
    blow.EnableCombo = true;
    const auto armed = [](ClipPtr (*clip)(Hold)) {
        return Motion::Line("MeleeType", {{1, clip(Hold::Pistol)}, {2, clip(Hold::Rifle)}, {3, clip(Hold::Fists)}});
    };
    body.Add("Strike", armed(StrikeClip)).With(blow);
    body.Add("FollowUp", armed(FollowUpClip)).With(blow);
    body.Add("GetHit", ByWeaponAndAim(Flinching)).With(GetHitAnimation());

    // A flinch that is called off before it starts is never shown.
    body.Link({"GetHit"}, "Walking", {On("CancelGetHit")}).Fade(0.12f);
    // Only these states can flinch. The trigger is fleeting, so a hit taken in a roll, in the air
    // or during another flinch does not start one later.
    body.Link(kAtEase + kStrikes, "GetHit", {On("GetHit"), Unless("CancelGetHit")}).Fade(0.05f);
    body.Link(kAtEase, "Strike", {On("Hit")}).Fade(0.08f);
    // A combo goes back and forth between the two strikes for as long as "ComboHit" keeps coming;
    // "Hit" can only open it.
    body.Link({"Strike"}, "FollowUp", {On("ComboHit")}).Fade(0.1f);
    body.Link({"FollowUp"}, "Strike", {On("ComboHit")}).Fade(0.1f);
    body.Link(kStrikes, "Walking", {On("EndMelee")});
    Finish(body, kStrikes, 1, 0.15f);
    Finish(body, {"GetHit"}, 0.8f, 0.12f);
}

/// Death outranks everything, so it goes in front of the transitions there are.
void PutDeathFirst(StateMachine& body) {
    Names living;
    for (const AnimatorState& state : body.states) {
        // "IsDead" is still set during the get-up, so a link from there would throw the fighter
        // down again.
        if (state.name != "Resurrect") living.push_back(state.name);
    }
    body.transitions.push_front({.from = living, .to = "Death", .conditions = {If("IsDead")}, .fadeSeconds = 0.1f});
}

StateMachine BodyLayer() {
    StateMachine body;
    AddStanding(body);
    body.LinkFromAny("Walking", {On("ImmediateIdle"), Unless("IsDead")}).Fade(0);
    body.Link(kAtEase, "Walking", {On("ImmediateAim")}).Fade(0);
    AddDeath(body);
    AddMoves(body);
    AddCoverSteps(body);
    AddFighting(body);
    body.Link({"Walking", "Land"}, "Cover", {If("IsInCover")}).Fade(0.2f);
    body.Link({"Cover"}, "Walking", {Unless("IsInCover")}).Fade(0.15f);
    PutDeathFirst(body);
    for (AnimatorState& state : body.states) state.speedParameter = "Speed";
    return body;
}

ReloadAnimation Reloading(ReloadType type) {
    ReloadAnimation reload;
    reload.Type = type;
    return reload;
}

ClipPtr Pumping(Hold aim, Posture posture) {
    AnimationClip clip = PumpClip(aim, posture);
    // The calls are placed at a share of the clip's length, so they stay on the pump's movement if
    // the clip is retimed.
    return clip.Call(kPumpBack * clip.seconds(), &CharacterMotor::OnEject)
        .Call(kPumpHome * clip.seconds(), &CharacterMotor::OnRechamber)
        .Share();
}

void AddGunHandling(StateMachine& arms) {
    const auto pump = [](Hold aim) { return ByPosture([&](Posture posture) { return Pumping(aim, posture); }); };
    arms.Add("Equip", ByWeapon(EquipClip)).With(EquipAnimation());
    arms.Add("Unequip", ByWeapon(UnequipClip)).With(UnequipAnimation());
    arms.Add("LoadMagazine", ByGun(Hold::Pistol, Hold::Rifle, RefillClip)).With(Reloading(ReloadType::Magazine));
    arms.Add("LoadBullet", ByGun(Hold::Pistol, Hold::Rifle, LoadBallClip)).With(Reloading(ReloadType::Bullet));
    arms.Add("Pump", ByGun(Hold::PistolAim, Hold::RifleAim, pump)).With(Reloading(ReloadType::Pump));
    arms.Link({"LoadBullet"}, "Free", {On("InterruptLoad")}).Fade(0.1f);
}

void AddOtherHandling(StateMachine& arms) {
    // The side may still change while the grenade is held ready, so it is chosen anew on each
    // update. The throw settles it on entry.
    arms.Add("TakeGrenade", BySide("ThrowSide", ReadyGrenadeClip))
        .With(ChooseSide("ThrowSide", ThrowsLeft, true))
        .With(GrenadeAnimation());
    arms.Add("ThrowGrenade", BySide("ThrowSide", ThrowClip))
        .With(ChooseSide("ThrowSide", ThrowsLeft))
        .With(GrenadeAnimation())
        .With(ThrowAnimation());
    // The tools are radio 1, phone 2 and torch 3.
    arms.Add("UseTool", Motion::Line("Tool", {{2, CallClip()}, {3, PointToolClip()}})).With(WeaponUseAnimation());
    arms.Add("Block", BlockClip());
}

StateMachine ArmsLayer() {
    StateMachine arms;
    // The mask takes the bones from Spine2 to RightHandIndex1 in the order of the enum, so a bone
    // added between them joins the arms layer.
    for (int bone = static_cast<int>(Bone::Spine2); bone <= static_cast<int>(Bone::RightHandIndex1); ++bone) {
        arms.mask.emplace_back(BoneName(Bone(bone)));
    }
    arms.Add("Free");
    // The links into a job, a tool or the block also demand `alive`; otherwise a dead fighter
    // would leave "Free" and be sent straight back.
    arms.LinkFromAny("Free", {If("IsDead")}).Fade(0.1f);
    AddGunHandling(arms);
    AddOtherHandling(arms);

    // "TakeGrenade" is not in the list because it is held until the throw, or until the grenade is
    // gone.
    const Names jobs{"Equip", "Unequip", "LoadMagazine", "LoadBullet", "Pump", "ThrowGrenade"};
    const Condition alive = Unless("IsDead");
    arms.Link({"Unequip"}, "Equip", {On("Equip"), alive}).After(UnequipAnimation().Put).Fade(0.2f);
    arms.Link({"TakeGrenade"}, "ThrowGrenade", {On("ThrowGrenade"), alive}).Fade(0.08f);
    // A job breaks into "Free", a tool or the block at once, but waits for the 0.9 mark of another
    // job. It may also follow itself, so bullets are loaded one after another without a pass
    // through "Free".
    for (const std::string& job : jobs + Names{"TakeGrenade"}) {
        arms.Link({"Free", "UseTool", "Block"}, job, {On(job), alive}).Fade(0.12f);
        // By now the job before has made its last report.
        arms.Link(jobs, job, {On(job), alive}).After(0.9f).Fade(0.08f);
    }
    // Later than the 0.9 above, so a job that is already waiting gets in before the arms are let
    // go.
    arms.Link(jobs, "Free").After(0.93f).Fade(0.14f);
    arms.Link({"TakeGrenade"}, "Free", {Unless("HasGrenade")}).Fade(0.25f);

    const std::vector<Condition> usingTool{If("IsTool"), If("IsUsingWeapon"), alive};
    arms.Link({"Free"}, "UseTool", usingTool).Fade(0.22f);
    // Has to precede the link to "Free", which has no condition: while the tool is in use the
    // state starts over instead of ending.
    arms.Link({"UseTool"}, "UseTool", usingTool).After(1);
    arms.Link({"UseTool"}, "Free").After(1).Fade(0.25f);
    arms.Link({"Free"}, "Block", {If("IsBlocking"), alive}).Fade(0.1f);
    arms.Link({"Block"}, "Free", {Unless("IsBlocking")});
    return arms;
}

ControllerPtr KnockOut(ClipPtr clip) {
    StateMachine body;
    body.Add("Death", std::move(clip));
    return AnimatorController::Create({.layers = {body}, .keepsStateWhenOff = true, .takeOverSeconds = 0.12f});
}

ControllerPtr BuildFighterController() {
    // The defaults hold until something else is written. A side left at 0 would lie halfway
    // between -1 and 1 and mix left with right, and a "CrouchToStand" of 0 would crouch.
    return AnimatorController::Create({
        .layers = {BodyLayer(), ArmsLayer()},
        .defaults = {{"Speed", 1},
                     {"Cadence", 1},
                     {"CrouchToStand", 1},
                     {"IsGrounded", 1},
                     {"JumpLeg", 1},
                     {"CoverDirection", 1},
                     {"StepSide", 1},
                     {"ThrowSide", 1}},
        .fleetingTriggers = {"GetHit", "CancelGetHit", "InterruptLoad", "EndMelee", "Jump", "Fall", "ImmediateAim",
                             "ImmediateIdle"},
        .mirrorParameter = "IsMirrored",
        .keepsStateWhenOff = true,
    });
}

ControllerPtr BuildDanceController() {
    StateMachine body;
    body.Add("Idle", IdleClip(Hold::Empty));
    int number = 0;
    for (const ClipPtr& dance : DanceClips()) {
        body.Add(dance->name(), dance);
        // Numbering starts at 1, which leaves 0 for no dance: Cheer is 1 and Flex is 6. Linking
        // from any state lets one dance change into another.
        body.LinkFromAny(dance->name(), {Equals("celebration", ++number)}).Fade(0.25f);
    }
    return AnimatorController::Create({.layers = {body}, .takeOverSeconds = 0.3f});
}

}  // namespace

// Built once, on the first call. Other files must not call it while globals are still being
// initialised, since the name lists above are globals too.
ControllerPtr FighterController() {
    static const ControllerPtr kController = BuildFighterController();
    return kController;
}

ControllerPtr Death1Controller() {
    static const ControllerPtr kController = KnockOut(KnockDownClip());
    return kController;
}

ControllerPtr Death2Controller() {
    static const ControllerPtr kController = KnockOut(FacePlantClip());
    return kController;
}

ControllerPtr DanceController() {
    static const ControllerPtr kController = BuildDanceController();
    return kController;
}

}  // namespace zv::content
