/*
 * Poses fighters clip by clip and lays the pictures out as film strips, one row to a clip.
 * Performer makes a fresh fighter with what the hold calls for, SaveStrips walks its clip through
 * eight moments and moves the fighter by the clip's root motion, and Shoot aims the camera at the
 * result. SaveStrips advances the animator by hand and leaves the world unstepped, so a picture
 * depends on clip time alone. The blends sheet instead lets the world's own steps drive a full
 * controller. Fighters share the same spot at the origin, so each must be destroyed before the
 * next is built.
 */
#include "content/clips/arm_clips.h"
#include "content/clips/athletic_clips.h"
#include "content/clips/cover_clips.h"
#include "content/clips/dances.h"
#include "content/clips/fighter_controller.h"
#include "content/clips/hit_clips.h"
#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "gallery/gallery.h"
#include "support/game/fight_arena.h"

// Film strips of the fighters' clips, one to a row.
namespace zv::gallery {
namespace {

using namespace content;

constexpr int kFrames = 8;
constexpr Size kCell{240, 270};
// Degrees round the fighter from straight ahead, by way of the right hand.
constexpr float kFront = 30;
// A negative angle goes round by the left hand instead, so -kSide is the other profile.
constexpr float kSide = 85;
constexpr float kBehind = 172;

// Sheets fill this in by position, and SaveStrips unpacks it by position too. Changing the order
// of the fields would quietly give the values other meanings, so a new field belongs at the end,
// with a default, and needs a name in SaveStrips as well.
struct Strip {
    ClipPtr clip;
    Hold hold = Hold::Empty;
    float view = kFront;
    /// Of the picture, in metres.
    float height = 2.3f;
    /// Of a wall just ahead.
    Vec3 wallSize{};
    /// What the motor would multiply the root motion by.
    Vec3 rootScale{1};
};

Ref<Object> Performer(Hold hold) {
    const Ref<Object> figure = NewObject("Performer");
    BuildCharacterModel(CharacterName::JAMES, figure);
    // The gun goes under the right hand's holder, so it follows the hand through the clip. Holds
    // that are not guns, such as Empty and Fists, leave the hand bare.
    if (IsGun(hold)) {
        BuildGunModel(IsPistol(hold) ? WEAPONMESH::PISTOL : WEAPONMESH::RIFLE,
                      figure->FindDescendant("RightHandHolder"));
    }
    // Toward the sun.
    figure->SetRotation(Euler(0, 180, 0));
    return figure;
}

// A zero size means no wall, and SaveStrips then carries the empty reference through to
// DestroyNow. Half the depth is added to the distance so that the near face stays 0.35 m ahead of
// a fighter facing -z, however thick the wall: one 0.4 m deep is placed at z = -0.55.
Ref<Object> Wall(Vec3 size) {
    if (size == Vec3()) return {};
    return AddShape({}, "Wall", PaddedBlock(size), Vinyl(), {0, 0, -0.35f - size.z / 2});
}

// Follows the hips, but keeps in the picture a fighter who leaps above it or sprawls across it.
Bitmap Shoot(Studio& studio, const Object& figure, float view, float height, Size size) {
    constexpr float kHeadroom = 0.82f;
    constexpr float kLyingHeight = 1.1f;
    constexpr float kCrown = 0.3f;
    const Vec3 hips = FindBone(figure, Bone::Hips)->position();
    // Of the joints: the skinned meshes keep the bounds of their rest pose.
    Bounds body;
    for (int bone = 0; bone < kBoneCount; ++bone) body.Include(FindBone(figure, Bone(bone))->position());
    // The joints stop short of the top of the head, so the box is raised to take it in.
    body.max.y += kCrown;
    // The root's own height counts as the ground, so a clip whose root motion climbs takes the
    // camera up with it.
    const float ground = figure.position().y;
    Vec3 centre{hips.x, ground + height * 0.43f, hips.z};
    // The centre rises by whatever stands above 82% of the picture's height. At 2.3 m that line is
    // 1.89 m up, so a body reaching 2.4 m lifts the centre by about 0.51 m, from 0.99 to 1.50.
    centre.y += std::max(0.0f, body.max.y - ground - height * kHeadroom);
    // A body lower than 1.1 m, crown included, is taken to be lying down. Its hips may be far from
    // its middle, so the camera centres on the joints' box instead, across the ground but not in
    // height.
    if (body.size().y < kLyingHeight) centre = {body.centre().x, centre.y, body.centre().z};
    constexpr float kFieldOfView = 22;
    // Half the height over the tangent of half the angle makes the picture span that height at the
    // fighter: 2.3 m puts the camera about 5.9 m away.
    const float distance = height * 0.5f / std::tan(Radians(kFieldOfView / 2));
    studio.Look(centre + Euler(-8, 180 + view, 0) * kForward * distance, centre, kFieldOfView);
    return studio.Shoot(size);
}

// Each strip adds exactly kFrames pictures, which is what keeps a clip to its own row in the grid.
void SaveStrips(Studio& studio, const std::string& name, const std::vector<Strip>& strips) {
    std::vector<Bitmap> frames;
    for (const auto& [clip, hold, view, height, wallSize, rootScale] : strips) {
        const Ref<Object> figure = Performer(hold);
        const Ref<Animator> animator = figure->Add<Animator>(AnimatorController::Playing(clip));

        const Ref<Object> wall = Wall(wallSize);
        // A loop ends where it began, so its last moment is left out: 0.8 s is shown from 0 to 0.7
        // in steps of 0.1. A clip that plays once must show its end, so seven steps span it: 0.7 s
        // also runs from 0 to 0.7.
        const float step = clip->seconds() / (clip->loops() ? kFrames : kFrames - 1);
        for (int frame = 0; frame < kFrames; ++frame) {
            // Advancing by 0 applies the opening pose without moving time on, so the first picture
            // is the clip's start and not the rest pose.
            animator->Advance(frame > 0 ? step : 0);
            // No motor is at work here, so the root motion is added up by hand. Without it a walk
            // would stay on the spot and a climb would never rise.
            figure->SetPose(figure->position() + animator->rootStep() * rootScale,
                            figure->rotation() * Euler(0, animator->rootTurn(), 0));
            frames.push_back(Shoot(studio, *figure, view, height, kCell));
        }
        // The next performer appears with no world step in between, so these must be gone at once
        // or they would stand in its pictures.
        DestroyNow(figure);
        DestroyNow(wall);
    }
    studio.Save(Grid(frames, kFrames), name);
}

// The heading goes to GaitClip and turns the movement, not the camera, so a strafe or a backward
// run can be seen from whichever view shows it best.
Strip Going(const Gait& gait, Hold hold, float view, float heading = 0) {
    return {GaitClip(gait, hold, heading), hold, view};
}

}  // namespace

GALLERY_SHEET(stances) {
    studio.AddFloor();
    std::vector<Bitmap> shots;
    for (const auto& [posture, view] : {std::pair{Posture::Upright, kFront},
                                        {Posture::Upright, -70.0f},
                                        {Posture::Upright, kBehind},
                                        {Posture::Crouched, 60.0f}}) {
        // Six holds make the six columns of the grid below, and the four views make its rows.
        // Adding a hold means changing the column count too.
        for (const Hold hold : {Hold::Empty, Hold::Fists, Hold::Pistol, Hold::PistolAim, Hold::Rifle, Hold::RifleAim}) {
            const Ref<Object> figure = Performer(hold);
            figure->Add<Animator>(AnimatorController::Playing(IdleClip(hold, posture)))->Advance(0);
            shots.push_back(Shoot(studio, *figure, view, 2.2f, {320, 380}));
            DestroyNow(figure);
        }
    }
    studio.Save(Grid(shots, 6));
}

GALLERY_SHEET(gaits) {
    studio.AddFloor();
    SaveStrips(
        studio, "forward",
        {Going(kWalk, Hold::Empty, kSide), Going(kRun, Hold::Empty, kSide), Going(kRun, Hold::Rifle, 50),
         Going(kSprint, Hold::Rifle, kSide), Going(kSprint, Hold::Empty, 60), Going(kSneak, Hold::Pistol, kSide)});
    SaveStrips(studio, "aiming",
               {Going(kRun, Hold::RifleAim, kBehind), Going(kRun, Hold::RifleAim, kBehind, 90),
                Going(kRun, Hold::RifleAim, 10, -90), Going(kRun, Hold::PistolAim, kSide, 180),
                Going(kWalk, Hold::RifleAim, kFront, -135), Going(kSneak, Hold::RifleAim, kFront, 90)});
}

GALLERY_SHEET(cover_clips) {
    studio.AddFloor();
    SaveStrips(studio, "",
               {{LowCoverClip(Hold::Rifle, Side::Right), Hold::Rifle, kSide},
                Going(kDuckWalk, Hold::Rifle, kSide),
                {TallCoverClip(Hold::Rifle, Side::Left), Hold::Rifle, 0},
                Going(kSidle, Hold::Pistol, 0, 90),
                {SwingOutClip(Hold::RifleAim, Side::Right), Hold::RifleAim, 0},
                {CoverStepClip(Hold::RifleAim, Posture::Upright, 90), Hold::RifleAim, kBehind}});
    SaveStrips(studio, "turns",
               {{SwingBackClip(Hold::RifleAim, Side::Right), Hold::RifleAim, 0},
                {ShuffleClip(Hold::Rifle, Posture::Upright), Hold::Rifle, kFront},
                {ShuffleClip(Hold::RifleAim, Posture::Crouched), Hold::RifleAim, 60}});
}

GALLERY_SHEET(move_clips) {
    studio.AddFloor();
    // The climb and the vault get the same height twice, once for the clip and once for the wall,
    // 1.5 m and 0.9 m. The two must change together, or the movement no longer fits the block.
    // They also use a 3 m picture, to leave room for the wall.
    SaveStrips(studio, "air",
               {{JumpClip(Hold::Rifle, Side::Left), Hold::Rifle, 65},
                {FallClip(Hold::Pistol), Hold::Pistol},
                {LandClip(Hold::Rifle), Hold::Rifle, 60},
                {RollClip(Hold::Rifle), Hold::Rifle, kSide},
                {ClimbClip(Hold::Rifle, 1.5f), Hold::Rifle, -kSide, 3, {1.2f, 1.5f, 1.2f}},
                {VaultClip(Hold::Rifle, 0.9f), Hold::Rifle, -60, 3, {1.2f, 0.9f, 0.4f}, {1, 1.3f, 1.4f}}});
    SaveStrips(studio, "fight",
               {{StrikeClip(Hold::Fists), Hold::Fists, 65},
                {FollowUpClip(Hold::Rifle), Hold::Rifle, 65},
                {FlinchClip(Hold::RifleAim, Posture::Upright, 0), Hold::RifleAim, 60},
                {KnockDownClip(), Hold::Rifle, 65, 3.2f},
                {FacePlantClip(), Hold::Rifle, 65, 3.2f},
                {GetUpClip(Hold::Rifle), Hold::Rifle, kSide, 3.2f}});
}

GALLERY_SHEET(arm_clips) {
    studio.AddFloor();
    SaveStrips(studio, "",
               {{EquipClip(Hold::Rifle), Hold::Rifle},
                {UnequipClip(Hold::Pistol), Hold::Pistol},
                {RefillClip(Hold::Rifle), Hold::Rifle, -25},
                {LoadBallClip(Hold::Rifle), Hold::Rifle, -25},
                {PumpClip(Hold::RifleAim, Posture::Upright).Share(), Hold::RifleAim, -70},
                {ThrowClip(Side::Right), Hold::Empty, 60}});
    SaveStrips(studio, "hands",
               {{ReadyGrenadeClip(Side::Right), Hold::Empty, 60},
                {BlockClip(), Hold::Fists, 40},
                {PointToolClip(), Hold::Empty, 50},
                {CallClip(), Hold::Empty, -40}});
}

// The controller's blends and layers, each row starting from an aimed run.
GALLERY_SHEET(blends) {
    studio.AddFloor();
    const std::function<void(Animator&)> changes[] = {
        [](Animator& animator) { animator.SetTrigger("LoadMagazine"); },
        [](Animator& animator) {
            // The two values make a direction of nearly unit length, about 112 degrees from
            // straight ahead. That lies midway between headings of 90 and 135.
            animator.SetFloat("MovementX", -0.92f);
            animator.SetFloat("MovementZ", -0.38f);
        },
        [](Animator& animator) {
            animator.SetFloat("CrouchToStand", 0);
            animator.SetFloat("MovementSpeed", 0.5f);
            animator.SetTrigger("ThrowGrenade");
        },
        [](Animator& animator) { animator.SetTrigger("GetHit"); },
        [](Animator& animator) { animator.SetTrigger("Roll"); },
        [](Animator& animator) { animator.SetController(Death1Controller()); },
    };
    std::vector<Bitmap> frames;
    for (const auto& change : changes) {
        const Ref<Object> figure = Performer(Hold::Rifle);
        const Ref<Animator> animator = figure->Add<Animator>(FighterController());
        for (const char* name : {"BodyValue2", "IdleToAim", "MovementZ", "MovementSpeed"}) animator->SetFloat(name, 1);
        animator->SetInt("GunType", 2);
        // One step lets the controller take up the aimed run before the change, so that the row
        // shows a transition out of it.
        studio.Step();
        change(*animator);
        for (int frame = 0; frame < kFrames; ++frame) {
            // The pictures fall 4, 13, 22 and so on up to 67 steps after the change, or from 0.07
            // to 1.12 seconds. The short first wait catches the beginning of the blend.
            studio.Step(frame > 0 ? 9 : 4);
            frames.push_back(Shoot(studio, *figure, 45, 2.3f, kCell));
        }
        DestroyNow(figure);
    }
    studio.Save(Grid(frames, kFrames));
}

GALLERY_SHEET(dances) {
    studio.AddFloor();
    std::vector<Strip> strips;
    for (const ClipPtr& dance : DanceClips()) strips.push_back({dance, Hold::Empty, 15, 2.7f});
    strips.push_back({SulkClip(), Hold::Empty, 40});
    SaveStrips(studio, "", strips);
}

}  // namespace zv::gallery
