/*
 * Builds the helicopter with its slung basket and the two roof-top intros that show it arriving.
 * GunshipStage holds what the intros share: the seat that carries gunship and gunner together, the
 * rivals who flee, and the last camera move, which hands over to the real gunner. An intro sets
 * the flight path, the gunner's acts and its shots, then ends with JoinGunner, which picks up
 * where the last shot stops. The hand-over depends on the cast vanishing and the camera cutting at
 * the same moment, kTakeOver.
 */
#include "content/cutscenes/roof_top_intros.h"

#include "content/clips/dances.h"
#include "content/clips/gaits.h"
#include "content/cutscenes/acting.h"
#include "content/cutscenes/staging.h"
#include "content/effects/effects.h"
#include "content/modelling/meshing.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "content/places/roof_tops.h"
#include "content/props/aircraft.h"
#include "engine/animation/virtual_camera.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "story/cutscenes/puppets.h"
#include "story/modes/helicopter.h"

namespace zv::content {
namespace {

constexpr float kHookHeight = 3.6f;
constexpr float kRopeLength = 4;
/// The real helicopter and gunner are there this long after the hold time.
constexpr float kTakeOver = kRoofTopIntroSeconds + 0.1f;
// The swing runs from 6.1 s to 7.8 s, past the nominal six seconds of the intro.
constexpr float kSwingSeconds = 1.7f;
constexpr float kRivalScale = 1.5f;

Shape Basket() {
    // The slab is 0.24 thick and centred at -0.12, so its top is at y = 0, where the gunner
    // stands.
    const Shape basket = Cylinder(0.95f, 0.24f, 20, 0.08f).At({0, -0.12f, 0}).Painted(0x596089);
    return (basket + Torus(0.98f, 0.17f, 20, 8)
                         .Painted(0xff8a1e)
                         .Banded(kRight, -0.2f, 0.2f, kWhite)
                         .Banded(kForward, -0.2f, 0.2f, kWhite))
        .Shaded(0.2f);
}

/// From the basket's rim on the gunner's left up to the hook over the gunner's head.
Shape Hanger() {
    // The tube bows outwards to z = -1.1 at a height of 1.8 before it curves in to the hook, which
    // keeps it clear of the gunner's body. Its last point and the ball share kHookHeight with the
    // rope in AddGunship.
    const Shape hanger = Tube(
        {{{0, 0, -0.95f}, 0.04f}, {{0, 1.8f, -1.1f}, 0.04f}, {{0, 3.1f, -0.7f}, 0.04f}, {{0, kHookHeight, 0}, 0.04f}},
        6, 3);
    return (hanger.Painted(0xaab6d0) + Ball(0.09f, 8).At({0, kHookHeight, 0}).Painted(0xffd93d)).Shaded(0.2f);
}

std::vector<TexturePtr> Washes(std::initializer_list<unsigned> colours) {
    std::vector<TexturePtr> washes;
    for (const unsigned colour : colours) washes.push_back(PaintTexture({2, 2}, Rgb(colour), [](Painter&) {}));
    return washes;
}

/// The roof-top manager wants the timeline on child 0 and the puppet's seat on child 4.
class GunshipStage : public Stage {
public:
    explicit GunshipStage(std::string name) : Stage(std::move(name), kRoofTopIntroSeconds, true) {
        // The order of these two lines matters: each adds a child to the root, and the seat has to
        // come out as child 4.
        rivals_ = NewObject("Rivals", root());
        seat_ = NewObject("Seat", root());
        AddGunship(seat_);
        // With the seat as the puppet's parent, the gunner is carried by whatever moves the
        // gunship and needs no path of his own.
        puppetRig().parent = seat_;
        // Puppets and gunship disappear together at 6.1 s, so they never stand beside the real
        // ones during the swing.
        for (const Ref<Object>& cast : {rivals_, seat_}) timeline().Show("Cast", cast).During(0, kTakeOver);
        Drone(0, kRoofTopIntroSeconds, "helicopter", 0.8f);
        IsIntro();
    }

    Ref<Object> seat() const { return seat_; }
    ActorTrack& Gunship(Vec3 start) { return timeline().Actor("Gunship", seat_).Place(0, start); }
    // The empty position is measured from the seat, so it means the middle of the basket floor.
    ActorTrack& Gunner() { return Hero().Place(0, {}, kGunnerHeading); }

    /// Three rivals dance on the landing mark, see the gunship and bolt for the stairs.
    void Party(float alarm) {
        constexpr std::pair<Vec3, Vec3> kRuns[] = {
            {{0.6f, 0, 0.5f}, {-9.6f, 0, 1}}, {{-1.2f, 0, -2}, {-9.6f, 0, -7}}, {{-1.2f, 0, 3}, {-9.6f, 0, 8}}};
        int dance = 2;
        for (const auto& [spot, stairs] : kRuns) {
            ActorTrack& rival =
                Rival("Reveller").Scale(0, 0, Vec3(kRivalScale)).Place(0, spot, 235.0f + 20 * (dance - 2));
            rival.target->SetParent(rivals_);
            rival.Play(0, DanceClips()[dance++]).Face(alarm - 0.25f, alarm, 90).Play(alarm, StartleClip());
            // They freeze for 0.9 s, then run for 1.5 s and shrink away as they reach the stairs.
            // The last is gone 2.45 s after the alarm; with an alarm at 3.1 s that is 5.55 s,
            // which leaves room before the cast is switched off at 6.1 s.
            rival.Travel(alarm + 0.9f, alarm + 2.4f, stairs, GaitClip(kSprint, Hold::Empty))
                .Scale(alarm + 2.3f, alarm + 2.45f, Vec3(0.001f));
        }
        Sound(alarm, "ohNoMale");
    }

    /// Swings from in front of the real gunner to behind, where the play camera is.
    void JoinGunner() {
        const Ref<Object> body = NewObject("Gunner's shot", set());
        const Ref<VirtualCamera> shot = body->Add<VirtualCamera>();
        shot->offsetInWorld = true;
        shot->fieldOfView = 52;
        body->Add<Vantor::BOSSCutSceneConnector>();
        const Quat facing = Euler(0, kGunnerHeading, 0);
        const float end = kTakeOver + kSwingSeconds;
        timeline()
            .Actor("Gunner's shot", body)
            .Drive(&VirtualCamera::followOffset, {{kTakeOver, facing * Vec3(3.4f, 1.6f, 0.4f)},
                                                  {end, facing * Vec3(0.88f, 2.9f, -3.1f), Ease::InOutSine}})
            .Drive(&VirtualCamera::lookAtOffset,
                   {{kTakeOver, Vec3(0, 1, 0)}, {end, Vec3(0.88f, 1.9f, 0), Ease::InOutSine}});
        timeline().Cut(kTakeOver, shot);
        // The set outlives the cast because this shot's object is a child of it; hidden at 6.1 s,
        // the set would take the camera with it in the middle of the swing.
        timeline().Show("Set", set()).During(0, end);
        Headline(4.3f, kRoofTopIntroSeconds - 0.2f, "CLEAR THE ROOF!");
    }

private:
    Ref<Object> rivals_;
    Ref<Object> seat_;
};

}  // namespace

GunshipSling AddGunship(Ref<Object> parent) {
    // The meshes are made on the first call and shared by later gunships.
    static const MeshPtr kBasket = ToMesh(Basket());
    static const MeshPtr kHanger = ToMesh(Hanger());
    AddModel(parent, "Basket", kBasket, Vinyl());
    const Ref<Object> hanger = AddModel(parent, "Hanger", kHanger, Vinyl())->object();
    const HelicopterModel model = BuildHelicopterModel(parent);
    model.rope->SetLocalScale({1.6f, kRopeLength, 1.6f});
    // Cancels the rope's offset within the helicopter, so that the rope's own origin ends up at
    // 3.6 + 4 = 7.6 above the floor and its length of 4 reaches down to the hook. A rope fixed at
    // y = -1 in the model would put the helicopter's root at 8.6.
    model.root->SetLocalPosition(kUp * (kHookHeight + kRopeLength) - model.rope->localPosition());
    model.rotor->Add<Vantor::HelicopterSpin>();

    auto& livery = *model.root->Add<Vantor::HelicopterRandomTexture>();
    // A fresh material goes to both the model and the livery, so a change of texture shows on this
    // helicopter and leaves the shared vinyl alone. The rope gets the same treatment.
    livery.heliMat = model.root->Get<Model>()->material = NewMaterial(*Vinyl());
    livery.heliTexture = Washes({0xffffff, 0xffd0e8, 0xe0ffd8});
    livery.ropeMat = model.rope->Get<Model>()->material = NewMaterial(*Matte());
    livery.ropeTexture = Washes({0xffffff, 0xff9080, 0x90b0ff});
    return {hanger, model.rope};
}

Ref<Object> BuildFlyByIntro() {
    GunshipStage stage("Helicopter fly-by");
    // The nose stays tilted by 6 degrees until 3.4 s and levels out by 5.6 s, exactly when the
    // glide reaches the gunner's spot.
    stage.Gunship({18, 9, -52})
        .Glide(0, 5.6f, {{17.5f, 7, -24}, kGunnerSpot}, Ease::OutQuad)
        .Turn(0, 0, {6, 0, 0})
        .Turn(3.4f, 5.6f, {});
    stage.Gunner()
        .Play(0, IdleClip(Hold::Rifle))
        .Play(3.9f, PointClip(Hold::Rifle))
        .Play(5.1f, IdleClip(Hold::RifleAim, Posture::Crouched));
    stage.Party(3);

    stage.Film(0, 2.2f,
               {.path = {{30, 9, -38}, {29, 13, -12}},
                .lookAt = stage.seat(),
                .lookAtOffset = kUp * 4.5f,
                .fieldOfView = 58,
                .ease = Ease::Linear});
    stage.Film(2.2f, 4,
               {.path = {{-7.5f, 1.2f, 4}, {-7.5f, 1.6f, 2}}, .lookAtOffset = {6, 4, -1.5f}, .fieldOfView = 60});
    // The last shot runs to kTakeOver and not to 6 s, since JoinGunner's camera cuts in there; a
    // shorter one would leave a gap of 0.1 s.
    stage.FilmHero(4, kTakeOver,
                   {.path = {kGunnerSpot + Vec3(-4.4f, 0.6f, -3.5f), kGunnerSpot + Vec3(-3.6f, 1.2f, 1.6f)},
                    .lookAtOffset = kUp * 1.5f,
                    .fieldOfView = 50});
    stage.JoinGunner();
    return stage.root();
}

Ref<Object> BuildRisingIntro() {
    GunshipStage stage("Helicopter rising");
    stage.Gunship({kGunnerSpot.x - 1.5f, -12, kGunnerSpot.z}).Move(0.3f, 4.6f, kGunnerSpot);
    stage.Gunner().Play(0, WaveClip()).Play(3.7f, FiringClip()).Play(4.8f, IdleClip(Hold::RifleAim, Posture::Crouched));
    stage.Party(3.1f);
    for (int shot = 0; shot < 5; ++shot) {
        // The shots leave at 3.8, 4.0, 4.2, 4.4 and 4.6 s, to match the kick of 0.2 s in
        // FiringClip, which plays from 3.7 to 4.8 s. The hits step from x = 2 to -4.4, the way the
        // rivals flee, and alternate between z = -1 and 2.
        stage.Shoot(3.8f + 0.2f * shot, kGunnerSpot + Vec3(-1, 1.2f, 0),
                    {2.0f - 1.6f * shot, 0, shot % 2 ? 2.0f : -1.0f}, kPaintColors[shot % 4]);
    }

    stage.Film(0, 1.3f,
               {.path = {{-7, 1.4f, -3.5f}, {-7.4f, 1.6f, -1}}, .lookAtOffset = {0, 1.8f, 0.6f}, .fieldOfView = 50});
    stage.Film(
        1.3f, 3.7f,
        {.path = {{-7.8f, 1.6f, 0}, {-8, 1.1f, 1.4f}}, .lookAtOffset = {8, 5, 1.8f}, .fieldOfView = 58, .blend = 1.2f});
    stage.Film(3.7f, kTakeOver,
               {.path = {kGunnerSpot + Vec3(4, 2.4f, 3.4f), kGunnerSpot + Vec3(3, 2.6f, 2.2f)},
                .lookAtOffset = {5, 2.6f, 0},
                .fieldOfView = 52});
    stage.JoinGunner();
    return stage.root();
}

}  // namespace zv::content
