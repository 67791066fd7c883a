// The scenes of the flag-capture run, with its HUD, cameras and endings.
#include "combat/hud/hud_manager.h"
#include "combat/player/weapon_changer.h"
#include "content/clips/dances.h"
#include "content/cutscenes/celebration_props.h"
#include "content/effects/effects.h"
#include "content/effects/skies.h"
#include "content/effects/waiting_effect.h"
#include "content/fighters/fighter_models.h"
#include "content/flag/flag_scenes.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/places/running_track.h"
#include "content/scenes/level_scene.h"
#include "content/templates/combatants.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "foundation/effects/fades.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/parts/ai_sight.h"
#include "modes/flag_capture/flag_capture_manager.h"
#include "modes/flag_capture/flag_capture_views.h"
#include "modes/flag_capture/npc_manager_flag_capture.h"
#include "modes/flag_capture/player_movement.h"
#include "story/cutscenes/celebrations.h"

namespace zv::content {
namespace {

using namespace Activity::FlagCapture;
using namespace theme;
using LevelSystem::NPCWeaponType;

/// The haze hides all beyond this, which keeps most of the rivals and islands from being drawn.
constexpr float kViewDistance = 105;
/// Every hit takes the same share of the runner's health, so a rival's danger is in how soon and how often it fires.
constexpr float kRivalSight = 22;
// A cycle of 1.2 seconds, of which a rival fires for a quarter.
constexpr Kelvro::Bursts kRivalBursts{.Wait = 0.9f, .Duration = 0.3f};

constexpr float kLaneButtonSize = 168;
constexpr Vec2 kLaneButtonInset{56, 64};

Ref<Object> BuildTrackRival(WEAPONMESH gun) {
    const Ref<Object> rival = BuildEnemy({gun});
    rival->Get<Vantor::WeaponChangerForNpc>()->targetWeapon = gun;
    // A rival on the track holds its marker's place, so the movement that comes with an ordinary
    // enemy is taken out before it can run.
    DestroyNow(rival->Get<Kelvro::AIMovement>());
    rival->Get<Kelvro::AISight>()->Distance = kRivalSight;
    rival->Get<Kelvro::AIFire>()->Bursts = kRivalBursts;
    return rival;
}

Ref<NPCManagerFlagCapture> AddRivalSpawner(Object& host) {
    constexpr std::pair<NPCWeaponType, WEAPONMESH> kGuns[] = {{NPCWeaponType::PISTOL, WEAPONMESH::PISTOL},
                                                              {NPCWeaponType::RIFLE, WEAPONMESH::RIFLE},
                                                              {NPCWeaponType::SHOTGUN, WEAPONMESH::SHOTGUN},
                                                              {NPCWeaponType::SNIPER, WEAPONMESH::SNIPER}};
    const Ref<NPCManagerFlagCapture> spawner = host.Add<NPCManagerFlagCapture>();
    // Stores a way to build a rival, not a rival, so none exists until a template is called. The
    // gun is captured by value because the function outlives the loop.
    for (const auto& [type, gun] : kGuns)
        spawner->npcTemplates.push_back({type, [gun = gun] { return BuildTrackRival(gun); }});
    return spawner;
}

/// A bar from the start to the flag, with the runner on it.
class RunProgress : public Behaviour<RunProgress> {
public:
    Ref<ui::Image> fill;
    Ref<ui::Frame> runnerMark;
    // How far the mark travels from one end to the other, in the HUD's units.
    float width = 0;

private:
    void OnUpdate() override {
        const Ref<PlayerMovement> runner = PlayerMovement::OfPlayer();
        // Bar and mark stay as they are while there is no runner.
        if (!runner) return;
        // The middle lane stands for all three, since they start and end at the same distances.
        const LaneRunner::Track& lane = runner->middleTrack;
        // Measured along the world's x, though the track is laid out along its own z. This relies
        // on the track's space being turned that way: with both ends at the same x there would be
        // no length to divide by.
        const float done =
            InverseLerp(lane.front()->position().x, lane.back()->position().x, runner->object().position().x);
        fill->SetFill(done);
        // The mark is placed from the bar's centre: with a width of 380 it goes from -190 at the
        // start through 0 halfway to 190 at the flag.
        runnerMark->position.x = (done - 0.5f) * width;
    }
};

void AddProgress(Node panel) {
    constexpr float kWidth = 400;
    const BarParts bar = Bar(panel, {kWidth, 26}, Tone::Gold, 0);
    bar.root.At(kTop, {0, -34});
    Picture(bar.root, Symbol::Flag, 50).Over(kMiddleRight, {14, 6}).Tinted(kMagenta);
    RunProgress& progress = *bar.root.Add<RunProgress>();
    progress.fill = bar.fill;
    progress.runnerMark = Picture(bar.root, Symbol::Run, 44).Over(kCentre);
    // The bar is 400 wide, and the mark keeps 10 clear of both ends.
    progress.width = kWidth - 20;
}

struct LaneButton {
    Node button;
    // The whole hint, with the words for touch screen and desk as well as the finger.
    Node finger;
};

// `side` is -1 for left and 1 for right. It picks the corner, symbol, keys and words, and is
// passed on as the lane change.
LaneButton AddLaneButton(Node parent, Ref<FlagCaptureHudController> controller, int side) {
    const bool isLeft = side < 0;
    const Vec2 corner = isLeft ? kBottomLeft : kBottomRight;
    // The sign flips so that the inset leads inwards from either corner: 56 for the left button
    // and -56 for the right.
    const Vec2 inset{kLaneButtonInset.x * static_cast<float>(-side), kLaneButtonInset.y};
    const Node button = HudButton(parent, isLeft ? Symbol::Left : Symbol::Right,
                                  HANDLER(controller, OnChangeTrack, side), kLaneButtonSize)
                            .Named(isLeft ? "LaneLeft" : "LaneRight")
                            .At(corner, inset)
                            .Key(isLeft ? "Left" : "Right")
                            .Key(isLeft ? "A" : "D")
                            .Enters(Enter::Pop);
    const Node hint = Group(parent, "Finger");
    // At a desk the lane keys do it, and a finger on the button would point at what the player does not use.
    ui::ByDevice& byDevice = *hint.Add<ui::ByDevice>();
    // The finger and its line share one group, so that they come and go together on a touch
    // screen; the desk has its own line instead.
    const Node touch = byDevice.onTouchScreen = Group(hint, "Touch");
    Picture(touch, Art::Finger, 130).At(corner, inset + Vec2(isLeft ? 70 : 40, -60)).Bob({-10, 14}, 0.7f);
    const auto line = [](Node parent, std::string text) {
        return Title(parent, std::move(text), 60).At(kTop, {0, -130}).Enters(Enter::Stamp);
    };
    line(touch, isLeft ? "TAP LEFT TO DODGE!" : "NOW TAP RIGHT!");
    byDevice.atDesk = line(hint, isLeft ? "PRESS A TO DODGE!" : "NOW PRESS D!");
    return {button, hint};
}

Ref<FlagCaptureHudController> AddRunHud(const HudParts& hud) {
    // Parts of the common level HUD that the run does without; the countdown is replaced by a
    // larger one below.
    for (const Node& unused : {hud.controls, hud.map, hud.pallets, hud.countdown}) unused.Hidden();
    hud.healthBar.At(kTopLeft, {20, -22});
    hud.scoreboard.At(kTopRight, {-104, -22});
    AddProgress(hud.runnerControls);
    hud.runnerControls.Add<SwipeManager>();

    const Ref<FlagCaptureHudController> controller = hud.root.Add<FlagCaptureHudController>();
    const LaneButton left = AddLaneButton(hud.runnerControls, controller, -1);
    const LaneButton right = AddLaneButton(hud.runnerControls, controller, 1);
    // The tutorial's coach finds this controller and hooks on to the same two buttons, so both
    // must be set before the coach is enabled.
    controller->btnLeft = left.button;
    controller->btnRight = right.button;
    controller->tutorialLeftFinger = left.finger;
    controller->tutorialRightFinger = right.finger;
    controller->tutorialDone = Ribbon(hud.overlay, "WELL DONE!", Tone::Lime).At(kCentre, {0, 120}).Enters(Enter::Stamp);
    controller->lblCountDown = Title(hud.overlay, "3", 200).At(kCentre, {0, 80}).Enters(Enter::Stamp);
    controller->fader = BuildRunFader();
    return controller;
}

Ref<Object> AddActor(Ref<Object> set, CharacterName character, Vec3 position, float heading, ClipPtr clip) {
    const Ref<Object> actor = NewObject(std::string(ToText(character)), set, position);
    actor->SetLocalRotation(Euler(0, heading, 0));
    BuildCharacterModel(character, actor);
    actor->Add<Animator>(AnimatorController::Playing(std::move(clip)));
    return actor;
}

/// A bird cage whose front has burst open.
content::Shape OpenCage() {
    // One bar, rising straight to 1.9 at a distance of 1 from the middle and then bending in to
    // the top, so that turned copies meet there.
    const content::Shape bar =
        Tube({{{0, 0, 1}, 0.04f}, {{0, 1.9f, 1}, 0.04f}, {{0, 2.5f, 0.6f}, 0.04f}, {{0, 2.7f, 0}, 0.04f}}, 4, 2);
    content::Shape cage = Torus(1, 0.06f, 16, 4).At({0, 1.9f, 0}) + Ball(0.16f, 8).At({0, 2.78f, 0});
    // Eleven bars over 250 degrees. The 110 degrees left open are centred on the side away from
    // the first bar, which is the side the rescue camera looks from.
    for (float yaw = -125; yaw <= 125; yaw += 25) cage += bar.Turned({0, yaw, 0});
    // The base is joined on after the bars are painted, so that it keeps its own colour.
    return cage.Painted(0xf5c542) + Cylinder(1.12f, 0.2f, 16, 0.05f).Painted(0x2c3560);
}

Ref<Object> AddRescue(Ref<Object> rig) {
    const Ref<Object> set = NewObject("Rescue", rig);
    // Stays off until the rescue is shown, and as camera and caption are inside the set, they
    // appear along with it.
    set->SetActive(false);
    auto& rescue = *set->Add<Celebration_NS::KidnappedRetrievedCelebration>();
    rescue.kidnappedState = CharacterPrefName::CHARACTER_MIA;
    rescue.kidnappedReplacementState = CharacterPrefName::CHARACTER_LISA;
    rescue.playerState = CharacterPrefName::CHARACTER_CAPTAIN;
    // The headings are 15 degrees either side of straight towards the camera, which turns the two
    // dancers slightly to each other.
    rescue.kidnapped = AddActor(set, CharacterName::MIA, {1.1f, 0, -0.3f}, 195, DanceClips().front());
    rescue.player = AddActor(set, CharacterName::CAPTION, {-0.6f, 0, -0.3f}, 165, DanceClips().back());
    rescue.audio = LoadSound("celebration");
    // Beside the girl, not behind her: from the camera its bars would cross her.
    AddShape(set, "Cage", OpenCage(), {}, {3.5f, 0, 2.6f});
    // Only the two of them: a rival anywhere in the picture would seem to join the dance.

    rescue.effects = {AddEffect(set, BuildConfettiRain(), {0, 4, 0}),
                      AddEffect(set, BuildConfettiBurst(), {1.5f, 1, 0.6f}),
                      AddEffect(set, BuildConfettiBurst(), {-1.5f, 1, 0.6f})};
    VirtualCamera& camera = *NewObject("Camera", set, {0.2f, 1.7f, -5.6f})->Add<VirtualCamera>();
    camera.lookAt = set;
    // Aims at chest height in the middle of the set, as the set's own origin is on the ground.
    camera.lookAtOffset = {0, 1.55f, 0};
    Ribbon(Hud("Caption", set).body, "RESCUED!", Tone::Magenta).At(kTop, {0, -20}).Flashes(Enter::Stamp, 4.2f);
    return set;
}

}  // namespace

// Built anew for each caller, so the HUD and the cameras have separate faders.
Ref<Object> BuildRunFader() {
    const Ref<Object> root = Screen("Fader", Backdrop::None).root;
    root->SetActive(false);
    // Removes what the screen came with, to leave the sheet below as its content.
    DestroyNow(root->child(0));
    // A white sheet over the whole screen that starts out clear, so it hides nothing before the
    // fade gives it a colour.
    theme::Shape(root, ui::Sprite::Shape({{.top = kWhite}}), {}).Fill().Tinted(kClear);
    root->Add<Fader>()->fadeOutDuration = 0.3f;
    return root;
}

Ref<Object> AddRunCameras(Ref<Object> trackSpace, float winnerAt) {
    // The rig stands where the lanes end, so the rescue, which is its child, is played at the
    // finish.
    const Ref<Object> rig = NewObject("VCams", trackSpace, OnLane(0, winnerAt));
    FlagCaptureVCamsController& cameras = *rig->Add<FlagCaptureVCamsController>();
    cameras.fader = BuildRunFader();
    cameras.kidnappedCelebrationObj = AddRescue(rig);

    VirtualCamera& follower = *(cameras.playerFollowerVCam = NewObject("Follower", rig)->Add<VirtualCamera>());
    // Four metres up and five behind, looking five metres ahead of the runner, which leaves most
    // of the picture to what is coming.
    follower.followOffset = {0, 4, -5};
    follower.lookAtOffset = {0, 0.7f, 5};
    follower.fieldOfView = 54;

    VirtualCamera& dance = *(cameras.celebrationCam = NewObject("Celebration", rig)->Add<VirtualCamera>());
    dance.offsetInWorld = true;
    // The offset is in world axes, so that a turning dancer does not swing the camera round. It
    // therefore has to be turned with the track by hand here.
    dance.followOffset = trackSpace->rotation() * Vec3(0, 1.6f, -4.8f);
    dance.lookAtOffset = {0, 1.5f, 0};
    dance.object().SetActive(false);
    const auto celebration = AddCelebrationSetup(dance.object());
    // The runner is looked up when the pose is taken and not now. There must be one by then, as
    // the result is used without a check.
    celebration->takePose.Wire(Handler<>(celebration, [] { PlayerMovement::OfPlayer()->SetCelebrationLookAt(); }));
    celebration->object().SetActive(true);
    return rig;
}

void BuildFlagCaptureScene() {
    const Ref<FlagCaptureManager> manager = NewObject("FlagCaptureManager")->Add<FlagCaptureManager>();
    manager->flagCaptureHud = AddRunHud(BuildLevelScene(*manager, {.waves = false, .helpers = false}));
    manager->npcManager = AddRivalSpawner(manager->object());
    manager->footStepSound = LoadSound("footstep2");
    // No blending, so a change of camera is a cut.
    manager->gameplayCamera->GetOrAdd<CameraBrain>()->blendSeconds = 0;
    // The same distance at which the haze is complete, so what the camera cuts off has already
    // faded out. Change both through the constant.
    manager->gameplayCamera->Get<Camera>()->farPlane = kViewDistance;
}

void BuildRunnerScene() {
    const SkyPtr sky = DaySky();
    sky->toSun = Normalized(Vec3(-0.45f, 0.75f, 0.4f));
    // Haze begins well beyond the 22 metres at which rivals see, so one that opens fire is in
    // clear view.
    sky->hazeStart = 40;
    sky->hazeEnd = kViewDistance;
    sky->hazeAmount = 1;
    const Ref<Object> lagoon = NewObject("Lagoon");
    lagoon->Add<SceneSky>(sky);
    // The scenery comes from the same course and the same kind of track space as the level's
    // hazards and triggers, which is what makes the two line up.
    AddRunningTrack(AddTrackSpace(lagoon, "Track"), FlagRunCourse());
}

}  // namespace zv::content
