/*
 * Takes portraits of single props and lays them out as grids. Each prop is built, posed,
 * photographed and destroyed before the next is built, so none gets into another's picture. Most
 * go through Shown, which stands them on the floor; the serpents are handled in their own loop
 * because their bones are posed first.
 */
#include "content/props/props.h"

#include "content/props/aircraft.h"
#include "content/props/serpents.h"
#include "gallery/gallery.h"

namespace zv::gallery {
namespace {

using namespace content;

/// Shoots a prop on the floor, turned to the sun, and removes it.
Bitmap Shown(Studio& studio, Ref<Object> prop, Size size, float turn = 0) {
    // Raises the prop by as much as it reaches below its own origin: a lowest point of -0.4 lifts
    // it 0.4, while one at 0.2 leaves it where it is.
    prop->SetPose({0, std::max(0.0f, -BoundsOf(*prop).min.y), 0}, Euler(0, 180 + turn, 0));
    studio.Step(10);
    Bitmap shot = studio.Portrait(*prop, size, 205, 14);
    DestroyNow(prop);
    return shot;
}

}  // namespace

GALLERY_SHEET(props) {
    studio.AddFloor();
    std::vector<Bitmap> shots;
    const auto show = [&](Ref<Object> prop) { shots.push_back(Shown(studio, prop, {380, 380})); };
    // The builders in this list must share one signature. Those that take a colour or return
    // several parts are called separately below.
    for (const auto build : {BuildCrateModel, BuildBarrelModel, BuildParachuteModel, BuildBalloonsModel,
                             BuildHealthKitModel, BuildCoinModel, BuildPaintBombModel})
        show(build({}));
    show(BuildPickupRingModel({}, Rgb(0x19d3ff)));
    show(BuildFlagModel({}, Rgb(0xf5303a)));
    show(BuildChestModel({}).root);
    const ChestModel chest = BuildChestModel({});
    // A second chest, this time with its lid swung open.
    chest.lid->SetLocalRotation(Euler(-110, 0, 0));
    show(chest.root);
    studio.Save(Grid(shots, 4));
}

GALLERY_SHEET(aircraft) {
    studio.AddFloor();
    std::vector<Bitmap> shots;
    for (const float turn : {-15.0f, -90.0f}) {
        shots.push_back(Shown(studio, BuildHelicopterModel({}).root, {800, 450}, turn));
        shots.push_back(Shown(studio, BuildJetModel({}), {800, 450}, turn));
    }
    studio.Save(Grid(shots, 2));
}

GALLERY_SHEET(serpents) {
    studio.AddFloor();
    std::vector<Bitmap> shots;
    for (const auto build : {BuildSerpentBossModel, BuildSnakeModel}) {
        // Four poses fill one row for each serpent: a turn in degrees and how far the mouth is
        // open, from 0 to 1.
        for (const auto& [turn, gape] : {std::pair(15.0f, 0.0f), {0, 1}, {-60, 1}, {180, 0}}) {
            const SerpentModel serpent = build({});
            // gape scales the angles, so 0 leaves the bones unturned and 1 drops the jaw 45
            // degrees, tips the head by -25 and bends each spine bone by 3.
            serpent.jaw->SetLocalRotation(Euler(45 * gape, 0, 0));
            serpent.head->SetLocalRotation(Euler(-25 * gape, 0, 0));
            for (const Ref<Object>& bone : serpent.spine) bone->SetLocalRotation(Euler(3 * gape, 0, 0));
            serpent.root->SetRotation(Euler(0, 180 + turn, 0));
            shots.push_back(studio.Portrait(*serpent.root, {440, 560}, 205, 4));
            DestroyNow(serpent.root);
        }
    }
    studio.Save(Grid(shots, 4));
}

}  // namespace zv::gallery
