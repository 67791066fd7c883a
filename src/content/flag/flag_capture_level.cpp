// What stands on the running track: lanes, hazards, checkpoints, rivals' markers, the tutorial and the flag.
#include "content/effects/effects.h"
#include "content/effects/waiting_effect.h"
#include "content/flag/flag_scenes.h"
#include "content/modelling/meshing.h"
#include "content/places/running_track.h"
#include "content/props/props.h"
#include "content/templates/fighters.h"
#include "content/templates/guns.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model.h"
#include "engine/ui/button.h"
#include "foundation/audio/sound_components.h"
#include "kit/ai/extras/transition_move_path.h"
#include "kit/common/layers.h"
#include "kit/motor/character_motor.h"
#include "modes/flag_capture/collision_detector.h"
#include "modes/flag_capture/flag_capture_views.h"
#include "modes/flag_capture/npc_manager_flag_capture.h"
#include "modes/flag_capture/player_movement.h"
#include "modes/flag_capture/track_triggers.h"
#include "modes/flag_protection/flag_zones.h"
#include "story/level/level_controller.h"

namespace zv::content {
namespace {

using namespace Activity::FlagCapture;
using LevelSystem::LevelAI;

/// Anything that leaves the fire zone stops the fire, so the zone floats above the hazards and most triggers.
constexpr float kLowTrigger = 1.2f;
constexpr float kTallTrigger = 5;
// With the offset below, the zone reaches from 1 to 14 metres ahead of the runner and from 1.4 to
// 1.6 up, just clear of the low triggers' tops at 1.2.
constexpr Vec3 kFireZoneSize{3.8f, 0.2f, 13};
constexpr Vec3 kFireZoneOffset{0, 1.5f, 7.5f};
/// Narrower than a hazard looks, in the runner's favour.
constexpr float kHazardWidth = 1.7f;
constexpr float kRunnerRadius = 0.3f;
// How far below the track a runner counts as fallen. The top of a pit's trigger is set to the same
// depth, so the splash and the fall agree.
constexpr float kFallenAt = -1.1f;

// Tied to the arming lead, the gantry's distance and the runner's pace: change one alone and ball
// and runner no longer meet at the row.
constexpr float kBallSpeed = 4;
/// The runner sets a ball off this far before the place where they meet.
constexpr float kArmingLead = 14;

// The tutorial, in metres from the start. The real course has nothing where the runner coasts on after its end.
constexpr float kLeftLesson = 8;
constexpr float kRightLesson = 20;
// Puts the hurdle at 14 and the drums at 26, which leaves 6 metres to read the hint and tap, and
// another 6 from the drums to the tutorial's end.
constexpr float kLessonToHurdle = 6;
constexpr float kTutorialEnds = 32;
/// The coach waits this far up the track, and sets off when the player passes the first.
constexpr float kCoachStart = 4.5f;
// The coach is 3.5 metres ahead when the player reaches this cue.
constexpr float kCoachCue = 1;
/// It aims as it runs, which slows it down, and it must keep its lead.
constexpr float kCoachPace = 1.4f;

/// Drops from its hopper, and bounds up the track.
class BoundingBall : public Behaviour<BoundingBall> {
    // The share of its falling speed that a ball keeps, turned upwards: landing at 10 metres a
    // second, it leaves at 3.8.
    static constexpr float kRebound = 0.38f;

    // A ball that is switched on again must not start with the speed of its last fall.
    void OnEnable() override { fall_ = 0; }
    void OnUpdate() override {
        // Vertical speed is changed before the move, and the forward speed stays constant, so
        // bounces do not alter when the ball arrives.
        fall_ += kGravity.y * Time::delta();
        Vec3 position = object().localPosition() + Vec3(0, fall_, -kBallSpeed) * Time::delta();
        // The position is the ball's centre, so it rests at one radius. Without the clamp a long
        // frame would leave it sunk in the track, turning its speed round again in the next one.
        if (position.y < kBallRadius) {
            position.y = kBallRadius;
            fall_ *= -kRebound;
        }
        // Rolls without slipping: the angle is distance over radius, so a radius of 0.5 would give
        // 8 radians a second. The roll is multiplied in from the left to keep its axis across the
        // track however far the ball has already turned.
        const Quat roll = Euler(-Degrees(kBallSpeed / kBallRadius) * Time::delta(), 0, 0);
        object().SetLocalPose(position, roll * object().localRotation());
    }

    // Metres a second, negative on the way down.
    float fall_ = 0;
};

/// Has the coach of the first run change lane with every tap on a lane button, as the player does, in a puff of dust.
class CoachFollowsLaneButtons : public Behaviour<CoachFollowsLaneButtons> {
public:
    // Must be set before the first tap, as Hop uses it without a check.
    Ref<Object> puff;

private:
    void OnEnable() override {
        const Ref<FlagCaptureHudController> hud = Find<FlagCaptureHudController>();
        const Ref<TransitionMovePath> coach = object().Get<TransitionMovePath>();
        // With either one missing nothing is hooked up and hud_ stays null, which tells OnDisable
        // that there is nothing to undo.
        if (!hud || !coach) return;
        for (const auto& [button, side] : {std::pair{hud->btnLeft, -1}, std::pair{hud->btnRight, 1}}) {
            ui::Button& taps = *button->Get<ui::Button>();
            // Both handlers are tied to an owner, the path for the lane change and this behaviour
            // for the dust, and OnDisable removes them by those same owners.
            taps.onClick.Add(HANDLER(coach, ChangeTrack, side));
            taps.onClick.Add(HANDLER(self(), Hop));
        }
        hud_ = hud;
    }
    // Left in place, the handlers would be added a second time at the next enabling, and one tap
    // would then ask for two lane changes.
    void OnDisable() override {
        if (!hud_) return;
        for (const Ref<Object>& button : {hud_->btnLeft, hud_->btnRight}) {
            button->Get<ui::Button>()->onClick.Remove(object().Get<TransitionMovePath>());
            button->Get<ui::Button>()->onClick.Remove(self());
        }
        hud_ = nullptr;
    }
    void Hop() {
        // Switching on an object that is already on does nothing, so it goes off first to restart
        // the puff for quick taps.
        puff->SetActive(false);
        puff->SetActive(true);
    }

    Ref<FlagCaptureHudController> hud_;
};

Object& AddTrigger(Ref<Object> parent, std::string name, Vec3 position, Vec3 size) {
    Object& zone = *NewObject(std::move(name), parent, position);
    // Raises the box by half its height, so that the position given is the middle of its floor: a
    // height of 5 reaches from 0 to 5.
    zone.Add<BoxCollider>(size, kUp * (size.y / 2))->SetTrigger(true);
    return zone;
}

/// Across all three lanes.
Object& AddGate(Ref<Object> parent, std::string name, float at, float height = kTallTrigger) {
    return AddTrigger(parent, std::move(name), OnLane(0, at), {3 * kLaneWidth, height, 0.5f});
}

// What fixed hazards and balls have in common. The collider and the mesh are left to the callers,
// and `struckAt` is in the hazard's own space.
void MakeHazard(Object& hazard, Vec3 struckAt, const char* sound) {
    hazard.Add<PaintDecal>()->splat = Splats(kPaintCyan).front();
    hazard.Get<PaintDecal>()->scale = Vec3(1.1f);
    const Ref<SurfacePainter> painter = hazard.Add<SurfacePainter>();
    painter->directed = false;
    painter->SetEnabled(false);
    hazard.Add<CollisionDetector>();
    hazard.Add<HitEffectTrigger>()->hitEffect = AddEffect(hazard, BuildDustPuff(2.5f), struckAt, sound);
}

// Whatever is not a hurdle becomes drums here, so AddRow has to deal with balls and gaps before it
// calls this.
Ref<Object> AddFixedHazard(Ref<Object> parent, Obstacle kind, Vec3 position) {
    const bool isHurdle = kind == Obstacle::Hurdle;
    Object& hazard = AddTrigger(parent, std::string(ToText(kind)), position, {kHazardWidth, kLowTrigger, 0.9f});
    hazard.Add<Model>(isHurdle ? HurdleMesh() : DrumsMesh(), Vinyl());
    MakeHazard(hazard, {0, 0.7f, -0.5f}, isHurdle ? "punch" : "grenadeBounce");
    return hazard;
}

Ref<Object> AddBall(Ref<Object> parent, Vec3 meeting) {
    // The ball starts above and beyond the meeting place, because it travels back towards the
    // runner.
    Object& ball =
        AddModel(parent, "Ball", BeachBallMesh(), Vinyl(), meeting + Vec3(0, kBallDropHeight, kGantryLead))->object();
    ball.Add<SphereCollider>(kHazardWidth / 2)->SetTrigger(true);
    // BoundingBall sets the pose itself, so physics must not move the ball as well.
    ball.Add<RigidBody>()->isKinematic = true;
    ball.Add<PositionReset>();
    ball.Add<BoundingBall>();
    ball.Add<SoundsPlayer>()->onEnableSound = LoadSound("whoosh");
    MakeHazard(ball, {}, "pop");
    // Waits switched off for the row's arming gate. Its whoosh is tied to being enabled, so it
    // sounds as the ball drops.
    ball.SetActive(false);
    return ball;
}

Ref<Object> AddRow(Ref<Object> track, const Course::Row& row) {
    const Ref<Object> group = NewObject("Row", track);
    std::vector<Ref<Object>> balls;
    for (const int lane : row.lanes) {
        const Vec3 position = OnLane(lane, row.at);
        if (row.kind == Obstacle::Ball) {
            balls.push_back(AddBall(group, position));
        } else if (row.kind == Obstacle::Gap) {
            // The box is 1 high and starts 2.1 down, which puts its top exactly at kFallenAt. It
            // is twice as long as the gap because the runner still moves forward while falling.
            Object& pit = AddTrigger(group, "Pit", position + kUp * (kFallenAt - 1), {kLaneWidth, 1, 2 * kGapLength});
            pit.Add<HitEffectTrigger>()->hitEffect = AddEffect(pit, BuildIceBreak(), {0, 0.5f, 1}, "bubbles");
        } else {
            AddFixedHazard(group, row.kind, position);
        }
    }
    // One gate sets off all the balls of the row; for a row at 40 it stands at 26. It is low, to
    // stay beneath the fire zone.
    if (!balls.empty()) {
        AddGate(group, "Arming", row.at - kArmingLead, kLowTrigger).Add<TriggerObjectsEnabler>()->objectsToEnable =
            balls;
    }
    return group;
}

void AddCheckpoint(Ref<Object> track, float at) {
    Object& gate = AddGate(track, "Checkpoint", at);
    const Ref<SpawnPointManager> checkpoint = gate.Add<SpawnPointManager>();
    // Out over the water, where it hides no hazard.
    for (const float side : {-1.0f, 1.0f}) {
        const Ref<Object> confetti = AddEffect(gate, BuildConfettiBurst(), {side * 7.5f, 0, 9}, "star");
        // The handler holds its own reference to the confetti, as the loop's variable is gone by
        // the time the checkpoint is reached.
        checkpoint->reached.Wire(Handler<>(gate, [confetti] { confetti->SetActive(true); }));
    }
}

/// Each lane is two points: the runner slows down at every point that it reaches.
Ref<Object> AddLanes(Ref<Object> track, float end) {
    const Ref<Object> tracks = NewObject("Tracks", track);
    const auto lay = [&](int lane) {
        const Ref<Object> last = NewObject("End", tracks, OnLane(lane, end));
        last->SetLocalRotation(Euler(0, 180, 0));
        // The start must come first: the HUD's progress bar takes the front of a track as the
        // start and its back as the finish.
        return LaneRunner::Track{NewObject("Start", tracks, OnLane(lane, 0)), last};
    };
    PlayerMovement& movement = *tracks->Add<PlayerMovement>();
    // Built switched off and told not to run by itself, so the run waits until it is started from
    // elsewhere.
    movement.SetEnabled(false);
    movement.runOnStart = false;
    movement.leftTrack = lay(-1);
    movement.middleTrack = lay(0);
    movement.rightTrack = lay(1);
    movement.displacements = {kLaneWidth, kLaneWidth};
    movement.minHightForFail = kFallenAt;

    // Parked 50 metres under the track, where it can meet nothing before it is put in front of the
    // runner.
    movement.bulletRange = NewObject("BulletRange", tracks, -kUp * 50.0f);
    movement.bulletRange->Add<BoxCollider>(kFireZoneSize)->SetTrigger(true);
    movement.bulletRange->Add<FireController>();
    movement.offset = kFireZoneOffset;

    // Too low to stop a shot, and too thick for a slow frame's slide to cross.
    const Vec3 size{1, 0.6f, end + 8};
    // Stands on the right, with its inner face one runner's radius beyond the centre of the right
    // lane: lanes 2 wide would put that face at 2.3. It runs from 4 metres before the start to 4
    // past the end.
    Object& barrier = *NewObject("Barrier", tracks, {kLaneWidth + kRunnerRadius + size.x / 2, size.y / 2, end / 2});
    barrier.SetLayer(Kelvro::Layers::kZonesLayer);
    barrier.Add<BoxCollider>(size);
    AddPaintImpacts(barrier);
    barrier.Add<LaneShiftStopper>();
    return tracks;
}

/// A team mate who runs the lesson a few steps ahead of the player, and dodges with each tap that the lesson asks for.
void AddCoach(Ref<Object> tutorial) {
    const Ref<Object> coach = BuildRunningMate(CharacterName::LISA, {WEAPONMESH::RIFLE});
    coach->SetParent(tutorial);
    coach->SetLocalPose(OnLane(0, kCoachStart), {});
    Kelvro::CharacterMotor& motor = *coach->Get<Kelvro::CharacterMotor>();
    // Multiplied, not set, so that the pace the mate was built with still counts.
    motor.MoveMultiplier *= kCoachPace;
    TransitionMovePath& run = *coach->Add<TransitionMovePath>();
    run.laneWidth = kLaneWidth;
    const Ref<Object> lanes = NewObject("CoachLanes", tutorial);
    for (const int lane : {-1, 0, 1}) {
        // Points go in from near to far, from 4.5 to 44. The path goes 12 metres beyond the
        // tutorial's end, so the coach does not stop in front of the player there.
        LaneRunner::Track& points = lane < 0 ? run.leftTrack : lane > 0 ? run.rightTrack : run.middleTrack;
        for (const float at : {kCoachStart, kTutorialEnds + kLessonToHurdle * 2})
            points.push_back(NewObject("Point", lanes, OnLane(lane, at)));
    }
    coach->Add<CoachFollowsLaneButtons>()->puff = AddEffect(coach, BuildDustPuff(), {}, "whoosh");
    AddGate(tutorial, "CoachCue", kCoachCue, kLowTrigger).Add<TriggerObjectsEnabler>()->objectsToEnable = {coach};
}

// Takes the course's own rows that stand on the tutorial's ground and hands them to the finish
// trigger, which keeps the list.
void AddTutorial(Ref<Object> track, std::vector<Ref<Object>> realHurdles) {
    const Ref<Object> tutorial = NewObject("Tutorial", track);
    tutorial->Add<FlagCaptureTutorialLevelSetup>();
    AddCoach(tutorial);
    AddGate(tutorial, "Left", kLeftLesson).Add<FlagCaptureTutorialTriggers>()->isLeftTrigger = true;
    // The hurdle blocks the middle lane and the drums the left one, so a player who has just
    // dodged left has to come back to the right.
    AddFixedHazard(tutorial, Obstacle::Hurdle, OnLane(0, kLeftLesson + kLessonToHurdle));
    // Neither flag is set, which is what marks the lesson to the right.
    AddGate(tutorial, "Right", kRightLesson).Add<FlagCaptureTutorialTriggers>();
    AddFixedHazard(tutorial, Obstacle::Drums, OnLane(-1, kRightLesson + kLessonToHurdle));
    FlagCaptureTutorialTriggers& end = *AddGate(tutorial, "Finish", kTutorialEnds).Add<FlagCaptureTutorialTriggers>();
    end.isFinishTrigger = true;
    end.hurdlesToDisableForTutorial = std::move(realHurdles);
}

void AddFlag(Ref<Object> track, float winnerAt) {
    using namespace Activity::FlagProtection;
    // Two metres before the lanes end, so the runner crosses it while still on the path. The
    // detector also serves flag protection, hence the flag that tells them apart.
    AddGate(track, "Goal", winnerAt - 2).Add<FlagCaptureDetector>()->isFlagProtectionActivity = false;
    const Ref<Object> flag = BuildFlagModel(track, kPaintMagenta);
    flag->SetLocalPosition({-1.2f, 0, winnerAt + 1.5f});
    flag->SetLocalScale(Vec3(1.35f));
    flag->Add<FlagScript>();
    BuildPickupRingModel(flag, kPaintLime);
    // This effect is switched on at once, as no trigger is to start it.
    AddEffect(flag, BuildSparkles(1), {0.5f, 2.3f, 0})->SetActive(true);
}

}  // namespace

Ref<Object> BuildFlagCaptureLevel() {
    const Course& course = FlagRunCourse();
    // Lanes, cameras and flag are all placed from this one value, so they stay together when the
    // course's length changes.
    const float winnerAt = course.finish + kRunOut;
    const Ref<Object> root = NewTemplate("FlagCaptureLevel");
    const Ref<Object> track = AddTrackSpace(root, "Course");

    Vantor::LevelController& level = *root->Add<Vantor::LevelController>();
    level.tracks = AddLanes(track, winnerAt);
    level.vCams = AddRunCameras(track, winnerAt);
    level.playerAI = NewObject("Player", track)->Add<LevelAI>();
    level.playerAI->characterType = LevelSystem::CHARACTERTYPE::PLAYER;
    for (const Course::Rival& rival : course.rivals) {
        // A marker holds a place, a type and a weapon; no fighter is built here.
        const Ref<LevelAI> marker = NewObject("Rival", track, rival.position())->Add<LevelAI>();
        marker->characterType = LevelSystem::CHARACTERTYPE::STATICAI;
        marker->weaponType = rival.weapon;
        level.enemyTeamAI.push_back(marker);
    }

    std::vector<Ref<Object>> inTutorialsWay;
    for (const Course::Row& row : course.obstacles) {
        const Ref<Object> group = AddRow(track, row);
        // The whole group is taken, so a row's arming gate goes away along with its balls. A row
        // at exactly 32 stays.
        if (row.at < kTutorialEnds) inTutorialsWay.push_back(group);
    }
    AddTutorial(track, inTutorialsWay);
    // A spawn point without confetti, so that there is one before the first checkpoint.
    AddGate(track, "Start", 0).Add<SpawnPointManager>();
    for (const float at : course.checkpoints) AddCheckpoint(track, at);
    AddFlag(track, winnerAt);
    return root;
}

}  // namespace zv::content
