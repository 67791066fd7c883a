/*
 * Turns a scene's plain requests into objects, timeline tracks and signals. The constructor builds
 * an inactive root with a timeline, a set, a camera and the black bars, and the other methods
 * depend on these. Figures, props and effects go under the set, while captions and buttons go on a
 * screen under the root. Methods that add an actor return its track for the caller to fill in, and
 * Shoot returns its landing time for others to build on. HandOver is meant to come last in time,
 * as it films to the end of the stage and keeps the set on a little longer.
 */
#include "content/cutscenes/staging.h"

#include "combat/looks/male_character_customization.h"
#include "content/effects/effects.h"
#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/theme/theme.h"
#include "devtools/setup/copy_character.h"
#include "engine/animation/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/sky.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/sound_components.h"
#include "foundation/screens/canvas_cameras.h"
#include "kit/common/layers.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/cutscenes/cutscene_parts.h"
#include "story/cutscenes/puppets.h"

namespace zv::content {
namespace {

using namespace VantorCutScenes;

constexpr int kCameraOrder = 10;
// In canvas units. Two bars leave 720 - 144 = 576 of the height, which makes the picture 1280 /
// 576, about 2.22 to 1.
constexpr float kBarHeight = 72;
/// Width to height of the picture between the bars on a screen of the canvas's own shape.
constexpr float kPictureAspect = 1280 / (720 - 2 * kBarHeight);
/// Films are framed for this shape; on a narrower screen they take in more above and below rather than lose the sides.
constexpr float kFramedAspect = 16.0f / 9;
constexpr float kBarSlideSeconds = 0.4f;
/// Slower than a real one, to be seen.
constexpr float kBallSpeed = 26;
/// Where the play camera starts, from the player's feet.
constexpr Vec3 kOverTheShoulder{1.02f, 2.1f, -3.6f};
constexpr float kPlayFieldOfView = 52;
/// From the camera, so that a shot into the sun still shows faces.
constexpr Color kFaceLight = Rgb(0x484440);

/// A black bar across the top or the bottom of a film, as deep as it takes to bring the picture to its shape and never
/// deeper than `kBarHeight`: a screen that is already as wide shows none.
class CinemaBar : public Behaviour<CinemaBar, ui::Widget> {
    void Measure() override {
        // Divided by the canvas scale, because the bar's size is in canvas units and not pixels. A
        // 1280 by 720 canvas gives (720 - 576) / 2 = 72, one of 1600 by 720 gives 0, and one of
        // 1280 by 960 gives 192, cut to 72.
        const Vec2 screen = Vec2(ScreenSize()) / frame().canvas()->scale();
        frame().size.y = std::clamp((screen.y - screen.x / kPictureAspect) / 2, 0.0f, kBarHeight);
    }
};

// The closure holds its own reference and value, so it can run long after the caller has returned.
Handler<> Switch(Ref<Object> object, bool on) {
    return {object, [object, on] { object->SetActive(on); }};
}

}  // namespace

void BuildDouble(CharacterName character, Ref<Object> original, Ref<Object> figure) {
    BuildCharacterModel(character, figure);
    // Without an original the figure keeps the character's own look and its dresser.
    if (!original) return;
    // Its own dresser would put its pack back on over the original's look.
    DestroyNow(figure->Get<Vantor::MaleCharacterCustomization>());
    EditorSetup::CopyCharacter look;
    look.OriginCharacter = original;
    look.targetCharacter = figure;
    look.setupCharacter();
}

Stage::Stage(std::string name, float seconds, bool timelineOnChild)
    : seconds_(seconds), root_(NewTemplate(std::move(name))) {
    // Off while it is being assembled, and left off: whoever uses the finished template has to
    // activate it.
    root_->SetActive(false);
    root_->SetTag(kCutsceneTag);
    // The timeline and its audio parts may sit on a child, but the tag and the puppet rig stay on
    // the root in either case.
    Object& director = *(timelineOnChild ? NewObject("Director", root_) : root_);
    timeline_ = director.Add<Timeline>();
    director.Add<AudioSource>();
    director.Add<TurnOfAudio>();

    set_ = NewObject("Set", root_);
    root_->Add<PlayerSetupForCustscene>()->parent = set_;
    camera_ = NewObject("Cutscene camera", set_);
    Camera& lens = *camera_->Add<Camera>();
    lens.isMain = true;
    lens.order = kCameraOrder;
    // `Scope` is already a mask, while the marker layer is an index that MaskOf has to convert
    // first.
    lens.layers &= ~(Kelvro::Layers::Scope | MaskOf(Kelvro::Layers::kMarkerLayer));
    lens.narrowestAspect = kFramedAspect;
    camera_->Add<FillLight>()->color = kFaceLight;
    timeline_->Screen(camera_);
    AddBars();
}

void Stage::AddBars() {
    using namespace theme;
    const Page page = Screen("Screen", Backdrop::None, root_);
    screen_ = page.body;
    for (const Vec2 edge : {kTop, kBottom}) {
        const Node bar = theme::Shape(page.root, ui::Sprite::Shape({{.top = kInk}}), {}).Across(edge, kBarHeight, -8);
        bar.Add<CinemaBar>();
        bar->SetSiblingIndex(0);
        // Uses the full height even where CinemaBar made the bar thinner, so it clears the edge on
        // any screen. In a 10 second film the bars rest until 9.6 and are gone at 10.
        const Vec2 away{0, edge == kTop ? kBarHeight + 2 : -kBarHeight - 2};
        timeline_->Actor("Bar", bar)
            .Drive(&ui::Frame::position, {{seconds_ - kBarSlideSeconds, Vec2(0)}, {seconds_, away, Ease::InOutSine}});
    }
}

PlayerSetupForCustscene& Stage::puppetRig() const {
    return *root_->Get<PlayerSetupForCustscene>();
}

ActorTrack& Stage::Hero(bool armed) {
    if (armed) timeline_->Show("rifle").During(0);
    // Named without an object, since the player's figure is not built here. A camera that is to
    // follow the hero therefore goes through FilmHero and not through a `lookAt` target.
    return timeline_->Actor("charPlayer");
}

ActorTrack& Stage::Cast(std::string name, Ref<Object> figure, std::optional<WEAPONMESH> gun) {
    // The figure must already have its model, because the gun is attached to the hand found inside
    // it.
    if (gun) BuildGunModel(*gun, figure->FindDescendant("RightHandHolder"));
    return timeline_->Actor(std::move(name), figure);
}

ActorTrack& Stage::Rival(std::string name, std::optional<WEAPONMESH> gun) {
    const Ref<Object> figure = NewObject(name, set_);
    BuildRivalModel(figure);
    figure->Add<CharacterCopyCustomization>();
    return Cast(std::move(name), figure, gun);
}

ActorTrack& Stage::Friend(std::string name, CharacterName character, std::optional<WEAPONMESH> gun) {
    return Double(std::move(name), character, {}, gun);
}

ActorTrack& Stage::Double(std::string name, CharacterName character, Ref<Object> original,
                          std::optional<WEAPONMESH> gun) {
    const Ref<Object> figure = NewObject(name, set_);
    BuildDouble(character, original, figure);
    return Cast(std::move(name), figure, gun);
}

ActorTrack& Stage::Prop(std::string name, Vec3 position) {
    // Only an empty object, on which the caller builds a model through `target`. Callers hold on
    // to the returned track while they add others, so the timeline must not move tracks in memory.
    return timeline_->Actor(name, NewObject(name, set_, position));
}

Ref<VirtualCamera> Stage::FilmHero(float start, float end, const ShotPlan& plan) {
    // Puts the camera on the rig's list of objects that look at the puppet, besides making the
    // shot.
    return puppetRig().lookAtObjects.emplace_back(Film(start, end, plan));
}

void Stage::Shake(Ref<VirtualCamera> shot, float time, float degrees, float seconds) {
    // Jumps to full strength in 0.03 seconds and fades by `time + seconds`, so `seconds` must be
    // greater than 0.03 to keep the keys in order.
    timeline_->Actor("Shake", shot->object())
        .Drive(&VirtualCamera::shake, {{time, 0}, {time + 0.03f, degrees}, {time + seconds, 0}});
}

void Stage::HandOver(float start, Vec3 playerPosition, float heading) {
    const Quat facing = Euler(0, heading, 0);
    // The offset turns with the heading, so the camera ends up behind the right shoulder whichever
    // way the player faces.
    const Vec3 eye = playerPosition + facing * kOverTheShoulder;
    // The blend lasts as long as the shot, so the camera is gliding the whole time and arrives
    // just as the film ends.
    Film(start, seconds_,
         {.path = {eye},
          .lookAtOffset = eye + facing * kForward * 10.0f,
          .fieldOfView = kPlayFieldOfView,
          .blend = seconds_ - start});
    ShowDuring(set_, 0, seconds_ + kHandOverSeconds);
}

void Stage::Sound(float time, const std::string& name, float volume) {
    timeline_->PlaySound(time, LoadSound(name), volume);
}

void Stage::Drone(float start, float end, const std::string& name, float volume) {
    // Lays copies of the clip end to end. A 2 second clip from 0 to 4.5 starts at 0, 2 and 4, and
    // the last one sounds until 6. The clip's length is the loop's step, so it must be above zero.
    for (float time = start; time < end; time += LoadSound(name)->seconds()) Sound(time, name, volume);
}

// Signals, because an activation track would restart an effect that has switched itself off.
Ref<Object> Stage::Effect(float time, Ref<Object> effect, Vec3 position, float until) {
    effect->SetActive(false);
    effect->SetParent(set_, Keep::LocalPose);
    effect->SetLocalPosition(position);
    timeline_->Signal(time, Switch(effect, true));
    // An infinite `until` books no switching off, which leaves the effect to end by itself.
    if (!std::isinf(until)) timeline_->Signal(until, Switch(effect, false));
    return effect;
}

float Stage::Shoot(float time, Vec3 from, Vec3 to, Color paint) {
    static const MeshPtr kBall = ToMesh(Egg({0.08f, 0.08f, 0.2f}, 8));
    // Flight time grows with distance: 5.2 units take 5.2 / 26 = 0.2 seconds, so a shot at 3 lands
    // at 3.2.
    const float landing = time + Length(to - from) / kBallSpeed;
    const Quat way = LookRotation(Normalized(to - from));
    ActorTrack& flight = Prop("Ball", from).Move(time, landing, to, Ease::Linear);
    flight.target->SetLocalRotation(way);
    AddModel(flight.target, "Paint", kBall, Glowing())->tint = paint;
    ShowDuring(flight.target, time, landing);

    Effect(time, BuildMuzzlePuff(), from)->SetLocalRotation(way);
    Effect(landing, BuildPaintHit(), to);
    Effect(landing, BuildPaintSplash(paint, 0.7f), to)->SetLocalRotation(way);
    Sound(time, "rifleShot");
    Sound(landing, "splat1");
    return landing;
}

void Stage::ShowDuring(Ref<Object> object, float start, float end) {
    // Sets the state that holds before the timeline first runs, so something due later does not
    // flash up at the start.
    object->SetActive(start <= 0);
    timeline_->Show("Shown", object).During(start, end);
}

void Stage::Caption(float start, float end, std::string text) {
    using namespace theme;
    ShowDuring(Label(screen_, std::move(text), 32).At(kBottom, {0, 16}).Enters(Enter::Fade), start, end);
}

void Stage::Headline(float start, float end, std::string text) {
    using namespace theme;
    // Hangs 96 below the top edge, clear of a bar that is at most 72 deep.
    ShowDuring(Title(screen_, std::move(text), 76).At(kTop, {0, -96}).Turned(3).Enters(Enter::Stamp), start, end);
}

void Stage::IsIntro() {
    camera_->Add<VantorUI::UICameraEnabler>();
}

void Stage::SkipButton(Handler<> onSkip) {
    using namespace theme;
    // Not tied to the timeline, so it can be pressed from the first second to the last.
    Button(screen_, Symbol::Skip, "SKIP", Tone::Slate, std::move(onSkip))
        .Sized(190, 68)
        .At(kBottomRight, {-24, 20})
        .Enters(Enter::FromRight, 0.8f);
}

}  // namespace zv::content
