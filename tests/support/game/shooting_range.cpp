/*
 * Assembles a scene that plays by itself once the world runs. The constructor adds the solids,
 * then bakes the navigation surface, then adds the fighter, whose Marksman asks for a path when it
 * starts. Marksman steers the fighter along that path, changes to the aiming clip and the close
 * camera, and fires without end. A ball gets its target from a ray cast at the moment of firing,
 * and its Flight carries it there.
 */
#include "support/game/shooting_range.h"

#include "content/clips/gaits.h"
#include "content/effects/effects.h"
#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/virtual_camera.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "support/engine/solids.h"

namespace zv {
namespace {

using namespace content;

constexpr float kBallSpeed = 25;

// Takes a ball straight to its target, paints there and removes the ball.
class Flight : public Behaviour<Flight> {
public:
    explicit Flight(Vec3 target) : target_(target) {}

private:
    void OnUpdate() override {
        object().SetPosition(MoveTowards(object().position(), target_, kBallSpeed * Time::delta()));
        // MoveTowards stops exactly on the target instead of passing it, so plain equality is
        // enough to end the flight.
        if (object().position() != target_) return;
        object().Get<SurfacePainter>()->Apply();
        Destroy(object());
    }

    Vec3 target_;
};

class Marksman : public Behaviour<Marksman> {
public:
    // AddFighter sets the muzzle and the close camera right after adding this component; the
    // sequence uses both unchecked.
    Ref<Object> muzzle;
    Ref<Object> closeCamera;
    // The ball and the puff are built once and copied for each shot.
    Ref<Object> ball = BuildPaintBall();
    Ref<Object> puff = RemovedAfterPlaying(BuildMuzzlePuff());

private:
    void OnStart() override {
        FindPath(path_, object().position(), ShootingRange::kFiringSpot);
        StartSequence(WalkThenFire());
    }

    // This only turns the fighter; the walking clip's root motion moves it. Steps from a clip
    // seldom end exactly on a corner, so within 0.15 counts as there. If the path has no corners,
    // the fighter fires from where it stands.
    Sequence WalkThenFire() {
        for (const Vec3 corner : path_.corners) {
            while (Length(Flat(corner - object().position())) > 0.15f) {
                TurnTo(Flat(corner - object().position()));
                // Hands control back until the next frame. Without it the loop would spin forever,
                // as the fighter could never move.
                co_await Seconds(0);
            }
        }
        // No rotation means facing kForward, towards the wall at z = 8 and along the middle of the
        // spread in Fire.
        object().SetRotation({});
        object().Get<Animator>()->Play("Aim", 0.2f);
        closeCamera->SetActive(true);
        while (true) {
            co_await Seconds(0.16f);
            Fire();
        }
    }

    void TurnTo(Vec3 direction) {
        // At 540 degrees a second, a quarter turn takes a sixth of a second.
        object().SetRotation(RotateTowards(object().rotation(), LookRotation(direction), 540 * Time::delta()));
    }

    void Fire() {
        // For each unit forward a shot strays up to 0.75 sideways and 0.36 up or down, so 4 units
        // ahead the spread reaches 3 to either side and 1.44 above and below.
        const Vec3 direction = Normalized(kForward + Vec3(Random().InCircle() * Vec2(0.75f, 0.36f), 0));
        const std::optional<RayHit> hit = CastRay(muzzle->position(), direction);
        // With nothing to hit there is no target to fly to, so neither ball nor puff appears.
        if (!hit) return;
        const Ref<Object> shot = Instantiate(ball, muzzle->position(), LookRotation(direction));
        const std::vector<Splat> splats = AllSplats();
        shot->Get<PaintDecal>()->splat = Random().Pick(splats);
        shot->Get<PaintDecal>()->scale = Vec3(0.45f);
        shot->Add<Flight>(hit->point);
        Instantiate(puff, muzzle->position(), muzzle->rotation());
    }

    NavPath path_;
};

Ref<Object> AddBlock(Vec3 centre, Vec3 size, unsigned color) {
    const Ref<Object> block = NewBlock(centre, size);
    block->Add<Model>(ToMesh(RoundedBox(size, 0.3f, 3).Painted(color)), Vinyl());
    return block;
}

/// A mown lawn in a ring of trees and hills.
void AddScenery() {
    constexpr float kLawn = 44;
    // The first stripe is centred at z = 1 - 22 = -21. With its lighter neighbour it covers 4
    // units, and 11 such pairs fill the lawn's 44.
    const content::Shape stripe = Floor({kLawn, 2}).At({0, 0, 1 - kLawn / 2});
    const content::Shape lawn =
        (stripe.Painted(0x5cac54) + stripe.At(kForward * 2.0f).Painted(0x68b85c)).Repeated(11, {0, 0, 4});
    // Slightly below the lawn, so that the two surfaces do not flicker through each other.
    const content::Shape meadow = Floor({400, 400}).At(kUp * -0.05f).Painted(0x58a450);
    const content::Shape hills = Dome({34, 9, 24}, 20).At({0, -1, 85}).Painted(0x4c9c60).Around(9);
    AddModel({}, "Land", ToMesh(lawn + meadow + hills), Matte())->castsShadow = false;

    const content::Shape tree =
        Rod({}, kUp * 2.0f, 0.25f).Painted(0x8c5c3c) +
        Egg({1.6f, 1.9f, 1.6f}).Lumpy(0.2f, 1).At(kUp * 3.3f).Graded(Rgb(0x2c8048), Rgb(0x78c850));
    AddShape({}, "Trees", tree.At(kForward * 21.0f).Around(17), Matte());
}

Ref<Object> AddFighter(Ref<Object> closeCamera) {
    const Ref<Object> fighter = NewObject("Fighter", {}, {0.2f, 0, -3.5f});
    BuildCharacterModel(CharacterName::CAPTION, fighter);
    // The hand belongs to the character model, so that has to be built first.
    const GunModel gun = BuildGunModel(WEAPONMESH::RIFLE, fighter->FindDescendant("RightHandHolder"));

    StateMachine states;
    states.Add("Walk", GaitClip(kWalk, Hold::Rifle));
    states.Add("Aim", IdleClip(Hold::RifleAim));
    fighter->Add<Animator>(AnimatorController::Create({.layers = {states}}))->applyRootMotion = true;

    const Ref<Marksman> marksman = fighter->Add<Marksman>();
    marksman->muzzle = gun.muzzle;
    marksman->closeCamera = closeCamera;
    return fighter;
}

Ref<Object> AddViewpoint(Vec3 position, Vec3 subject) {
    const Ref<Object> viewpoint = NewObject("Viewpoint", {}, position);
    viewpoint->LookAt(subject);
    viewpoint->Add<VirtualCamera>();
    return viewpoint;
}

}  // namespace

ShootingRange::ShootingRange() {
    NewFloor(24);
    AddScenery();
    bunker = AddBlock({0, 0.55f, 0}, {3, 1.3f, 1.2f}, 0xe05050);
    wall = AddBlock({0, 1.3f, 8}, {8, 3, 0.8f}, 0x5874c0);
    NewObject("Surface")->Add<NavSurface>()->Bake();

    camera = NewObject("Camera");
    camera->Add<Camera>()->isMain = true;
    camera->Add<CameraBrain>()->blendSeconds = 2;
    const Ref<Object> closeCamera = AddViewpoint({3.1f, 1.9f, 0.4f}, {-0.1f, 1.0f, 5.6f});
    // Off at first, which leaves the wide view in use until Marksman switches this one on; the
    // brain then blends over 2 seconds.
    closeCamera->SetActive(false);
    AddViewpoint({7, 3.5f, -6}, {0, 1, 1.5f});
    fighter = AddFighter(closeCamera);
}

}  // namespace zv
