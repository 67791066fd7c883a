/*
 * Builds the small 3D scenes of the menus and supplies them either live or as still pictures. A
 * still runs from a build function through PhotoOf, which sets the scene up under a temporary
 * root, photographs it, destroys it and wraps the texture in a sprite. The public picture
 * functions keep their sprites in statics, so a scene is photographed on the first request and
 * reused afterwards. HeroStand instead leaves a builder with a display component, for an animated
 * hero on a podium. Figures are built before they are posed or armed, because both steps look up
 * parts inside the finished model.
 */
#include "content/screens/menus/menu_art.h"

#include "content/clips/dances.h"
#include "content/clips/gaits.h"
#include "content/effects/effects.h"
#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/places/landscape.h"
#include "content/places/stadium.h"
#include "content/props/aircraft.h"
#include "content/props/props.h"
#include "content/props/serpents.h"
#include "content/theme/screens.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/photograph.h"
#include "foundation/screens/canvas_cameras.h"
#include "menus/common/menu_parts.h"

namespace zv::content {
namespace {

using Activity::ActivityState;

constexpr float kStandMetres = 2.3f;
constexpr float kStandDepth = 0.55f;
// The podium's top and the hero's feet both use this height, so the two move together.
constexpr float kPodiumHeight = 0.2f;
// IslandPicture frames its photographs by the same radius, so a wider island widens the frame with
// it.
constexpr float kIslandRadius = 2.1f;

// Needs a figure whose model is already built, because the hand holder is looked up among its
// descendants.
void Arm(Ref<Object> figure, WEAPONMESH gun) {
    BuildGunModel(gun, figure->FindDescendant("RightHandHolder"));
}

// The three statics are made on the first call, whichever mood it asks for. The gun matters only
// when the mood is neither Cheering nor Sulking, and any gun but the pistol gets the rifle's idle.
ClipPtr ClipOf(Mood mood, WEAPONMESH gun) {
    static const ClipPtr kWithPistol = IdleClip(Hold::Pistol);
    static const ClipPtr kWithRifle = IdleClip(Hold::Rifle);
    // The flexing dance keeps both feet on the podium, where a jumping cheer seemed to float above it.
    static const ClipPtr kFlexing = DanceClips().back();
    if (mood == Mood::Cheering) return kFlexing;
    if (mood == Mood::Sulking) return SulkClip();
    return gun == WEAPONMESH::PISTOL ? kWithPistol : kWithRifle;
}

void BuildLiveHero(Ref<Object> root, CharacterName name, WEAPONMESH gun, Mood mood) {
    BuildCharacterModel(name, root);
    // Cheering and sulking heroes have empty hands, in keeping with ClipOf, which ignores the gun
    // for those moods.
    if (mood == Mood::Ready) Arm(root, gun);
    root->Add<Animator>(AnimatorController::Playing(ClipOf(mood, gun)))->realTime = true;
}

// Everything stands on y = 0. The inner drum is 0.2 high with its middle at 0.1, so its top is at
// 0.2, where HeroStand puts the hero. The wider step round it ends at 0.12, and the ring lies on
// its edge.
Shape Podium() {
    return Cylinder(0.8f, 0.12f, 32, 0.04f).At({0, 0.06f, 0}).Painted(0x2b1f7a) +
           Torus(0.72f, 0.06f, 32, 8).At({0, 0.13f, 0}).Painted(kPaintMagenta) +
           Cylinder(0.68f, kPodiumHeight, 32, 0.03f).At({0, kPodiumHeight / 2, 0}).Painted(0xeef2ff);
}

// The pieces of the pictures. They are seen from +z, so +x is on the left.

Ref<Object> Spot(Ref<Object> parent, Vec3 position, float yaw = 0, float scale = 1) {
    // The spot carries place, turn and size, so a builder can work round its own origin and leave
    // its root's transform alone. The yaw is in degrees.
    const Ref<Object> spot = NewObject("Spot", parent, position);
    spot->SetLocalRotation(Euler(0, yaw, 0));
    spot->SetLocalScale(Vec3(scale));
    return spot;
}

// Sets a still pose directly on the bones, with no animator. Every bone gets a rotation but only
// the hips get a position, since the other joints follow from their parents. The figure must have
// all kBoneCount bones.
void Strike(Ref<Object> figure, const BodyPose& pose, WEAPONMESH gun) {
    const SolvedPose solved = Solve(pose);
    for (int i = 0; i < kBoneCount; ++i) FindBone(*figure, Bone(i))->SetLocalRotation(solved.rotations[i]);
    FindBone(*figure, Bone::Hips)->SetLocalPosition(solved.hips);
    Arm(figure, gun);
}

void Hero(Ref<Object> spot, CharacterName name, const BodyPose& pose, WEAPONMESH gun = WEAPONMESH::RIFLE) {
    BuildCharacterModel(name, spot);
    Strike(spot, pose, gun);
}

void TeamPlayer(Ref<Object> spot, bool isGreen, Hold hold) {
    BuildRivalModel(spot);
    for (const Ref<Model>& part : spot->GetAllInTree<Model>(Inactive::Include)) {
        // Each part gets its own copy of the material before the suit is put on. Changing the
        // original would also repaint whatever else shares it, such as the players of the other
        // team.
        part->material = std::make_shared<Material>(*part->material);
        part->material->texture = isGreen ? GreenTeamSuit() : RedTeamSuit();
    }
    // The gun is added after the repainting loop, because the loop takes in every model below the
    // spot and would dress the gun in the team's suit too.
    Strike(spot, Stance(hold), isGreen ? WEAPONMESH::RIFLE : WEAPONMESH::AK47);
}

Shape Puddle(Vec3 position, float radius, Color paint) {
    Shape puddle = Dome({radius, 0.03f, radius});
    // Five smaller blobs make the edge uneven. Each has its middle at 1.05 radii and is 0.45 radii
    // long to either side, so the puddle reaches 1.5 radii: one of radius 0.28 spreads to 0.42.
    puddle += Dome({radius * 0.3f, 0.03f, radius * 0.45f}, 8).At({0, 0, radius * 1.05f}).Around(5);
    return puddle.At(position).Painted(paint);
}

void Island(Ref<Object> root, unsigned top, unsigned side) {
    // The top slab is 0.16 thick with its middle at -0.08, so the ground is at y = 0 and pieces
    // can be placed by their feet. The lower slab starts at -0.1, inside the upper one, which
    // leaves no gap between them.
    AddShape(root, "Island",
             Cylinder(kIslandRadius, 0.16f, 32, 0.06f).At({0, -0.08f, 0}).Painted(top) +
                 Cylinder(kIslandRadius - 0.08f, 0.3f, 32, 0.1f).At({0, -0.25f, 0}).Painted(side) +
                 Puddle({1.1f, 0, 1.2f}, 0.28f, kPaintMagenta) + Puddle({-1.2f, 0, 1.1f}, 0.2f, kPaintCyan));
}

void MazeIsland(Ref<Object> root) {
    Island(root, 0xe8cf8f, 0x9a6a3c);
    const auto hedge = [](Vec3 size, float x, float z) {
        // Raised by half its height to stand on the ground: the hedge 1.9 high has its middle at
        // 0.95.
        return RoundedBox(size, 0.16f, 3).Graded(Rgb(0x23903c), Rgb(0x74dc3c)).At({x, size.y / 2, z});
    };
    AddShape(root, "Hedges",
             hedge({2.2f, 1.9f, 0.45f}, 0, -1.45f) + hedge({0.45f, 1.3f, 1.6f}, 1.5f, -0.2f) +
                 hedge({1, 1.3f, 0.45f}, 1, -0.7f) + hedge({0.45f, 1.3f, 1.5f}, -1.5f, -0.25f) +
                 hedge({0.9f, 0.8f, 0.45f}, -1.25f, 0.55f),
             Matte());
    // The flag shares the back hedge's depth, z = -1.45, so its foot is hidden inside the hedge.
    BuildFlagModel(Spot(root, {-0.8f, 0.3f, -1.45f}, 0, 0.95f), kPaintMagenta);
    Hero(Spot(root, {0.1f, 0, 0.7f}, -18, 1.15f), CharacterName::CAPTION, Stride(kRun, Hold::Rifle, 0, 0.4f));
}

void BubbleIsland(Ref<Object> root) {
    Island(root, 0x58c84e, 0x2f7f4a);
    AddBunker(Spot(root, {1.05f, 0, -0.8f}, 20, 0.75f), Bunker::Pyramid, {}, 0, 0);
    AddBunker(Spot(root, {-1.2f, 0, -0.5f}, 0, 0.8f), Bunker::Can, {}, 0, 1);
    BuildBalloonsModel(Spot(root, {-0.5f, 0.9f, -1.4f}, 0, 0.85f));
    Hero(Spot(root, {0, 0, 0.8f}, 38, 1.15f), CharacterName::MIA, Stance(Hold::RifleAim), WEAPONMESH::P90);
}

void CoverIsland(Ref<Object> root) {
    Island(root, 0xf0bd78, 0xb0683a);
    AddShape(root, "Palm", PalmTree(3.1f).At({0.9f, 0, -1.3f}), Matte());
    BuildCrateModel(Spot(root, {-1.1f, 0, -0.6f}, 15, 1.05f));
    // The upper crate's height off the ground, 1.05, equals the lower crate's scale. Change both
    // together, or the stack comes apart or sinks in.
    BuildCrateModel(Spot(root, {-1, 1.05f, -0.7f}, -15, 0.8f));
    BuildBarrelModel(Spot(root, {1.45f, 0, 0.1f}, 0, 0.9f));
    Hero(Spot(root, {0.15f, 0, 0.8f}, -35, 1.2f), CharacterName::NINJA, Stance(Hold::RifleAim, Posture::Crouched),
         WEAPONMESH::AWP009);
}

void TeamIsland(Ref<Object> root) {
    Island(root, 0xdfeaff, 0x6f86d6);
    BuildFlagModel(Spot(root, {0.3f, 0, -1.3f}, -15), kPaintLime);
    // A yaw of 195 mirrors the other flag's -15, so the two flags point away from each other.
    BuildFlagModel(Spot(root, {-0.3f, 0, -1.3f}, 195), Rgb(0xff4558));
    TeamPlayer(Spot(root, {0.85f, 0, 0.4f}, -20, 1.15f), true, Hold::Rifle);
    TeamPlayer(Spot(root, {-0.85f, 0, 0.4f}, 25, 1.15f), false, Hold::Rifle);
}

void CobraIsland(Ref<Object> root) {
    Island(root, 0xe0a868, 0x8f4f30);
    const SerpentModel cobra = BuildSerpentBossModel(Spot(root, {-0.3f, 0.1f, -0.3f}, 22, 0.44f));
    cobra.jaw->SetLocalRotation(Euler(35, 0, 0));
    BuildChestModel(Spot(root, {1.2f, 0, 0.6f}, -20, 0.75f));
}

void RoofTopIsland(Ref<Object> root) {
    Island(root, 0x9aa6c8, 0x4d568c);
    const auto block = [](int floors, unsigned walls) {
        // Three floors give a height of 1.6 and two give 1.15. Rows of windows start at 0.35 and
        // are 0.45 apart, so the top row of three floors has its middle at 1.25, below the roof.
        const float height = 0.25f + floors * 0.45f;
        // Each window box is 1.12 deep and the block 1.1, so it runs right through and shows by
        // 0.01 on both the front and the back.
        const Shape windows = Box({0.2f, 0.24f, 1.12f}).Repeated(3, {0.32f, 0, 0}).Repeated(floors, {0, 0.45f, 0});
        return RoundedBox({1.1f, height, 1.1f}, 0.06f).At({0, height / 2, 0}).Painted(walls) +
               windows.At({-0.32f, 0.35f, 0}).Painted(0xfff0a8);
    };
    AddShape(root, "Blocks", block(3, 0xf0785a).At({1.1f, 0, -0.8f}) + block(2, 0x4fa8f0).At({-1.2f, 0, -0.4f}));
    // Hovers over the two-floor block, half a metre above its roof at 1.15.
    BuildHelicopterModel(Spot(root, {-0.8f, 1.65f, -0.6f}, 60, 0.27f));
    Hero(Spot(root, {0.3f, 0, 0.9f}, 35, 1.1f), CharacterName::JAMES, Stance(Hold::RifleAim), WEAPONMESH::MACHINEGUN);
}

void FlagRunIsland(Ref<Object> root) {
    Island(root, 0xe2644a, 0x8f3a3a);
    const Shape hurdle =
        Rod({0.6f, 0, 0}, {0.6f, 0.75f, 0}, 0.05f).Paired().Painted(0x3a4fd0) +
        RoundedBox({1.4f, 0.24f, 0.12f}, 0.05f).At({0, 0.75f, 0}).Banded(kRight, -0.25f, 0.25f, kPaintOrange);
    // Turned before it is moved, so that the hurdle turns about its own middle and not about the
    // island's.
    AddShape(root, "Hurdle", hurdle.Turned({0, -25, 0}).At({1.05f, 0, -0.7f}));
    BuildFlagModel(Spot(root, {-1.3f, 0, -0.6f}), kPaintLime);
    Hero(Spot(root, {0.1f, 0.1f, 0.7f}, -35, 1.15f), CharacterName::LISA, Stride(kSprint, Hold::Rifle, 0, 0.4f));
}

ui::Sprite PhotoOf(const std::function<void(Ref<Object>)>& build, const PhotoSetup& setup) {
    const Ref<Object> root = NewTemplate("Subject");
    build(root);
    // The photograph has to be taken before the subject is destroyed; the sprite needs just the
    // texture from then on.
    const TexturePtr photo = Photograph(*root, setup);
    DestroyNow(root);
    return ui::Sprite::FromTexture(photo);
}

ui::Sprite IslandPicture(void (*build)(Ref<Object>)) {
    // Keyed by the address of the build function, which is why this takes a plain function
    // pointer: a std::function has no order to serve as a key. Looking up a new key puts in an
    // empty sprite, which is then filled through the reference.
    static std::map<void (*)(Ref<Object>), ui::Sprite> taken;
    ui::Sprite& picture = taken[build];
    const Bounds frame{{-kIslandRadius, -1.3f, 0}, {kIslandRadius, 3.4f, 0}};
    if (!picture) picture = PhotoOf(build, {.size{512, 512}, .from{0, 0.3f, 1}, .frame = frame, .margin = 0.02f});
    return picture;
}

ui::Sprite PhotoOfTeam(bool isGreen) {
    const auto lineUp = [isGreen](Ref<Object> root) {
        for (const float x : {-1.35f, -0.47f, 0.47f, 1.35f}) {
            // The outer players stand further back and turn further: at x = 1.35 that is z =
            // -0.675 and about 19 degrees, at 0.47 it is -0.235 and under 7. The signs of x mirror
            // the turns.
            TeamPlayer(Spot(root, {x, 0, -std::abs(x) * 0.5f}, x * 14), isGreen, Hold::Rifle);
        }
    };
    // The frame is 4 by 2, the same shape as the 768 by 384 picture. Being fixed, it frames both
    // teams alike whatever guns they hold.
    return PhotoOf(lineUp, {.size{768, 384}, .frame{{-2, 0, 0}, {2, 2, 0}}, .margin = 0.02f});
}

}  // namespace

theme::Node HeroStand(theme::Node pageRoot, theme::Node parent, float height, Mood mood) {
    // Reuses a connector that the page already has, so several stands can share one page.
    pageRoot->GetOrAdd<VantorUI::CanvasConnector>();
    const theme::StandParts stand = theme::ModelStand(parent, height, kStandMetres);
    // Flattened, because the wide lens would make it lean away from the middle of the screen.
    stand.stage->SetLocalScale(stand.stage->localScale() * Vec3(1, 1, kStandDepth));
    AddShape(stand.stage, "Podium", Podium());
    // The display gets a builder and not a finished figure, because the hero and gun are known
    // only when it calls. The mood is captured by value, as the builder outlives this call.
    Spot(stand.stage, {0, kPodiumHeight, 0}, -14)->Add<VantorUI::SelectedHeroDisplay>()->build =
        [mood](Ref<Object> root, CharacterName name, WEAPONMESH gun) { BuildLiveHero(root, name, gun, mood); };
    return stand.root.Sized(height * 0.8f, height);
}

ui::Sprite ModePicture(int mode) {
    constexpr std::array kIslands{MazeIsland, BubbleIsland, CoverIsland, TeamIsland};
    // The order of the array is the numbering of the modes. A mode outside 0 to 3 makes at() throw
    // std::out_of_range.
    return IslandPicture(kIslands.at(mode));
}

// Any activity other than Dragon and RoofTop gets the flag run's island.
ui::Sprite ActivityPicture(ActivityState activity) {
    return IslandPicture(activity == ActivityState::Dragon    ? CobraIsland
                         : activity == ActivityState::RoofTop ? RoofTopIsland
                                                              : FlagRunIsland);
}

ui::Sprite TeamPicture(bool isGreen) {
    // The first call photographs both teams. The order matters, because the bool is the index:
    // false is 0, the red team, and true is 1, the green.
    static const ui::Sprite kPictures[] = {PhotoOfTeam(false), PhotoOfTeam(true)};
    return kPictures[isGreen];
}

ui::Sprite MascotPicture() {
    static const ui::Sprite kPicture =
        PhotoOf([](Ref<Object> root) { Hero(Spot(root, {}, -25), CharacterName::CAPTION, Stance(Hold::Rifle)); },
                {.size{512, 512}, .margin = 0.02f});
    return kPicture;
}

}  // namespace zv::content
