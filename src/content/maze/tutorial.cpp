#include "content/maze/tutorial.h"
#include "content/cutscenes/celebration_props.h"

#include "combat/hud/hud_manager.h"
#include "combat/hud/map.h"
#include "content/effects/effects.h"
#include "content/effects/waiting_effect.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/props/props.h"
#include "content/theme/theme.h"
#include "engine/animation/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/sky.h"
#include "foundation/audio/sound_components.h"
#include "foundation/effects/fades.h"
#include "kit/common/layers.h"
#include "story/cutscenes/cutscene_parts.h"
#include "story/level/level_mode.h"
#include "story/tutorial/tutorial_manager.h"

namespace zv::content {
namespace {

using namespace StoryTutorial;
using theme::Node;
using VantorCutScenes::DollyTrackCameraManager;

/// Over the HUD and under the popups.
constexpr int kFaderOrder = 5;
constexpr int kInstructionOrder = 6;
/// Just room for a fighter, so that each lesson starts where it was staged.
constexpr float kLaneHalfWidth = 0.5f;
constexpr float kGoalRadius = 1.3f;

/// Keeps its object bouncing and turning.
class Beckoning : public Behaviour<Beckoning> {
    void OnUpdate() override {
        constexpr float kHeight = 2.5f;
        const float time = Time::now();
        object().SetLocalPose(kUp * (kHeight + 0.45f * std::abs(std::sin(time * 3))), AngleAxis(time * 90, kUp));
    }
};

Ref<Object> AddPoint(Ref<Object> parent, std::string name, Vec3 position, float heading) {
    const Ref<Object> point = NewObject(std::move(name), parent, position);
    point->SetLocalRotation(AngleAxis(heading, kUp));
    return point;
}

Ref<Object> AddTrigger(Ref<Object> parent, std::string name, Vec3 size) {
    const Ref<Object> volume = NewObject(std::move(name), parent, kUp * size.y / 2.0f);
    volume->SetLayer(Kelvro::Layers::kZonesLayer);
    volume->Add<BoxCollider>(size)->SetTrigger(true);
    return volume;
}

/// A ring on the ground under a bouncing arrow.
Ref<Object> AddDestination(Ref<Object> parent, std::string name, Vec3 position, Color color, TutorialStates next) {
    const Ref<Object> destination = NewObject(std::move(name), parent, position);
    const Ref<Object> arrow = NewObject("Arrow", destination);
    arrow->Add<Beckoning>();
    const Shape point = Cone(0.6f, 0.8f, 4).Turned({180, 0, 0}).At({0, 0.8f, 0}).Smoothed(20);
    const Shape stem = Box({0.36f, 0.7f, 0.36f}).Turned({0, 45, 0}).At({0, 1.15f, 0});
    AddShape(arrow, "Model", (point + stem).Painted(color), NewMaterial({.shading = Shading::SelfLit}))
        ->Add<Vantor::MapMarker>()
        ->color = color;
    BuildPickupRingModel(destination, color)->SetLocalScale(Vec3(kGoalRadius / 0.6f));
    const Ref<Object> sparkles = BuildSparkles(kGoalRadius);
    sparkles->SetParent(destination, Keep::LocalPose);
    sparkles->SetLocalPosition(kUp * 0.6f);
    // Wider than the lane, and entered about where the ring is.
    const Vec3 size = position.x > 0 ? Vec3(1.2f, 3, 4) : Vec3(4, 3, 1.2f);
    AddTrigger(destination, "Trigger", size)->Add<TutorialTriggers>()->switchState = next;
    return destination;
}

/// Chevrons on the ground, from the start of a lane to its ring.
Ref<Object> AddSteps(const Ref<Object>& start, float length, Color color) {
    constexpr float kSpacing = 1.3f;
    const std::vector<Vec2> chevron = {{-0.6f, -0.35f}, {0, 0.1f}, {0.6f, -0.35f}, {0.6f, 0}, {0, 0.45f}, {-0.6f, 0}};
    const Shape one = Extrude(chevron, 0.04f).Turned({90, 0, 0}).At({0, 0.02f, kSpacing}).Painted(color);
    const Shape all = one.Repeated(static_cast<int>((length - kGoalRadius) / kSpacing), kForward * kSpacing);
    const Ref<Object> steps = AddShape(start, "Steps", all, Glowing());
    steps->Get<Model>()->castsShadow = false;
    return steps;
}

/// Unseen rails on both sides of a lane, and across its start. Being no scenery, they do not push the camera.
Ref<Object> AddRails(const Ref<Object>& start, float length) {
    const Ref<Object> rails = NewObject("Rails", start);
    rails->SetLayer(Kelvro::Layers::kCharacterLayer);
    for (const float side : {-1.0f, 1.0f}) {
        rails->Add<BoxCollider>(Vec3(0.2f, 1, length + 2), Vec3(side * kLaneHalfWidth, 0.5f, length / 2));
    }
    rails->Add<BoxCollider>(Vec3(2 * kLaneHalfWidth, 1, 0.2f), Vec3(0, 0.5f, -1));
    return rails;
}

void AddCourse(TutorialManager& tutorial) {
    const Ref<Object> root = tutorial.object();
    const float first = Length(kTutorialCorner);
    tutorial.PlayerSpwanPoint = AddPoint(root, "Start", {}, 0);
    tutorial.vertical = tutorial.vertical2ndPoint = 4;
    tutorial.Walls = AddRails(tutorial.PlayerSpwanPoint, first);
    tutorial.MoveSteps = AddSteps(tutorial.PlayerSpwanPoint, first, kPaintCyan);
    tutorial.MoveDestination =
        AddDestination(root, "MoveDestination", kTutorialCorner, kPaintCyan, TutorialStates::SwipeTutorial);

    const float second = Distance(kTutorialCorner, kTutorialFiringLine);
    tutorial.horizontal2ndPoint = 90;
    tutorial.PlayerReSpwanPoint = AddPoint(root, "Corner", kTutorialCorner, tutorial.horizontal2ndPoint);
    tutorial.Walls2ndPoint = AddRails(tutorial.PlayerReSpwanPoint, second);
    tutorial.EndSteps = AddSteps(tutorial.PlayerReSpwanPoint, second, kPaintMagenta);
    tutorial.EndDestination =
        AddDestination(root, "EndDestination", kTutorialFiringLine, kPaintMagenta, TutorialStates::Shoot);
    AddTrigger(tutorial.EndDestination, "ViewDestination", {2, 5, 3})->SetTag("ViewDestination");
}

/// A thin, tall fan: only the heading has to be right.
Ref<Object> AddViewCone(Ref<Object> parent) {
    const Ref<Object> cone = NewObject("ViewRange", parent);
    cone->SetActive(false);
    cone->SetLayer(Kelvro::Layers::kZonesLayer);
    const Vec3 corners[] = {{0, 0, 2}, {-2, 24, -16}, {2, 24, -16}, {-2, 24, 20}, {2, 24, 20}};
    cone->Add<ConvexCollider>(corners)->SetTrigger(true);
    cone->Add<VisionDetection>();
    return cone;
}

/// The celebration's camera glides in on the player in real time, like the confetti bursts.
void AddCelebrationDolly(Ref<Object> stage, Ref<Object> eye) {
    constexpr float kGlideSeconds = 6.5f;
    VirtualCamera& dolly = *eye->Add<VirtualCamera>();
    dolly.dollyPath = {{6.2f, 1, -0.9f}, {3.8f, 1.35f, -1.5f}};
    dolly.lookAt = NewObject("Focus", stage, kUp * 1.3f);
    // It moves this camera alone; a cutscene's brain is never to cut to it.
    dolly.takesOver = false;
    // On a child, which removes itself at the end of the glide rather than run it again from the start.
    DollyTrackCameraManager& glide = *NewObject("Glide", eye)->Add<DollyTrackCameraManager>();
    glide.dollyTrackCamera = eye;
    glide.speed = dolly.dollyLength() / kGlideSeconds;
    glide.destroySelfAfterTime = kGlideSeconds;
}

void AddCelebration(TutorialManager& tutorial) {
    const Ref<Object> stage = NewObject("Celebration", tutorial.object(), kTutorialFiringLine - kRight * 0.6f);
    const Ref<Object> eye = tutorial.celebrationCam = NewObject("CelebrationCam", stage, {3.9f, 1.3f, -1.6f});
    eye->LookAt(stage->position() + kUp * 1.35f);
    eye->SetActive(false);
    AddCelebrationDolly(stage, eye);
    Camera& camera = *eye->Add<Camera>();
    camera.isMain = true;
    camera.order = 1;
    camera.fieldOfView = 48;
    // The sun is behind the player.
    eye->Add<FillLight>()->color = Rgb(0x707070);

    tutorial.confettiFountain = AddEffect(stage, BuildConfettiRain(), {0.5f, 4.5f, 0}, "cheer");
    for (const Vec3 place : {Vec3(-0.5f, 0.3f, -1.7f), Vec3(0.3f, 0.3f, 1.7f), Vec3(-1.5f, 0.3f, 0.4f)}) {
        tutorial.confettiExplosion.push_back(AddEffect(stage, BuildPartyPopper(), place, "pop"));
    }
}

void AddInstructions(TutorialManager& tutorial) {
    using namespace theme;
    tutorial.Steps = {"PUSH THE STICK UP\nTO WALK TO THE RING", "SWIPE RIGHT\nTO FIND THE PINK RING",
                      "NOW WALK TO THE PINK RING", "HOLD THE FIRE BUTTON\nTO SPLAT THE TARGET",
                      "GREAT! NOW HUNT DOWN\nYOUR RIVALS IN THE MAZE"};
    // Each names what the lesson's control answers to at a desk: W walks the stick, the mouse turns the view and its
    // left button fires, both once mouse look is on. A click on the view turns it on and Tab turns it back on where
    // the view itself takes no clicks.
    tutorial.DeskSteps = {"HOLD W\nTO WALK TO THE RING", "MOVE THE MOUSE RIGHT\nTO FIND THE PINK RING",
                          "NOW HOLD W TO WALK\nTO THE PINK RING", "HOLD THE LEFT MOUSE BUTTON\nTO SPLAT THE TARGET",
                          tutorial.Steps[4]};
    tutorial.DeskStepsBeforeMouseLook[1] = "CLICK, THEN MOVE THE MOUSE\nRIGHT TO FIND THE PINK RING";
    tutorial.DeskStepsBeforeMouseLook[3] = "PRESS TAB, THEN HOLD THE LEFT\nMOUSE BUTTON TO SPLAT THE TARGET";
    const Page page = Hud("Instructions", tutorial.object());
    page.root.Get<ui::Canvas>()->order = kInstructionOrder;
    const Node panel = Panel(page.body, {600, 84}).At(kTop, {150, -8}).Enters(Enter::FromTop, 0.6f);
    const Node badge = Splat(panel, kMagenta, 116).Over(kMiddleLeft, {30, 0});
    Picture(badge, Symbol::Mask, 54);
    tutorial.StepsImage = badge;
    tutorial.StepsText = Label(panel, tutorial.Steps[0], 28).Fill({96, 8, 24, 12});

    const Node fader = NewTemplate("Fader");
    fader.Hidden().Add<ui::Frame>();
    fader.Add<ui::Canvas>()->order = kFaderOrder;
    fader.Add<Fader>();
    Group(fader, "Black").Add<ui::Image>()->color = kClear;
    tutorial.fader = fader;
}

void AddFingers(const HudParts& hud) {
    using namespace theme;
    const Node panel = hud.manager->hudPanel;
    const auto finger = [&](Vec2 corner, Vec2 offset, Vec2 stroke, float period) {
        return Picture(panel, Art::Finger, 120).Named("Finger").Over(corner, offset).Bob(stroke, period).Hidden();
    };
    const auto fingers = hud.root.Add<Vantor::TutorialPanelController>();
    fingers->joystickFinger = finger(kBottomLeft, {222, 128}, {0, 76}, 1.2f);
    fingers->swipeFinger = finger(kCentre, {170, -80}, {260, 0}, 1.6f);
    fingers->fireFinger = finger(kBottomRight, {-160, 112}, {-8, 16}, 0.6f);
}

}  // namespace

void AddTutorial(Vantor::LevelMode& mode, const HudParts& hud) {
    const Ref<Object> root = NewObject("Tutorial");
    root->SetActive(false);
    TutorialManager& tutorial = *(mode.tutorialManager = root->Add<TutorialManager>());
    AddCourse(tutorial);
    tutorial.ViewRange = AddViewCone(root);
    AddCelebration(tutorial);
    AddInstructions(tutorial);
    tutorial.PointerHint = hud.pointerHint;
    AddFingers(hud);
    // The scoreboard stands where a team match has its footer, which the tutorial hides.
    hud.manager->footer = hud.scoreboard;
}

}  // namespace zv::content
