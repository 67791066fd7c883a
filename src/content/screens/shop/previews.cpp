/*
 * Builds the turning guns and posing heroes that the shop shows, with the clips and props for each
 * hero's party piece. AddWeaponPreviews and AddCharacterPreviews fill a stage with inactive slots,
 * one for each catalogue entry, and each slot holds a function that builds its model later. The
 * clips find objects by name, so names such as Float, Gun, LeftProps and Bubble1 must be the same
 * in the clips and in the models. Controllers, meshes and materials that can be shared are made
 * once and kept in statics.
 */
#include "content/screens/shop/previews.h"

#include <map>

#include "content/clips/dances.h"
#include "content/clips/gaits.h"
#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "shop/previews/preview_actors.h"

namespace zv::content {
namespace {

using namespace VantorUI;

constexpr float kWeaponPreviewHeight = 0.56f;
/// Pistols are not blown up to the length of a rifle.
constexpr float kLargestWeaponScale = 1.45f;
// Keep this above the fixed times in the clips below: the smoke is put away at 2.85 seconds and
// the last bubble bursts at 2.65.
constexpr float kPartyPieceSeconds = 3;
// Seconds into the clip. Bubbles overlap, since each lasts 1.2 seconds and the next starts after
// 0.5.
constexpr float kBubbleStarts[] = {0.45f, 0.95f, 1.45f};
constexpr float kBubbleLife = 1.2f;

// One controller serves all the gun previews. Arrive plays once, growing the gun from half size
// while it swings from -80 to 20 degrees, and then Float loops. Float starts and ends on the same
// keys, so the loop has no jump.
ControllerPtr Floating() {
    static const ControllerPtr kController = [] {
        constexpr Ease kSoft = Ease::InOutSine;
        StateMachine machine;
        machine.Add("Arrive", AnimationClip("Arrive", 0.4f)
                                  .Scale("Float", {{0, Vec3(0.5f)}, {0.4f, Vec3(1), Ease::OutBack}})
                                  .Turn("Float", {{0, {0, -80, 0}}, {0.4f, {0, 20, 0}, Ease::OutCubic}})
                                  .Share());
        machine.Add("Float",
                    AnimationClip("Float", 6)
                        .Loop()
                        .Turn("Float", {{0, {0, 20, 0}}, {3, {8, -16, -3}, kSoft}, {6, {0, 20, 0}, kSoft}})
                        .Move("Float", {{0, {}}, {2, kUp * 0.02f, kSoft}, {4.5f, kUp * -0.01f, kSoft}, {6, {}, kSoft}})
                        .Share());
        // No fade is needed, because Arrive ends at full size and 20 degrees, just where Float
        // begins.
        machine.Link({"Arrive"}, "Float").After(1).Fade(0);
        return AnimatorController::Create({.layers = {machine}});
    }();
    return kController;
}

// The times in the performance are fractions of the clip, while those of the calls are seconds.
// The knife changes hands at 0.48 of 3 seconds, or 1.44, the moment of the pass pose, when the
// hands are together in front of the body.
AnimationClip KnifeTrick() {
    const BodyPose ready = BodyPose()
                               .Feet({{-0.3f, 0, 0.08f}, 0, -24}, {{0.3f, 0, -0.08f}, 0, 24})
                               .Hips({0, 0.72f, 0})
                               .Chest(10)
                               .Hands({{0.3f, -0.05f, 0.34f}, {-70, 0, 0}, 1});
    const BodyPose slash = ready.Hips({0.12f, 0.66f, 0}, {0, 20, 0})
                               .Chest(4, 26, 10)
                               .Head(-8, 34)
                               .RightHand({{0.8f, 0.36f, 0.1f}, {-60, 70, 0}, 1});
    const BodyPose pass = ready.Head(16).Hands({{0.07f, 0.02f, 0.42f}, {-80, 0, 0}, 1});
    const Performance trick = Through({{0, ready},
                                       {0.15f, slash},
                                       {0.32f, slash},
                                       {0.48f, pass},
                                       {0.63f, slash.Mirrored()},
                                       {0.85f, slash.Mirrored()},
                                       {1, ready}});
    return Bake("KnifeTrick", kPartyPieceSeconds, trick)
        .Call(0, &NinjaAnimationController::StartKnifePosition)
        .Call(0.48f * kPartyPieceSeconds, &NinjaAnimationController::SwitchKnifePosition);
}

AnimationClip SmokeSignal() {
    // The grenades appear at 0.42 seconds, which is 0.14 of the clip, as the hands reach down. The
    // smoke starts at 1 second, just after the arms are up at 0.96.
    const BodyPose reach = BodyPose().Hips({0, 0.76f, -0.04f}).Chest(16).Head(20).Hands({{0.32f, -0.36f, -0.12f}});
    const BodyPose raised = BodyPose().Chest(-8).Head(-16).Hands({{0.6f, 0.52f, 0.14f}, {}, 1});
    const BodyPose swayed = raised.Hips({0.07f, 0.83f, 0}).Chest(-8, 0, 12);
    const Performance signal = Through(
        {{0, BodyPose()}, {0.14f, reach}, {0.32f, raised}, {0.52f, swayed}, {0.74f, swayed.Mirrored()}, {1, raised}});
    AnimationClip clip = Bake("SmokeSignal", kPartyPieceSeconds, signal);
    // The smoke shrinks back to a tenth by 2.85 seconds, the moment the grenades are put away, so
    // it does not vanish at full size.
    for (const char* smoke : {"LeftSmokeEffect", "RightSmokeEffect"}) {
        clip.Scale(smoke, {{1, Vec3(0.1f)}, {1.6f, Vec3(1), Ease::OutBack}, {2.6f, Vec3(1.2f)}, {2.85f, Vec3(0.1f)}});
        clip.Turn(smoke, {{1, {}}, {kPartyPieceSeconds, {0, 400, 0}}});
    }
    return clip.Call(0.42f, &RobotAnimationController::ActiveSmokeGrenades)
        .Call(1, &RobotAnimationController::ActiveSmokeGrenadesEffect)
        .Call(2.85f, &RobotAnimationController::DeactiveSmokeGrenades);
}

// Names count from 1, so index 0 is Bubble1. The clip and the models both take their names from
// here, which keeps the tracks attached.
std::string BubbleName(int index) {
    return fmt::format("Bubble{}", index + 1);
}

AnimationClip BubbleBlowing() {
    using William = WilliamAnimationController;
    const BodyPose blow = BodyPose().Chest(-4).Head(-8).RightHand({{0.08f, 0.32f, 0.42f}});
    const BodyPose admire = BodyPose().Chest(-10).Head(-26, 14).Hands({{0.62f, 0.3f, 0.24f}});
    // The blowing pose lasts from 0.42 to 1.65 seconds, so all three bubbles, the last at 1.45,
    // leave while the hand is at the mouth.
    AnimationClip clip =
        Bake("BubbleBlowing", kPartyPieceSeconds,
             Through({{0, BodyPose()}, {0.14f, blow}, {0.55f, blow.Head(-12, 10)}, {0.75f, admire}, {1, admire}}));
    // Measured from the figure's root, because the bubbles are its direct children and do not
    // follow the head.
    constexpr Vec3 kMouth{0, 1.62f, 0.4f};
    constexpr Vec3 kEnds[] = {{0.75f, 1.9f, 0.4f}, {-0.7f, 1.7f, 0.5f}, {-0.5f, 2.05f, 0.3f}};
    constexpr std::pair<void (William::*)(), void (William::*)()> kEvents[] = {
        {&William::ActiveBubble1, &William::bubble1Burst},
        {&William::ActiveBubble2, &William::bubble2Burst},
        {&William::ActiveBubble3, &William::bubble3Burst}};
    for (int i = 0; i < 3; ++i) {
        // The first bubble, for example, leaves the mouth at 0.45 a fifth of its size, and at 1.65
        // it is full size at its end point and bursts.
        const float start = kBubbleStarts[i], end = start + kBubbleLife;
        clip.Move(BubbleName(i), {{start, kMouth}, {end, kEnds[i], Ease::InOutSine}})
            .Scale(BubbleName(i), {{start, Vec3(0.2f)}, {end, Vec3(1), Ease::OutCubic}})
            .Call(start, kEvents[i].first)
            .Call(end, kEvents[i].second);
    }
    return clip;
}

AnimationClip PartyPiece(CharacterName name) {
    if (name == CharacterName::NINJA) return KnifeTrick();
    if (name == CharacterName::ROBOT) return SmokeSignal();
    if (name == CharacterName::WILLIAM) return BubbleBlowing();
    // Heroes without a piece of their own get a dance by the number of their name, wrapped round
    // when there are more heroes than dances. The clip is returned as a copy, so WithHands can add
    // tracks without touching the shared dance.
    static const std::vector<ClipPtr> kDances = DanceClips();
    return *kDances[static_cast<std::size_t>(name) % kDances.size()];
}

/// The gun is put away for the party piece, and the knives are out only then.
AnimationClip WithHands(AnimationClip clip, bool armed) {
    // A span from 0 to infinity shows the object throughout, and one from 0 to 0 keeps it hidden.
    // Both states name all three objects, so neither leaves the other's props on show.
    const float gunUntil = armed ? kInfinity : 0, propsUntil = armed ? 0 : kInfinity;
    return clip.Show("Gun", 0, gunUntil).Show("LeftProps", 0, propsUntil).Show("RightProps", 0, propsUntil);
}

ControllerPtr Posing(CharacterName name) {
    // The idle clip is the same for all heroes. Controllers differ by party piece and are kept by
    // name, so a hero's clip is baked once.
    static const ClipPtr kIdle = WithHands(*IdleClip(Hold::Rifle), true).Share();
    static std::map<CharacterName, ControllerPtr> controllers;
    ControllerPtr& controller = controllers[name];
    if (controller) return controller;

    const ClipPtr piece = WithHands(PartyPiece(name), false).Share();
    StateMachine machine;
    machine.Add("Idle", kIdle);
    machine.Add("Unlock", piece);
    machine.Link({"Idle"}, "Unlock", {On(std::string(CharacterEnabler::kUnlockTrigger))});
    // After counts passes of the clip, so a short dance is repeated until at least 3 seconds are
    // filled: one of 2 seconds plays ceil(1.5) = 2 times, for 4 seconds in all. The pieces that
    // last 3 seconds play once.
    machine.Link({"Unlock"}, "Idle").After(std::ceil(kPartyPieceSeconds / piece->seconds())).Fade(0.3f);
    return controller = AnimatorController::Create({.layers = {machine}});
}

Ref<Object> AddSmoke(Ref<Object> hand, std::string name, unsigned colour) {
    Shape cloud;
    // Seven balls rise in a widening spiral, 2.4 radians apart so that they do not line up. They
    // grow from a radius of 0.05 at a height of 0.14 to 0.134 at 0.44.
    for (int i = 0; i < 7; ++i) {
        const float spread = 0.02f * i;
        cloud += Ball(0.05f + 0.014f * i, 8)
                     .At({spread * std::sin(i * 2.4f), 0.14f + 0.05f * i, spread * std::cos(i * 2.4f)});
    }
    return AddShape(hand, std::move(name), cloud.Graded(Rgb(colour), Lerp(Rgb(colour), kWhite, 0.6f)), Matte());
}

void AddBubbles(Ref<Object> figure) {
    static const MeshPtr kBubble = ToMesh(Ball(0.2f, 16));
    static const MaterialPtr kSoap =
        NewMaterial({.blend = Blend::Alpha, .color = Rgb(0x9eeaff, 0.5f), .gloss = 1, .rim = 1});
    // The three bubbles share one mesh and one material; the component holds them separately, so
    // that each can appear and burst by itself.
    const auto william = figure->Add<WilliamAnimationController>();
    const auto addBubble = [&](int index) -> Object& {
        return AddModel(figure, BubbleName(index), kBubble, kSoap)->object();
    };
    william->bubble1 = addBubble(0);
    william->bubble2 = addBubble(1);
    william->bubble3 = addBubble(2);
}

void AddProps(CharacterName name, Ref<Object> figure) {
    // Every hero gets both holders, even if they stay empty, because the clips from WithHands name
    // them for everyone. They start inactive, so that no props show before a clip turns them on.
    const Ref<Object> left = NewObject("LeftProps", figure->FindDescendant("LeftHandHolder"));
    const Ref<Object> right = NewObject("RightProps", figure->FindDescendant("RightHandHolder"));
    left->SetActive(false);
    right->SetActive(false);
    if (name == CharacterName::NINJA) {
        const auto ninja = figure->Add<NinjaAnimationController>();
        ninja->leftHandKnife = BuildGunModel(WEAPONMESH::KNIFE, left).root;
        ninja->rightHandKnife = BuildGunModel(WEAPONMESH::KNIFE, right).root;
    } else if (name == CharacterName::ROBOT) {
        const auto robot = figure->Add<RobotAnimationController>();
        robot->leftSmoke = BuildGrenadeModel(NewObject("Grenade", left, {0, 0.08f, 0}));
        robot->rightSmoke = BuildGrenadeModel(NewObject("Grenade", right, {0, 0.08f, 0}));
        robot->leftSmokeEffect = AddSmoke(left, "LeftSmokeEffect", 0xff2e9a);
        robot->rightSmokeEffect = AddSmoke(right, "RightSmokeEffect", 0x19d3ff);
    } else if (name == CharacterName::WILLIAM) {
        AddBubbles(figure);
    }
}

/// Each hero poses with a long gun of their own.
WEAPONMESH FavouriteGun(CharacterName name) {
    using enum WEAPONMESH;
    constexpr WEAPONMESH kGuns[] = {RIFLE,        UMP45, SHOTGUN, MP9, BIZON,      MP7,  P90,
                                    FLAMETHROWER, AK47,  RUGER10, AR,  LASERRIFLE, M4AG, BENELLI};
    // The remainder keeps the index inside the table of 14, so a name numbered 14 would start
    // again with the first gun.
    return kGuns[static_cast<std::size_t>(name) % std::size(kGuns)];
}

Ref<Object> AddLazily(Ref<Object> holder, std::string_view name, std::function<Ref<Object>()> build) {
    const Ref<Object> slot = NewObject(std::string(name), holder);
    // The slot is off before the component goes on, and the build function is only stored here.
    // Filling a stage therefore creates no models.
    slot->SetActive(false);
    slot->Add<LazyPreview>()->build = std::move(build);
    return slot;
}

}  // namespace

Ref<Object> BuildWeaponPreview(WEAPONMESH kind) {
    const Ref<Object> root = NewTemplate("WeaponPreview");
    const Bounds bounds = GunBounds(kind);
    // Two nodes are needed: the clips overwrite the turn and scale of Float, so the fixed side
    // view and the fitted size go on the child below it.
    const Ref<Object> sideOn = NewObject("SideOn", NewObject("Float", root));
    sideOn->SetLocalRotation(Euler(-7, -90, 0));
    // The smallest of the three scales wins, so the gun fits both length and height. A gun 0.35
    // high could grow 1.6 times by height, but the cap holds it to 1.45.
    sideOn->SetLocalScale(Vec3(std::min(
        {kWeaponPreviewLength / bounds.size().z, kWeaponPreviewHeight / bounds.size().y, kLargestWeaponScale})));
    // Moved back by its own centre, so that it turns about its middle and not about its grip. The
    // offset is inside the scaled node and so needs no scaling itself.
    BuildGunModel(kind, sideOn).root->SetLocalPosition(-bounds.centre());
    root->Add<Animator>(Floating())->realTime = true;
    return root;
}

Ref<Object> BuildCharacterPreview(CharacterName name) {
    const Ref<Object> root = NewTemplate("CharacterPreview");
    // The model comes first, because the gun and the props are attached to its hands. The animator
    // goes on last, when the objects that its clips name are there.
    BuildCharacterModel(name, root);
    BuildGunModel(FavouriteGun(name), NewObject("Gun", root->FindDescendant("RightHandHolder")));
    AddProps(name, root);
    root->Add<Animator>(Posing(name))->realTime = true;
    return root;
}

Ref<WeaponMeshEnabler> AddWeaponPreviews(Ref<Object> stage, Vec3 position) {
    const Ref<Object> holder = NewObject("WeaponsModels", stage, position);
    const auto enabler = holder->Add<WeaponMeshEnabler>();
    // The data holder and its inventory must be loaded before this runs, as must the character
    // inventory for the function below.
    for (const Weapons::ShootingWeapon& weapon : DataHolder::instance->weaponInventory->weapons) {
        const WEAPONMESH kind = weapon.weaponType;
        enabler->weaponUIPacks.push_back(
            {kind, AddLazily(holder, ToText(kind), [kind] { return BuildWeaponPreview(kind); })});
    }
    return enabler;
}

Ref<CharacterEnabler> AddCharacterPreviews(Ref<Object> stage) {
    const Ref<Object> holder = NewObject("CharactersModels", stage);
    const auto enabler = holder->Add<CharacterEnabler>();
    for (const Characters::ShootingCharacter& character : DataHolder::instance->characterInventory->characters) {
        const CharacterName name = character.characterState;
        enabler->characterUIPacks.push_back(
            {name, AddLazily(holder, ToText(name), [name] { return BuildCharacterPreview(name); })});
    }
    return enabler;
}

Ref<Object> AddPedestal(Ref<Object> stage) {
    // The mesh is made once and shared by all pedestals. Its pale disc is 0.02 thick with its
    // middle at -0.01, so the top is at y = 0 and a hero placed at the stage's origin stands on
    // it.
    static const MeshPtr kMesh = [] {
        Shape drum = Cylinder(0.7f, 0.14f, 36, 0.03f).At({0, -0.08f, 0}).Graded(Rgb(0x3b2a9e), Rgb(0x7a5cff));
        drum += Cylinder(0.6f, 0.02f, 36).At({0, -0.01f, 0}).Painted(0xe9eeff);
        drum += Torus(0.62f, 0.022f, 36).At({0, -0.005f, 0}).Painted(0x19d3ff);
        drum += Cylinder(0.78f, 0.07f, 36, 0.025f).At({0, -0.18f, 0}).Painted(0x241a66);
        drum += Ball(0.026f, 6).At({0, -0.08f, 0.7f}).Painted(0xffdf3d).Around(20);
        return ToMesh(drum);
    }();
    return AddModel(stage, "Pedestal", kMesh, Vinyl())->object();
}

}  // namespace zv::content
